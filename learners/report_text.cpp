/*
 * Turns a learner's figures into the translated texts and chart points that the PDF is drawn from;
 * nothing is drawn here. reportText fills the result from top to bottom, leaving out charts and
 * plans without anything to show. The plan lines are made before the heading of the weakest facts,
 * whose wording depends on whether there are any.
 */
#include "report_text.h"

#include "progress/progress_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace tabulon::learners {

namespace {

// The context must be the one named in each QT_TRANSLATE_NOOP, which marks the text for
// translation but doesn't translate it; with another context the lookup would give back the
// English text.
QString shown(const char* text) {
    return QCoreApplication::translate("tabulon::ReportText", text);
}

// From the first to the last day practised, in the standard sets or in a plan.
QString periodText(const history::ProgressReport& report) {
    // Takes the days as sorted, oldest first. They are compared as text, which is right only for
    // dates written year, month, day with leading zeros.
    std::string first = report.days.empty() ? std::string() : report.days.front().day;
    std::string last = report.days.empty() ? std::string() : report.days.back().day;
    for (const history::PlanFigure& plan : report.plans) {
        // An empty string sorts before every date, so std::min alone would keep it; std::max below
        // needs no such test, as any date beats the empty one.
        first = first.empty() ? plan.firstDay : std::min(first, plan.firstDay);
        last = std::max(last, plan.lastDay);
    }
    if (first.empty()) {
        return shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Period covered: no practice yet"));
    }
    return shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Period covered: %1 to %2"))
        .arg(dayShown(first), dayShown(last));
}

// Each saved plan that was played or has a best score, then each deleted one that was played.
std::vector<QString> planLines(const history::ProgressReport& report,
                               const std::vector<SavedPlanScore>& plans) {
    // With plan 1 played, plan 2 neither played nor scored, and figures for a plan 5 that isn't
    // saved, the lines are plan 1 and then "A deleted plan" for 5; plan 2 is left out.
    std::vector<QString> lines;
    const auto played = [&](std::int32_t id) {
        return std::any_of(report.plans.begin(), report.plans.end(),
                           [id](const history::PlanFigure& figure) { return figure.plan == id; });
    };
    const QString line = shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "%1: %2"));
    for (const SavedPlanScore& plan : plans) {
        if (played(plan.id) || plan.bestSprintScore) {
            lines.push_back(
                line.arg(QString::fromStdString(plan.name), planSummaryShown(plan, report.plans)));
        }
    }
    for (const history::PlanFigure& figure : report.plans) {
        const bool saved =
            std::any_of(plans.begin(), plans.end(),
                        [&figure](const SavedPlanScore& plan) { return plan.id == figure.plan; });
        if (!saved) {
            // Only the id of a deleted plan is left, so name and best score stay empty and the
            // summary rests on the figures found by that id.
            lines.push_back(shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "A deleted plan: %1"))
                                .arg(planSummaryShown({figure.plan, {}, {}}, report.plans)));
        }
    }
    return lines;
}

} // namespace

ReportText reportText(const std::string& learnerName, const history::ProgressReport& report,
                      const std::string& today, const std::vector<SavedPlanScore>& plans,
                      SignStyle signs) {
    ReportText text;
    text.title = shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Progress report: %1"))
                     .arg(QString::fromStdString(learnerName));
    text.period = periodText(report);
    text.made = shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Made on %1")).arg(dayShown(today));
    text.lifetime = lifetimeShown(report.lifetimeRight, report.lifetimeWrong);
    // The charts follow the order of kOperations, and within each the order of kLevels; a pair
    // without points gets no chart.
    for (const OperationInfo& operation : kOperations) {
        for (const LevelInfo& level : kLevels) {
            std::vector<ChartPoint> points =
                chartPoints(report.days, operation.operation, level.level);
            if (!points.empty()) {
                // The heading is made first, because the next line moves the points away.
                QString heading = selectionSummaryShown(points, {operation.operation, level.level});
                text.charts.push_back({std::move(heading), std::move(points)});
            }
        }
    }
    text.plans = planLines(report, plans);
    if (!text.plans.empty()) {
        text.plansHeading = shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Practice plans"));
    }
    // A plan's facts are kept apart from the levels', so the list speaks of the levels alone.
    if (text.plans.empty()) {
        text.weakestHeading =
            report.weakest.empty()
                ? shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Weakest facts: none now"))
                : shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "Weakest facts"));
    } else {
        text.weakestHeading =
            report.weakest.empty()
                ? shown(QT_TRANSLATE_NOOP("tabulon::ReportText",
                                          "Weakest facts in the standard sets: none now"))
                : shown(QT_TRANSLATE_NOOP("tabulon::ReportText",
                                          "Weakest facts in the standard sets"));
    }
    const QString weak = shown(QT_TRANSLATE_NOOP("tabulon::ReportText", "%1: %2 (%3 missed)"));
    for (const history::FactFigure& fact : report.weakest) {
        // All three values go in with one arg call, so a percent sign in one of them can't be
        // taken for a place to fill.
        text.weakest.push_back(
            weak.arg(factShown(fact, signs), weakReasonShown(fact), missedShown(fact)));
    }
    // The third argument tells translators what the single letter stands for, and is part of the
    // lookup, so changing it loses the translation.
    text.knownLetter = QCoreApplication::translate("tabulon::ReportText", "K", "known");
    text.weakLetter = QCoreApplication::translate("tabulon::ReportText", "W", "weak");
    text.learningLetter = QCoreApplication::translate("tabulon::ReportText", "L", "learning");
    // Names the same letters that the cells carry, so the heading serves as the key to the grid.
    text.gridHeading =
        shown(QT_TRANSLATE_NOOP("tabulon::ReportText",
                                "Multiplication and division facts, Easy: %1 known, %2 weak, %3 "
                                "learning"))
            .arg(text.knownLetter, text.weakLetter, text.learningLetter);
    // The grid keeps the printed table's own signs unless the language's schools have others.
    text.timesSign = QString::fromUtf8(
        signs == SignStyle::Standard ? "\u00D7" : signOf(Operation::Multiplication, signs));
    // Only the Standard style uses the fixed sign; any other takes the one signOf gives, as for
    // multiplication above.
    text.divideSign = QString::fromUtf8(
        signs == SignStyle::Standard ? "\u00F7" : signOf(Operation::Division, signs));
    return text;
}

} // namespace tabulon::learners
