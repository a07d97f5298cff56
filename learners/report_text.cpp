#include "report_text.h"

#include <algorithm>

namespace tabulon::learners {

namespace {

// From the first to the last day practised, in the standard sets or in a plan.
std::string periodText(const history::ProgressReport& report) {
    std::string first = report.days.empty() ? std::string() : report.days.front().day;
    std::string last = report.days.empty() ? std::string() : report.days.back().day;
    for (const history::PlanFigure& plan : report.plans) {
        first = first.empty() ? plan.firstDay : std::min(first, plan.firstDay);
        last = std::max(last, plan.lastDay);
    }
    return first.empty() ? "Period covered: no practice yet"
                         : "Period covered: " + first + " to " + last;
}

// Each saved plan that was played or has a best score, then each deleted one that was played.
std::vector<std::string> planLines(const history::ProgressReport& report,
                                   const std::vector<SavedPlanScore>& plans) {
    std::vector<std::string> lines;
    const auto played = [&](std::int32_t id) {
        return std::any_of(report.plans.begin(), report.plans.end(),
                           [id](const history::PlanFigure& figure) { return figure.plan == id; });
    };
    for (const SavedPlanScore& plan : plans) {
        if (played(plan.id) || plan.bestSprintScore) {
            lines.push_back(plan.name + ": " + planSummary(plan, report.plans));
        }
    }
    for (const history::PlanFigure& figure : report.plans) {
        const bool saved =
            std::any_of(plans.begin(), plans.end(),
                        [&figure](const SavedPlanScore& plan) { return plan.id == figure.plan; });
        if (!saved) {
            lines.push_back("A deleted plan: " + planSummary({figure.plan, {}, {}}, report.plans));
        }
    }
    return lines;
}

} // namespace

ReportText reportText(const std::string& learnerName, const history::ProgressReport& report,
                      const std::string& today, const std::vector<SavedPlanScore>& plans) {
    ReportText text;
    text.title = "Progress report: " + learnerName;
    text.period = periodText(report);
    text.made = "Made on " + today;
    text.lifetime = lifetimeText(report.lifetimeRight, report.lifetimeWrong);
    for (const OperationInfo& operation : kOperations) {
        for (const LevelInfo& level : kLevels) {
            std::vector<ChartPoint> points =
                chartPoints(report.days, operation.operation, level.level);
            if (!points.empty()) {
                const std::string heading =
                    selectionSummary(points, {operation.operation, level.level});
                text.charts.push_back({heading, std::move(points)});
            }
        }
    }
    text.plans = planLines(report, plans);
    if (!text.plans.empty()) {
        text.plansHeading = "Practice plans";
    }
    // A plan's facts are kept apart from the levels', so the list speaks of the levels alone.
    const std::string weakest =
        text.plans.empty() ? "Weakest facts" : "Weakest facts in the standard sets";
    text.weakestHeading = report.weakest.empty() ? weakest + ": none now" : weakest;
    for (const history::FactFigure& fact : report.weakest) {
        text.weakest.push_back(factText(fact) + ": " + weakReason(fact) + " (" + missedText(fact) +
                               " missed)");
    }
    text.gridHeading = "Multiplication and division facts, Easy: K known, W weak, L learning";
    return text;
}

} // namespace tabulon::learners
