#pragma once

#include "history/history_summary.h"
#include "learner_registry.h"

#include <string>

namespace tabulon::learners {

// One learner's line of the overview, as it reads.
struct OverviewRow {
    std::string id;
    std::string name;
    std::string setsThisWeek;   // "3"
    std::string rightFirstTime; // "73 %", "-" before any question
    std::string knownFacts;
    std::string weakFacts;
    std::string lastPractice; // "2027-01-02", "never"
    std::string error;        // why the history could not be read, or empty
};

OverviewRow overviewRow(const Learner& learner, const history::HistorySummary& summary);

} // namespace tabulon::learners
