/*
 * Writes a learner's practice figures out as short texts for the overview, with "-" or "never"
 * standing where there is nothing to show yet.
 */
#include "learner_overview.h"

#include "progress/progress_figures.h"

namespace tabulon::learners {

namespace {

// Plans without a sprint score are left out: "Fives" with 12, "Mix" with none and "Sevens" with 30
// give "Fives: 12; Sevens: 30". No scores at all give "-".
std::string bestSprintsText(const std::vector<SavedPlanScore>& plans) {
    std::string text;
    for (const SavedPlanScore& plan : plans) {
        if (plan.bestSprintScore) {
            text += (text.empty() ? "" : "; ") + plan.name + ": " +
                    std::to_string(*plan.bestSprintScore);
        }
    }
    return text.empty() ? "-" : text;
}

} // namespace

OverviewRow overviewRow(const Learner& learner, const history::HistorySummary& summary,
                        std::vector<SavedPlanScore> plans) {
    return {learner.id,
            learner.name,
            std::to_string(summary.setsThisWeek),
            summary.questions > 0 ? percentText(summary.rightQuestions, summary.questions) : "-",
            std::to_string(summary.knownFacts),
            std::to_string(summary.weakFacts),
            bestSprintsText(plans),
            summary.lastDay.empty() ? "never" : summary.lastDay,
            summary.error,
            std::move(plans)};
}

} // namespace tabulon::learners
