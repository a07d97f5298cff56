/*
 * Checks the calculations behind the progress window, without any window. Day texts become day
 * numbers counted from 1970, and these numbers place the chart's points and the labels of its date
 * axis. Other tests cover the choice of days for one operation and level, the top of the time axis
 * and the selection the window opens with. Most are tables of rows whose name or input is printed
 * when a row fails.
 */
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
        const auto number = calendarDay(row.day);
        EXPECT_EQ(number.has_value(), row.isDay) << row.name;
        // The way back must give the same text, so a day that is accepted loses nothing as a
        // number.
        if (number) {
            EXPECT_EQ(dayText(*number), row.day) << row.name;
        }
    }
    // Fixes the origin: 1970-01-01 is day 0.
    EXPECT_EQ(calendarDay("1970-01-02"), 1);
}

// Labels at round dates, never more than fit, readable over a day, a month or years.
TEST(ProgressDays, TheDateAxisLabelsRoundDatesThatFit) {
    const std::int32_t dec1 = *calendarDay("2026-12-01");
    struct Row {
        const char* name;
        std::int32_t first, last;
        std::size_t most;
        std::vector<std::string> texts;
    };
    // The step grows until the labels fit in most. Six days with room for three take every second
    // day; 400 days would need 14 monthly labels, so with room for six they go by quarters. Month
    // and year labels stand on the first day of their period, which is why the range from 11
    // December starts with 2027-01.
    const Row rows[] = {
        {"one day", dec1, dec1, 5, {"2026-12-01"}},
        {"every day", dec1, dec1 + 3, 5, {"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-04"}},
        {"every other day", dec1, dec1 + 5, 3, {"2026-12-01", "2026-12-03", "2026-12-05"}},
        {"weekly", dec1, dec1 + 20, 4, {"2026-12-01", "2026-12-08", "2026-12-15"}},
        {"monthly", dec1 + 10, dec1 + 100, 4, {"2027-01", "2027-02", "2027-03"}},
        {"quarterly over a year",
         dec1,
         dec1 + 400,
         6,
         {"2027-01", "2027-04", "2027-07", "2027-10", "2028-01"}},
        {"yearly over years",
         dec1,
         *calendarDay("2031-06-01"),
         6,
         {"2027", "2028", "2029", "2030", "2031"}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> texts;
        for (const AxisLabel& label : dayAxisLabels(row.first, row.last, row.most)) {
            EXPECT_GE(label.day, row.first) << row.name;
            EXPECT_LE(label.day, row.last) << row.name;
            texts.push_back(label.text);
        }
        EXPECT_EQ(texts, row.texts) << row.name;
    }
}

TEST(ProgressDays, TheChartTakesTheDaysOfOneOperationAndLevel) {
    // Clicks count retries; the share right is of the questions.
    const std::vector<DayFigure> days = {
        {"2026-12-01", Operation::Multiplication, Level::Easy, 24, 18, 20, 15, 2400},
        {"2026-12-01", Operation::Addition, Level::Easy, 10, 10, 10, 10, 900},
        {"2026-12-03", Operation::Multiplication, Level::Medium, 10, 5, 8, 3, 5000},
        {"2026-12-04", Operation::Multiplication, Level::Easy, 8, 8, 8, 8, 1500},
        {"not a day", Operation::Multiplication, Level::Easy, 8, 8, 8, 8, 1500},
        {"2026-12-05", Operation::Multiplication, Level::Easy, 0, 0, 0, 0, 0},
    };
    // Two of the six rows remain. The others fall out for another operation, another level, a text
    // that is no date and a day without questions.
    const auto points = chartPoints(days, Operation::Multiplication, Level::Easy);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].day, "2026-12-01");
    // 15 of 20 questions right make 75 %, and the median of 2400 ms is given in seconds.
    EXPECT_DOUBLE_EQ(points[0].percentRight, 75.0);
    EXPECT_DOUBLE_EQ(points[0].medianSeconds, 2.4);
    EXPECT_EQ(std::make_tuple(points[0].questions, points[0].rightQuestions, points[0].clicks),
              std::make_tuple(20, 15, 24));
    EXPECT_EQ(points[1].day, "2026-12-04");
    // Points carry their day number, so the gap from the 1st to the 4th stays three days wide
    // although the two points are neighbours.
    EXPECT_EQ(points[1].daysSince1970 - points[0].daysSince1970, 3);
    EXPECT_TRUE(chartPoints(days, Operation::Division, Level::Easy).empty());
}

TEST(ProgressDays, TheTimeAxisEndsAtARoundNumber) {
    // The top is the first of 1, 2, 5, 10, 20, 50, 100 that is not below the value, and at least
    // 1, so an empty chart still has an axis. A value that is itself round, such as 5, stays the
    // top.
    const std::pair<double, double> rows[] = {
        {0, 1}, {0.4, 1}, {1, 1}, {1.2, 2}, {2.5, 5}, {5, 5}, {7, 10}, {11, 20}, {61, 100},
    };
    for (const auto& [seconds, top] : rows) {
        EXPECT_DOUBLE_EQ(timeAxisTop(seconds), top) << seconds;
    }
}

TEST(ProgressDays, TheWindowOpensAtTheLatestDaysOperationAndLevel) {
    history::ProgressReport report;
    // Without any days there is no latest one, and the selection falls back to Addition, Easy.
    EXPECT_EQ(initialSelection(report).operation, Operation::Addition);
    EXPECT_EQ(initialSelection(report).level, Level::Easy);
    report.days = {{"2026-12-01", Operation::Multiplication, Level::Easy, 20, 15, 20, 15, 2400},
                   {"2026-12-02", Operation::Division, Level::Medium, 5, 5, 5, 5, 900}};
    // The later day wins although it has far fewer questions than the day before.
    EXPECT_EQ(initialSelection(report).operation, Operation::Division);
    EXPECT_EQ(initialSelection(report).level, Level::Medium);
}

} // namespace
} // namespace tabulon
