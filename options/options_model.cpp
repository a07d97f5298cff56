/*
 * Keeps the dialog's choices in memory between load, which reads them from Settings, and Accept,
 * which hands them back in one call. Picks and Reset change members alone. Paths are stored by
 * dialog row while Settings is asked by cue, so kRowCues and rowOf translate between the two.
 */
#include "options_model.h"

#include "platform/sound_player.h"

#include <algorithm>
#include <exception>

namespace tabulon {

namespace {

// The cue of each row, in the dialog's row order.
constexpr std::array<SoundCue, kSoundRowCount> kRowCues{
    SoundCue::Operation, SoundCue::RightAnswer, SoundCue::WrongAnswer, SoundCue::NewQuestion};

// The row is the cue's position in kRowCues: RightAnswer is at 1, which is Correct. A cue missing
// from the table would give 4, past the end of m_paths, so every cue in kSoundCues needs an entry.
SoundRow rowOf(SoundCue cue) {
    return static_cast<SoundRow>(std::ranges::find(kRowCues, cue) - kRowCues.begin());
}

void guarded(const auto& read) {
    try {
        read();
    } catch (const std::exception&) {
        // The control keeps its design state.
    }
}

} // namespace

OptionsModel::OptionsModel(Settings& settings, SoundPlayer& player, Pickers& pickers,
                           PathCase pathCase)
    : m_settings(settings), m_player(player), m_pickers(pickers), m_pathCase(pathCase) {
    // The array has no initial values of its own, and load leaves an entry alone when its read
    // throws, so the defaults must be in place first.
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        m_colours[i] = Settings::defaultColour(static_cast<Swatch>(i));
    }
}

Swatch OptionsModel::previewBackground() const {
    // Relies on each background following its foreground in the enum: pair 2 gives 3.
    return static_cast<Swatch>(index(m_previewPair) + 1);
}

void OptionsModel::load() {
    guarded([&] { m_playSounds = !m_settings.soundsSwitchedOff(); });
    for (auto cue : kSoundCues) {
        guarded([&] {
            if (const auto stored = m_settings.storedSoundPath(cue); !stored.empty()) {
                setSoundPath(rowOf(cue), stored);
            }
        });
    }
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        guarded([&] { m_colours[i] = m_settings.colour(static_cast<Swatch>(i)); });
    }
    m_previewPair = Swatch::TextForeground;
}

// Sets the path and the tip's file name together, so the two can't disagree; change m_paths
// through here.
void OptionsModel::setSoundPath(SoundRow row, const std::string& path) {
    m_paths[index(row)] = foldPathCase(path, m_pathCase);
    m_previewFiles[index(row)] = fileNameOfPath(m_paths[index(row)]);
}

std::string OptionsModel::previewTooltip(SoundRow row, std::string_view pattern) const {
    const std::optional<std::string>& file = m_previewFiles[index(row)];
    return file ? fillIn(pattern, {*file}) : std::string();
}

void OptionsModel::preview(SoundRow row) {
    m_player.play(m_paths[index(row)]);
}

void OptionsModel::PickSoundFile(SoundRow row) {
    const std::string& current = m_paths[index(row)];
    if (auto chosen = m_pickers.pickFile(current, folderOfPath(current))) {
        setSoundPath(row, *chosen);
    }
}

void OptionsModel::PickSwatchColour(Swatch swatch, ColourValue shown) {
    if (auto chosen = m_pickers.pickColour(shown)) {
        m_colours[index(swatch)] = *chosen;
        // Integer division rounds down to the pair's foreground: 3 / 2 * 2 is 2, and 4 stays 4.
        m_previewPair = static_cast<Swatch>(index(swatch) / 2 * 2);
    }
}

void OptionsModel::Reset() {
    m_playSounds = true;
    for (std::size_t i = 0; i < kSoundRowCount; ++i) {
        setSoundPath(static_cast<SoundRow>(i), m_settings.defaultSoundPath(kRowCues[i]));
    }
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        m_colours[i] = Settings::defaultColour(static_cast<Swatch>(i));
    }
    m_previewPair = Swatch::TextForeground;
}

void OptionsModel::Accept() {
    InterfaceChoices choices{m_playSounds, {}, m_colours};
    for (auto cue : kSoundCues) {
        // The target is indexed by the cue's own value, the source by its row.
        choices.soundPaths[static_cast<std::size_t>(cue)] = m_paths[index(rowOf(cue))];
    }
    m_settings.confirm(choices);
}

} // namespace tabulon
