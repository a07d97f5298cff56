#pragma once

#include "history/history_summary.h"
#include "learner_registry.h"
#include "progress/progress_services.h"

#include <string>
#include <vector>

namespace tabulon::learners {

// One learner's line of the overview, as it reads.
struct OverviewRow {
    std::string id;
    std::string name;
    std::string setsThisWeek;   // "3"
    std::string rightFirstTime; // "73 %", "-" before any question
    std::string knownFacts;
    std::string weakFacts;
    std::string bestSprints;                // "7s typed: 23; Mixed: 15", "-" before any sprint
    std::string lastPractice;               // "2027-01-02", "never"
    std::string error;                      // why the history could not be read, or empty
    std::vector<SavedPlanScore> plans = {}; // the learner's own, for their report
};

OverviewRow overviewRow(const Learner& learner, const history::HistorySummary& summary,
                        std::vector<SavedPlanScore> plans);

} // namespace tabulon::learners
