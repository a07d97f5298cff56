#include "learner_overview.h"

#include "progress/progress_figures.h"

namespace tabulon::learners {

OverviewRow overviewRow(const Learner& learner, const history::HistorySummary& summary) {
    return {learner.id,
            learner.name,
            std::to_string(summary.setsThisWeek),
            summary.questions > 0 ? percentText(summary.rightQuestions, summary.questions) : "-",
            std::to_string(summary.knownFacts),
            std::to_string(summary.weakFacts),
            summary.lastDay.empty() ? "never" : summary.lastDay,
            summary.error};
}

} // namespace tabulon::learners
