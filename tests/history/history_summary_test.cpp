/*
 * Checks the short summary of a practice history: sets begun in the last seven days, share of
 * questions right, facts known and weak, and the last day practised. A HistoryWriter fills a real
 * file and is closed before `loadHistorySummary` reads it. The day arithmetic behind the week is
 * checked on its own.
 */
#include "history/history_store.h"
#include "history/history_summary.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tabulon::history {
namespace {

using namespace std::chrono_literals;

TEST(HistorySummary, CountsTheWeeksSetsTheShareRightAndTheFactsKnownAndWeak) {
    test::TempFolder folder;
    const std::string path = historyFilePath(folder.withSeparator());
    {
        HistoryWriter writer(path, 1s);
        std::int64_t ms = 1'767'000'000'000;
        const auto click = [&](std::int32_t day, std::int32_t left, std::string chosen, bool first,
                               bool setStart) {
            // Each click comes a second after the one before, whatever its day, so the week can
            // only be counted from the day given.
            writer.store({{{ms += 1000, day},
                           {Operation::Multiplication, Level::Easy, left, 3, std::move(chosen),
                            std::to_string(left * 3), 1000, first, setStart}}});
        };
        // A set eight days ago does not count for this week; those of seven days do.
        click(20261226, 2, "6", true, true);
        click(20261227, 2, "6", true, true);
        click(20270102, 2, "6", true, true);
        // 4 x 3 missed once, then right: weak.
        click(20270102, 4, "11", true, false);
        click(20270102, 4, "12", false, false);
        click(20270102, 5, "15", true, true);
    }
    // With 2027-01-02 as today the week begins on 2026-12-27, which leaves three of the four sets.
    // The retry of 4 x 3 adds no question, so there are five, four of them right. 5 x 3, right
    // just once, is neither known nor weak.
    const HistorySummary summary = loadHistorySummary(path, 20270102);
    EXPECT_EQ(summary.error.english(), "");
    EXPECT_EQ(summary.setsThisWeek, 3);
    EXPECT_EQ(summary.questions, 5);
    EXPECT_EQ(summary.rightQuestions, 4);
    EXPECT_EQ(summary.knownFacts, 1); // 2 x 3, right three times
    EXPECT_EQ(summary.weakFacts, 1);
    EXPECT_EQ(summary.lastDay, "2027-01-02");
}

TEST(HistorySummary, NoFileIsAnEmptyHistoryAndABrokenOneSaysSo) {
    test::TempFolder folder;
    const HistorySummary none = loadHistorySummary(folder.withSeparator() + "none", 20270102);
    EXPECT_EQ(none.questions, 0);
    EXPECT_EQ(none.lastDay, "");
    EXPECT_EQ(none.error.english(), "");
    const auto broken = folder.write("broken.sqlite", "not a database at all, not at all....");
    const HistorySummary failed = loadHistorySummary(broken.string(), 20270102);
    EXPECT_NE(failed.error.english().find("could not be read"), std::string::npos)
        << failed.error.english();
}

TEST(HistorySummary, CountsDaysBackAcrossMonthsYearsAndLeapDays) {
    // The first day of the week in the test above: today and the six days before it.
    EXPECT_EQ(daysBefore(20270102, 6), 20261227);
    EXPECT_EQ(daysBefore(20240301, 1), 20240229);
    EXPECT_EQ(daysBefore(20230301, 1), 20230228);
    EXPECT_EQ(daysBefore(20270115, 0), 20270115);
}

} // namespace
} // namespace tabulon::history
