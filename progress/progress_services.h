#pragma once

#include "history/progress_report.h"

#include <functional>

namespace tabulon {

class BackgroundTasks;
class Messages;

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
};

} // namespace tabulon
