/*
 * Maps typed settings (sounds, colours, answer counts, question choice, language and practice
 * plans) to string keys of one IniFile, with a default where a stored text is empty or doesn't
 * read. Nothing is cached: getters read the file's text on each call, while public setters change
 * keys in memory and then call UpdateFile() once. soundPath() is a getter that may write too. A
 * plan is spread over several keys tied together by its id, and the list key decides which plans
 * exist. The key tables are indexed by enum value, so their rows must keep the enums' order.
 */
#include "settings.h"

#include "ini_file.h"
#include "settings_keys.h"
#include "text/integer_text.h"

#include <algorithm>
#include <string_view>

namespace tabulon {

namespace {

struct SoundCueKey {
    std::string_view key;
    // A bare file name; defaultSoundPath() puts the program's folder before it.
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

// The enum value is the row, not the number in the key: SoundCue::WrongAnswer is 1 and gives
// "Sound4".
const SoundCueKey& entry(SoundCue cue) {
    return kSoundCueKeys[static_cast<std::size_t>(cue)];
}

const ColourKeyDefault& entry(ColourKey key) {
    return kColourKeys[static_cast<std::size_t>(key)];
}

std::string_view countKey(LifetimeCount count) {
    return count == LifetimeCount::Right ? keys::kCorrectCount : keys::kWrongCount;
}

std::string planKey(std::int32_t id) {
    return std::string(keys::kPlanPrefix) + std::to_string(id);
}

// For id 3 this is "Plan 3 Best", a key apart from "Plan 3", so erasing a plan has to erase both.
std::string bestKey(std::int32_t id) {
    return planKey(id) + std::string(keys::kBestSuffix);
}

} // namespace

Settings::Settings(IniFile& file, std::string programFolder, PathCase pathCase)
    : m_file(file), m_programFolder(std::move(programFolder)), m_pathCase(pathCase) {}

// Afterwards the key is exactly "Yes" or "No", which makes playSounds() and soundsSwitchedOff()
// opposites. Before that, an absent value or one such as "yes" makes both false.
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

// Not const, unlike storedSoundPath(), since filling an empty key changes the file.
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

// An unreadable text is replaced in the result alone; unlike soundPath(), this leaves the key as
// it is.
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
        // The paths are the free text among the choices; the rest is "Yes", "No" or what
        // colourToText() makes.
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
    // "7" becomes "8" and an absent count "1". Once 2147483648 is stored it no longer reads as a
    // 32-bit number, so the next answer starts again at 1.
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
    // Asked first because both keys can hold "Yes": choosing adaptive practice leaves the
    // weak-facts key untouched.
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
        // An earlier "Yes" has to go, or questionChoice() would still return Adaptive. An absent
        // key stays absent.
        if (!m_file.ReadString(keys::kInterface, keys::kAdaptivePractice, "").empty()) {
            m_file.WriteString(keys::kInterface, keys::kAdaptivePractice, keys::kNo);
        }
        m_file.WriteString(keys::kInterface, keys::kWeakFactsMoreOften,
                           choice == QuestionChoice::WeakFacts ? keys::kYes : keys::kNo);
    }
    m_file.UpdateFile();
}

std::string Settings::language() const {
    return m_file.ReadString(keys::kInterface, keys::kLanguage, "");
}

void Settings::setLanguage(const std::string& code) {
    m_file.WriteString(keys::kInterface, keys::kLanguage, code);
    m_file.UpdateFile();
}

// Splits the list at its commas and skips parts that aren't positive numbers: "1,x,0,3" gives 1
// and 3. Order and duplicates are kept.
std::vector<std::int32_t> Settings::planIds() const {
    std::vector<std::int32_t> ids;
    const std::string text = m_file.ReadString(keys::kPlans, keys::kPlanList, "");
    // A view into `text`, which therefore has to outlive the loop.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (const auto id = integerFromText(rest.substr(0, comma)); id && *id > 0) {
            ids.push_back(*id);
        }
        // After the last part there is no comma, and npos + 1 would wrap to 0 and read the same
        // part for ever; the empty view ends the loop instead.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return ids;
}

// Changes the list in memory only; storePlan() and erasePlan() call UpdateFile() once their other
// keys are changed too.
void Settings::writePlanIds(const std::vector<std::int32_t>& ids) {
    std::string list;
    for (const std::int32_t id : ids) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    m_file.WriteString(keys::kPlans, keys::kPlanList, list);
}

std::vector<StoredPlan> Settings::storedPlans() const {
    std::vector<StoredPlan> plans;
    for (const std::int32_t id : planIds()) {
        std::string text = m_file.ReadString(keys::kPlans, planKey(id), "");
        if (!text.empty()) {
            plans.push_back({id, std::move(text)});
        }
    }
    return plans;
}

std::int32_t Settings::storePlan(const StoredPlan& plan) {
    // Comes first, so that a refused text throws before an id is used up or the list changes.
    IniFile::checkStorable(plan.text);
    std::vector<std::int32_t> ids = planIds();
    std::int32_t id = plan.id;
    if (id == 0) {
        // A deleted plan's id stays its own, so the history never lends its answers to another.
        std::int32_t last =
            integerFromText(m_file.ReadString(keys::kPlans, keys::kLastPlanId, "")).value_or(0);
        // The listed ids count as well, in case "Last Id" is absent or lower: without it, the list
        // "1,3" still gives 4.
        for (const std::int32_t listed : ids) {
            last = std::max(last, listed);
        }
        id = last + 1;
        m_file.WriteString(keys::kPlans, keys::kLastPlanId, std::to_string(id));
    }
    // A listed id keeps its place and only its text changes; any other, new or passed in by the
    // caller, goes to the end.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
        writePlanIds(ids);
    }
    m_file.WriteString(keys::kPlans, planKey(id), plan.text);
    m_file.UpdateFile();
    return id;
}

// Leaves "Last Id" alone, which keeps storePlan() from giving the erased id to a later plan.
void Settings::erasePlan(std::int32_t id) {
    std::vector<std::int32_t> ids = planIds();
    std::erase(ids, id);
    writePlanIds(ids);
    m_file.EraseKey(keys::kPlans, planKey(id));
    m_file.EraseKey(keys::kPlans, bestKey(id));
    m_file.UpdateFile();
}

std::optional<std::int32_t> Settings::bestSprintScore(std::int32_t id) const {
    return integerFromText(m_file.ReadString(keys::kPlans, bestKey(id), ""));
}

// Replaces the stored score without comparing; whether the new one is better is for the caller to
// decide.
void Settings::setBestSprintScore(std::int32_t id, std::int32_t score) {
    m_file.WriteString(keys::kPlans, bestKey(id), std::to_string(score));
    m_file.UpdateFile();
}

void Settings::eraseBestSprintScore(std::int32_t id) {
    m_file.EraseKey(keys::kPlans, bestKey(id));
    m_file.UpdateFile();
}

} // namespace tabulon
