#pragma once

#include "history/history_summary.h"
#include "progress/progress_services.h"

#include <string>
#include <vector>

namespace tabulon::learners {

// One learner's line of the overview, in figures; the window writes them out.
struct OverviewRow {
    std::string id;
    std::string name;
    history::HistorySummary summary;        // its error says why the history could not be read
    std::vector<SavedPlanScore> plans = {}; // the learner's own, for their report
};

} // namespace tabulon::learners
