#pragma once

#include "history/progress_report.h"
#include "progress/progress_figures.h"
#include "progress/progress_services.h"

#include <string>
#include <vector>

namespace tabulon::learners {

// One chart of the printed report: an operation and level that was practised.
struct ReportChart {
    std::string heading; // the Progress window's summary of it
    std::vector<ChartPoint> points;
};

// What a learner's printed progress report says, worked out without the toolkit.
struct ReportText {
    std::string title;               // "Progress report: Anna"
    std::string period;              // "Period covered: 2026-12-01 to 2027-01-03"
    std::string made;                // "Made on 2027-01-03"
    std::string lifetime;            // the settings file's counts
    std::vector<ReportChart> charts; // the standard sets'
    std::string plansHeading;        // empty when no plan was saved or played
    std::vector<std::string>
        plans; // "7s typed: 20 questions, 90 % right ... Best sprint score: 23."
    std::string weakestHeading;
    std::vector<std::string> weakest; // "7 x 8: missed (3 of 5 missed)"
    std::string gridHeading;
};

// `plans` are the learner's saved ones, which name the plans' figures of `report`.
ReportText reportText(const std::string& learnerName, const history::ProgressReport& report,
                      const std::string& today, const std::vector<SavedPlanScore>& plans);

} // namespace tabulon::learners
