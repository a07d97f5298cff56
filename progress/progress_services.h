#pragma once

#include "arithmetic/operation.h"
#include "history/progress_report.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

class BackgroundTasks;
class Messages;

// A saved practice plan as the Progress window names it.
struct SavedPlanScore {
    std::int32_t id = 0;
    std::string name;
    std::optional<std::int32_t> bestSprintScore;
};

// What the Progress window works with, from the app session.
struct ProgressServices {
    // Builds the report from the practice history. It runs on `tasks`, away from the GUI thread,
    // so a long history never holds the window's first paint; what it throws becomes the
    // report's error.
    std::function<history::ProgressReport()> loadReport;
    // Keeps how questions are chosen; throws when the setting can't be stored.
    std::function<void(QuestionChoice)> setQuestionChoice;
    BackgroundTasks& tasks;
    // Shows what the setter throws.
    Messages& messages;
    // The signs the questions show.
    SignStyle signs = SignStyle::Standard;
    // The saved practice plans with their best sprint scores; none hides the plans' row.
    std::vector<SavedPlanScore> plans = {};
};

} // namespace tabulon
