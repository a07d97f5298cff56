#include "progress/progress_figures.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using history::DayFigure;

TEST(ProgressDays, OnlyDatesOfTheCalendarAreDays) {
    struct Row {
        const char* name;
        std::string day;
        bool isDay;
    };
    const Row rows[] = {
        {"a day", "2026-12-16", true},
        {"a leap day", "2024-02-29", true},
        {"no leap day in 2026", "2026-02-29", false},
        {"month 13", "2026-13-01", false},
        {"day 0", "2026-12-00", false},
        {"a short month text", "2026-1-01", false},
        {"letters", "2026-0a-01", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isCalendarDay(row.day), row.isDay) << row.name;
    }
}

TEST(ProgressDays, TheChartTakesTheDaysOfOneOperationAndLevel) {
    const std::vector<DayFigure> days = {
        {"2026-12-01", 3, 1, 20, 15, 2400}, {"2026-12-01", 1, 1, 10, 10, 900},
        {"2026-12-03", 3, 2, 10, 5, 5000},  {"2026-12-04", 3, 1, 8, 8, 1500},
        {"not a day", 3, 1, 8, 8, 1500},    {"2026-12-05", 3, 1, 0, 0, 0},
    };
    const auto points = chartPoints(days, 3, 1);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].day, "2026-12-01");
    EXPECT_DOUBLE_EQ(points[0].percentRight, 75.0);
    EXPECT_DOUBLE_EQ(points[0].medianSeconds, 2.4);
    EXPECT_EQ(points[0].answers, 20);
    EXPECT_EQ(points[1].day, "2026-12-04");
    EXPECT_TRUE(chartPoints(days, 4, 1).empty());
}

TEST(ProgressDays, TheTimeAxisEndsAtARoundNumber) {
    const std::pair<double, double> rows[] = {
        {0, 1}, {0.4, 1}, {1, 1}, {1.2, 2}, {2.5, 5}, {5, 5}, {7, 10}, {11, 20}, {61, 100},
    };
    for (const auto& [seconds, top] : rows) {
        EXPECT_DOUBLE_EQ(timeAxisTop(seconds), top) << seconds;
    }
}

TEST(ProgressDays, TheWindowOpensAtTheLatestDaysOperationAndLevel) {
    history::ProgressReport report;
    EXPECT_EQ(initialSelection(report).operation, 1);
    EXPECT_EQ(initialSelection(report).level, 1);
    report.days = {{"2026-12-01", 3, 1, 20, 15, 2400}, {"2026-12-02", 4, 2, 5, 5, 900}};
    EXPECT_EQ(initialSelection(report).operation, 4);
    EXPECT_EQ(initialSelection(report).level, 2);
}

TEST(ProgressTexts, FactsReadAsTheQuestionShowsThem) {
    history::FactFigure fact;
    fact.left = 7;
    fact.right = 8;
    const std::pair<std::int16_t, const char*> rows[] = {
        {1, "7 + 8"}, {2, "7 - 8"}, {3, "7 x 8"}, {4, "7 \u00F7 8"}};
    for (const auto& [operation, shown] : rows) {
        fact.operation = operation;
        EXPECT_EQ(factText(fact), shown);
    }
}

TEST(ProgressTexts, FiguresInWords) {
    EXPECT_EQ(secondsText(2350), "2.4 s");
    EXPECT_EQ(secondsText(0), "-");
    EXPECT_EQ(lifetimeText(0, 0), "All time: no answers yet.");
    EXPECT_EQ(lifetimeText(120, 15), "All time: 120 right, 15 wrong (88 % right).");
    // One miss in many never reads as all right.
    EXPECT_EQ(lifetimeText(999, 1), "All time: 999 right, 1 wrong (99 % right).");

    const ProgressSelection chosen{3, 1};
    EXPECT_EQ(selectionSummary({}, chosen), "No answers yet at Multiplication, Easy.");
    const auto points =
        chartPoints({{"2026-12-01", 3, 1, 20, 15, 2400}, {"2026-12-02", 3, 1, 20, 19, 2000}}, 3, 1);
    EXPECT_EQ(selectionSummary(points, chosen),
              "Multiplication, Easy: 40 answers on 2 days, 85 % right.");
    EXPECT_EQ(selectionSummary({points[0]}, chosen),
              "Multiplication, Easy: 20 answers on 1 day, 75 % right.");
}

} // namespace
} // namespace tabulon
