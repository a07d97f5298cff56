#pragma once

#include "colour_text.h"
#include "platform/paths.h"
#include "question_choice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

class IniFile;

// The four sound cues, in the order of their keys ("Sound1", "Sound4", "Sound5", "Sound6"),
// which is the order the Options dialog writes them.
enum class SoundCue { Operation, WrongAnswer, RightAnswer, NewQuestion };
inline constexpr std::size_t kSoundCueCount = 4;
inline constexpr std::array<SoundCue, kSoundCueCount> kSoundCues{
    SoundCue::Operation, SoundCue::WrongAnswer, SoundCue::RightAnswer, SoundCue::NewQuestion};

// The six colours of the practice screens, in the order the Options dialog writes them.
enum class ColourKey {
    TextForeground,
    TextBackground,
    CorrectForeground,
    CorrectBackground,
    WrongForeground,
    WrongBackground
};
inline constexpr std::size_t kColourKeyCount = 6;

// The lifetime answer counts of section "Stats".
enum class LifetimeCount { Right, Wrong };

// A saved practice plan as its own module writes it, under the id that names it for good.
struct StoredPlan {
    std::int32_t id = 0;
    std::string text;
};

// What the Options dialog confirms: every key of section "Interface" that it edits.
struct InterfaceChoices {
    bool playSounds = true;
    std::array<std::string, kSoundCueCount> soundPaths; // by SoundCue
    std::array<ColourValue, kColourKeyCount> colours{}; // by ColourKey
};

// The settings file as the program speaks of it: each key with its default and its rule, in one
// place. Every read goes to the file at the moment of use, so a confirmed change counts at the
// next one; every change is written to disk at once. A learner, a plan or a language that comes
// later is another member here, never a string key at the caller.
class Settings {
public:
    // The default sounds lie in `programFolder` (without a trailing separator), under `pathCase`.
    Settings(IniFile& file, std::string programFolder, PathCase pathCase = kPlatformPathCase);

    // Start-up: "Play Sounds" stays "No" only when it is exactly "No"; anything else becomes
    // "Yes". Then the file is written, so every start writes it.
    void settlePlaySounds();
    // Whether the cues play: only for exactly "Yes".
    bool playSounds() const;
    // Whether the learner switched the sounds off: only for exactly "No", so the Options dialog
    // shows "Yes" for an absent or odd value.
    bool soundsSwitchedOff() const;

    // The path a cue plays, unexamined. An empty key is first filled with the default path and
    // written, so the Options dialog then shows it; throws as IniFile::UpdateFile() does.
    std::string soundPath(SoundCue cue);
    // The stored path as it is, empty when absent.
    std::string storedSoundPath(SoundCue cue) const;
    // The program's folder, a separator and the cue's default file, under the path case.
    std::string defaultSoundPath(SoundCue cue) const;

    // A colour by the colour-text rule; an absent or unreadable text gives its default.
    ColourValue colour(ColourKey key) const;
    static ColourValue defaultColour(ColourKey key);

    // Writes the eleven keys in order and the file once. A value the file can't hold throws
    // before any key changes; a failed write to disk throws after every value is in memory, so
    // the next successful write keeps them.
    void confirm(const InterfaceChoices& choices);

    // Adds one and writes the file. A text that doesn't read as a 32-bit whole number restarts
    // the count at 1.
    void countAnswer(LifetimeCount count);
    // The count as the step above reads it; 0 when it doesn't read.
    std::int32_t lifetimeCount(LifetimeCount count) const;

    // How questions are chosen: adaptive only for exactly "Yes" under its key, then weak facts
    // only for exactly "Yes" under theirs, so a file that never had the keys keeps the levels'
    // draw.
    QuestionChoice questionChoice() const;
    // Writes the choice and the file, each key only once a learner has chosen what it holds:
    // the weak-facts key as it always was, the adaptive key once adaptive practice was chosen.
    // Throws as IniFile::UpdateFile() does.
    void setQuestionChoice(QuestionChoice choice);

    // The language the learner chose, as it was written; empty while the system's counts.
    std::string language() const;
    // Writes the choice and the file; throws as IniFile::UpdateFile() does.
    void setLanguage(const std::string& code);

    // The saved plans in the order they were first saved; section "Plans" exists only once a
    // learner saved one. A listed id without its text is left out.
    std::vector<StoredPlan> storedPlans() const;
    // Saves a plan of id 0 at the end of the list under a new id, never one used before, or
    // replaces the text of a listed one; writes the file and throws as IniFile::UpdateFile()
    // does. Returns the plan's id.
    std::int32_t storePlan(const StoredPlan& plan);
    // Removes the plan and its best score; writes the file.
    void erasePlan(std::int32_t id);
    // The best sprint score of the plan; none before its first sprint.
    std::optional<std::int32_t> bestSprintScore(std::int32_t id) const;
    void setBestSprintScore(std::int32_t id, std::int32_t score);
    void eraseBestSprintScore(std::int32_t id);

private:
    std::vector<std::int32_t> planIds() const;
    void writePlanIds(const std::vector<std::int32_t>& ids);

    IniFile& m_file;
    std::string m_programFolder;
    PathCase m_pathCase;
};

} // namespace tabulon
