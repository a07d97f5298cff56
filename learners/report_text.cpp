#include "report_text.h"

namespace tabulon::learners {

ReportText reportText(const std::string& learnerName, const history::ProgressReport& report,
                      const std::string& today) {
    ReportText text;
    text.title = "Progress report: " + learnerName;
    text.period = report.days.empty() ? "Period covered: no practice yet"
                                      : "Period covered: " + report.days.front().day + " to " +
                                            report.days.back().day;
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
    text.weakestHeading = report.weakest.empty() ? "Weakest facts: none now" : "Weakest facts";
    for (const history::FactFigure& fact : report.weakest) {
        text.weakest.push_back(factText(fact) + ": " + weakReason(fact) + " (" + missedText(fact) +
                               " missed)");
    }
    text.gridHeading = "Multiplication and division facts, Easy: K known, W weak, L learning";
    return text;
}

} // namespace tabulon::learners
