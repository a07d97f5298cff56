#pragma once

#include "history/progress_report.h"
#include "progress/progress_figures.h"
#include "progress/progress_services.h"

#include <QString>
#include <string>
#include <vector>

namespace tabulon::learners {

// One chart of the printed report: an operation and level that was practised.
struct ReportChart {
    QString heading; // the Progress window's summary of it
    std::vector<ChartPoint> points;
};

// What a learner's printed progress report says, in the learner's language, with the Progress
// window's words for the same figures.
struct ReportText {
    QString title;                   // "Progress report: Anna"
    QString period;                  // "Period covered: 2026-12-01 to 2027-01-03"
    QString made;                    // "Made on 2027-01-03"
    QString lifetime;                // the settings file's counts
    std::vector<ReportChart> charts; // the standard sets'
    QString plansHeading;            // empty when no plan was saved or played
    std::vector<QString> plans;      // "7s typed: 20 questions, 90 % right ... score: 23."
    QString weakestHeading;
    std::vector<QString> weakest; // "7 x 8: missed (3 of 5 missed)"
    QString gridHeading;
    // The grid's corner signs, and the letter of each state in its cells.
    QString timesSign;
    QString divideSign;
    QString knownLetter;
    QString weakLetter;
    QString learningLetter;
};

// `today` is "YYYY-MM-DD"; `plans` are the learner's saved ones, which name the plans' figures
// of `report`; `signs` those the questions show.
ReportText reportText(const std::string& learnerName, const history::ProgressReport& report,
                      const std::string& today, const std::vector<SavedPlanScore>& plans,
                      SignStyle signs = SignStyle::Standard);

} // namespace tabulon::learners
