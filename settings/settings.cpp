#include "settings.h"

#include "ini_file.h"
#include "settings_keys.h"
#include "text/integer_text.h"

#include <string_view>

namespace tabulon {

namespace {

struct SoundCueKey {
    std::string_view key;
    std::string_view defaultFile;
};

// By SoundCue.
constexpr std::array<SoundCueKey, kSoundCueCount> kSoundCueKeys{{
    {"Sound1", "wind.wav"},
    {"Sound4", "wrong.wav"},
    {"Sound5", "correct.wav"},
    {"Sound6", "next.wav"},
}};

struct ColourKeyDefault {
    std::string_view key;
    ColourValue fallback;
};

// By ColourKey.
constexpr std::array<ColourKeyDefault, kColourKeyCount> kColourKeys{{
    {"Text Foreground Color", kColourBlack},
    {"Text Background Color", kColourWhite},
    {"Correct Foreground Color", kColourLime},
    {"Correct Background Color", kColourBlack},
    {"Wrong Foreground Color", kColourRed},
    {"Wrong Background Color", kColourBlack},
}};

const SoundCueKey& entry(SoundCue cue) {
    return kSoundCueKeys[static_cast<std::size_t>(cue)];
}

const ColourKeyDefault& entry(ColourKey key) {
    return kColourKeys[static_cast<std::size_t>(key)];
}

std::string_view countKey(LifetimeCount count) {
    return count == LifetimeCount::Right ? keys::kCorrectCount : keys::kWrongCount;
}

} // namespace

Settings::Settings(IniFile& file, std::string programFolder, PathCase pathCase)
    : m_file(file), m_programFolder(std::move(programFolder)), m_pathCase(pathCase) {}

void Settings::settlePlaySounds() {
    if (!soundsSwitchedOff()) {
        m_file.WriteString(keys::kInterface, keys::kPlaySounds, keys::kYes);
    }
    m_file.UpdateFile();
}

bool Settings::playSounds() const {
    return m_file.ReadString(keys::kInterface, keys::kPlaySounds, "") == keys::kYes;
}

bool Settings::soundsSwitchedOff() const {
    return m_file.ReadString(keys::kInterface, keys::kPlaySounds, "") == keys::kNo;
}

std::string Settings::soundPath(SoundCue cue) {
    std::string path = storedSoundPath(cue);
    if (path.empty()) {
        path = defaultSoundPath(cue);
        m_file.WriteString(keys::kInterface, entry(cue).key, path);
        m_file.UpdateFile();
    }
    return path;
}

std::string Settings::storedSoundPath(SoundCue cue) const {
    return m_file.ReadString(keys::kInterface, entry(cue).key, "");
}

std::string Settings::defaultSoundPath(SoundCue cue) const {
    std::string path = m_programFolder;
    path += kPathSeparator;
    path += entry(cue).defaultFile;
    return foldPathCase(path, m_pathCase);
}

ColourValue Settings::colour(ColourKey key) const {
    return colourFromText(m_file.ReadString(keys::kInterface, entry(key).key, ""))
        .value_or(entry(key).fallback);
}

ColourValue Settings::defaultColour(ColourKey key) {
    return entry(key).fallback;
}

void Settings::confirm(const InterfaceChoices& choices) {
    // All or nothing: a value the file refuses must not leave the earlier ones changed in memory,
    // where the next write of an answer count would save them.
    for (const auto& path : choices.soundPaths) {
        IniFile::checkStorable(path);
    }
    m_file.WriteString(keys::kInterface, keys::kPlaySounds,
                       choices.playSounds ? keys::kYes : keys::kNo);
    for (std::size_t i = 0; i < kSoundCueCount; ++i) {
        m_file.WriteString(keys::kInterface, kSoundCueKeys[i].key, choices.soundPaths[i]);
    }
    for (std::size_t i = 0; i < kColourKeyCount; ++i) {
        m_file.WriteString(keys::kInterface, kColourKeys[i].key, colourToText(choices.colours[i]));
    }
    m_file.UpdateFile();
}

void Settings::countAnswer(LifetimeCount count) {
    const auto stored = integerFromText(m_file.ReadString(keys::kStats, countKey(count), ""));
    // Widened first: the largest 32-bit count goes on to 2147483648.
    const std::string next = stored ? std::to_string(std::int64_t{*stored} + 1) : "1";
    m_file.WriteString(keys::kStats, countKey(count), next);
    m_file.UpdateFile();
}

std::int32_t Settings::lifetimeCount(LifetimeCount count) const {
    return integerFromText(m_file.ReadString(keys::kStats, countKey(count), "")).value_or(0);
}

QuestionChoice Settings::questionChoice() const {
    if (m_file.ReadString(keys::kInterface, keys::kAdaptivePractice, "") == keys::kYes) {
        return QuestionChoice::Adaptive;
    }
    if (m_file.ReadString(keys::kInterface, keys::kWeakFactsMoreOften, "") == keys::kYes) {
        return QuestionChoice::WeakFacts;
    }
    return QuestionChoice::Levels;
}

void Settings::setQuestionChoice(QuestionChoice choice) {
    if (choice == QuestionChoice::Adaptive) {
        m_file.WriteString(keys::kInterface, keys::kAdaptivePractice, keys::kYes);
    } else {
        if (!m_file.ReadString(keys::kInterface, keys::kAdaptivePractice, "").empty()) {
            m_file.WriteString(keys::kInterface, keys::kAdaptivePractice, keys::kNo);
        }
        m_file.WriteString(keys::kInterface, keys::kWeakFactsMoreOften,
                           choice == QuestionChoice::WeakFacts ? keys::kYes : keys::kNo);
    }
    m_file.UpdateFile();
}

} // namespace tabulon
