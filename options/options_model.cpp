/*
 * Holds the Options dialog's values in arrays indexed by SoundRow and Swatch, and moves them
 * between the settings file, the pickers and the dialog. Colours start from their fallbacks,
 * load() overwrites what the file supplies, and the pick and reset steps change memory only.
 * Accept() is the one step that writes settings. The tables below tie each index to its key, so
 * their order must match the enums.
 */
#include "options_model.h"

#include "platform/sound_player.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "sound/sound_cues.h"

#include <exception>

namespace tabulon {

namespace {

struct SoundRowKey {
    std::string_view key;
    // Used by Reset() alone: a row whose key is empty stays without a path after load() instead of
    // taking this file.
    std::string_view defaultFile;
};

// In the dialog's row order.
constexpr std::array<SoundRowKey, kSoundRowCount> kSoundRows{{
    {keys::kSoundOperation, kOperationSoundFile},
    {keys::kSoundCorrect, kCorrectSoundFile},
    {keys::kSoundWrong, kWrongSoundFile},
    {keys::kSoundNext, kNextSoundFile},
}};

// The order in which the keys are written.
constexpr std::array<SoundRow, kSoundRowCount> kSoundKeyOrder{SoundRow::Wind, SoundRow::Wrong,
                                                              SoundRow::Correct, SoundRow::Next};

// Indexed by Swatch, with each foreground at an even place and its background right after it. The
// preview's pair arithmetic relies on the same layout.
constexpr std::array<keys::ColourKey, kSwatchCount> kSwatchKeys{
    keys::kTextForeground,    keys::kTextBackground,  keys::kCorrectForeground,
    keys::kCorrectBackground, keys::kWrongForeground, keys::kWrongBackground};

// Each read gets its own call, so one that throws doesn't stop those after it.
void guarded(const auto& read) {
    try {
        read();
    } catch (const std::exception&) {
        // The control keeps its design state.
    }
}

} // namespace

OptionsModel::OptionsModel(IniFile& settings, SoundPlayer& player, Pickers& pickers,
                           std::string programFolder, PathCase pathCase)
    : m_settings(settings), m_player(player), m_pickers(pickers),
      m_programFolder(std::move(programFolder)), m_pathCase(pathCase) {
    // Set before load(), which replaces a colour only when its stored text can be parsed.
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        m_colours[i] = kSwatchKeys[i].fallback;
    }
}

Swatch OptionsModel::previewBackground() const {
    // m_previewPair holds a foreground, so the next value is its background: CorrectForeground is
    // 2, CorrectBackground 3.
    return static_cast<Swatch>(index(m_previewPair) + 1);
}

void OptionsModel::load() {
    guarded([&] {
        // Any text other than kNo turns the sounds on.
        m_playSounds = m_settings.ReadString(keys::kInterface, keys::kPlaySounds, "") != keys::kNo;
    });
    for (auto row : kSoundKeyOrder) {
        guarded([&] {
            const auto stored =
                m_settings.ReadString(keys::kInterface, kSoundRows[index(row)].key, "");
            if (!stored.empty()) {
                setSoundPath(row, stored);
            }
        });
    }
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        guarded([&] {
            if (auto colour = colourFromText(
                    m_settings.ReadString(keys::kInterface, kSwatchKeys[i].key, ""))) {
                m_colours[i] = *colour;
            }
        });
    }
    m_previewPair = Swatch::TextForeground;
}

// Sets path and tip together, so the tip names the file in the row, in its folded case.
void OptionsModel::setSoundPath(SoundRow row, const std::string& path) {
    m_paths[index(row)] = foldPathCase(path, m_pathCase);
    m_previewTips[index(row)] = "Play " + fileNameOfPath(m_paths[index(row)]);
}

void OptionsModel::preview(SoundRow row) {
    // Plays the path as it stands in the dialog, saved or not.
    m_player.play(m_paths[index(row)]);
}

void OptionsModel::PickSoundFile(SoundRow row) {
    const std::string& current = m_paths[index(row)];
    // When the picker returns nothing, the row and its tip stay as they were.
    if (auto chosen = m_pickers.pickFile(current, folderOfPath(current))) {
        setSoundPath(row, *chosen);
    }
}

void OptionsModel::PickSwatchColour(Swatch swatch, ColourValue shown) {
    if (auto chosen = m_pickers.pickColour(shown)) {
        m_colours[index(swatch)] = *chosen;
        // Rounds down to the pair's foreground: WrongBackground is 5, and 5 / 2 * 2 gives 4,
        // WrongForeground.
        m_previewPair = static_cast<Swatch>(index(swatch) / 2 * 2);
    }
}

void OptionsModel::Reset() {
    m_playSounds = true;
    for (std::size_t i = 0; i < kSoundRowCount; ++i) {
        setSoundPath(static_cast<SoundRow>(i),
                     defaultSoundPath(m_programFolder, kSoundRows[i].defaultFile, m_pathCase));
    }
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        m_colours[i] = kSwatchKeys[i].fallback;
    }
    m_previewPair = Swatch::TextForeground;
}

void OptionsModel::Accept() {
    // All or nothing: a value the file refuses must not leave the earlier ones changed in memory,
    // where the next write of an answer count would save them.
    for (const auto& path : m_paths) {
        // Only the paths are checked, being free text; the other values are a yes or no constant
        // and the output of colourToText().
        IniFile::checkStorable(path);
    }
    m_settings.WriteString(keys::kInterface, keys::kPlaySounds,
                           m_playSounds ? keys::kYes : keys::kNo);
    for (auto row : kSoundKeyOrder) {
        m_settings.WriteString(keys::kInterface, kSoundRows[index(row)].key, m_paths[index(row)]);
    }
    for (std::size_t i = 0; i < kSwatchCount; ++i) {
        m_settings.WriteString(keys::kInterface, kSwatchKeys[i].key, colourToText(m_colours[i]));
    }
    m_settings.UpdateFile();
}

} // namespace tabulon
