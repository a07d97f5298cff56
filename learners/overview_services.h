#pragma once

#include "history/progress_report.h"
#include "learner_overview.h"
#include "progress/progress_services.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

class BackgroundTasks;
class Messages;

// What the overview of the learners works with, from the app session.
struct OverviewServices {
    // Every present learner's line; runs on `tasks`.
    std::function<std::vector<learners::OverviewRow>()> loadRows;
    // The Progress window of one learner.
    std::function<ProgressServices(const std::string& id)> progress;
    // Made on the GUI thread, run on `tasks`: one learner's progress report, for the printed
    // report, and their answers saved as CSV at a path.
    std::function<std::function<history::ProgressReport()>(const std::string& id)> reportJob;
    std::function<std::function<void(const std::string& path)>(const std::string& id)> exportJob;
    // Asks where to save (caption, suggested file name, file filter); none when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&,
                                             const std::string&)>
        savePath;
    // Today's local date, "YYYY-MM-DD".
    std::function<std::string()> today;
    BackgroundTasks& tasks;
    Messages& messages;
    // The learner practising now, whose line is chosen first.
    std::string current = {};
    // The signs the questions show, for the printed report.
    SignStyle signs = SignStyle::Standard;
};

} // namespace tabulon
