#pragma once

#include "pickers.h"
#include "platform/paths.h"
#include "settings/colour_text.h"
#include "settings/settings.h"
#include "text/translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// The tool-tip of a sound's preview button.
inline constexpr const char* kPreviewTipPattern = TABULON_TR("tabulon", "Play %1");

class SoundPlayer;

// The sound rows, top to bottom as the dialog shows them.
enum class SoundRow { Wind, Correct, Wrong, Next };
inline constexpr std::size_t kSoundRowCount = 4;

// The colour swatches, one for each colour key: foreground and background of the question, of
// a right answer's result and of a wrong answer's result.
using Swatch = ColourKey;
inline constexpr std::size_t kSwatchCount = kColourKeyCount;

// The Options dialog's state and steps: loaded from the settings file, edited in memory, and
// written back (all eleven keys, one write to disk) only when the learner confirms.
class OptionsModel {
public:
    OptionsModel(Settings& settings, SoundPlayer& player, Pickers& pickers,
                 PathCase pathCase = kPlatformPathCase);

    // Reads the eleven keys, each under its own guard: a value that can't be read leaves its
    // control as designed.
    void load();

    bool playSounds() const { return m_playSounds; }
    void setPlaySounds(bool yes) { m_playSounds = yes; }
    // The twelve sound controls are enabled exactly while "Yes" is selected.
    bool SoundControlsEnabled() const { return m_playSounds; }

    const std::string& soundPath(SoundRow row) const { return m_paths[index(row)]; }
    // "Play " and the file's name, or the pattern's translation filled with it; empty while the
    // row holds no path.
    std::string previewTooltip(SoundRow row, std::string_view pattern = kPreviewTipPattern) const;
    ColourValue swatchColour(Swatch swatch) const { return m_colours[index(swatch)]; }

    // The colour-pair preview shows the pair that holds this foreground swatch.
    Swatch previewForeground() const { return m_previewPair; }
    Swatch previewBackground() const;

    void preview(SoundRow row);
    void PickSoundFile(SoundRow row);
    // The colour dialog starts at `shown`, the swatch's colour as the window paints it (a system
    // colour resolved to red, green and blue).
    void PickSwatchColour(Swatch swatch, ColourValue shown);
    void Reset();
    // Writes the eleven keys in order and the file once. A value the file can't hold throws
    // before any key changes; a failed write to disk throws after every value is in memory, so
    // the next successful write keeps them.
    void Accept();

private:
    static std::size_t index(SoundRow row) { return static_cast<std::size_t>(row); }
    static std::size_t index(Swatch swatch) { return static_cast<std::size_t>(swatch); }
    void setSoundPath(SoundRow row, const std::string& path);

    Settings& m_settings;
    SoundPlayer& m_player;
    Pickers& m_pickers;
    PathCase m_pathCase;

    bool m_playSounds = true;
    std::array<std::string, kSoundRowCount> m_paths;
    // The file names the tips name, once a row has a path.
    std::array<std::optional<std::string>, kSoundRowCount> m_previewFiles;
    std::array<ColourValue, kSwatchCount> m_colours;
    Swatch m_previewPair = Swatch::TextForeground;
};

} // namespace tabulon
