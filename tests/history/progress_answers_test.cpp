/*
 * Checks the figures a progress report draws from stored answers: questions right per day,
 * mistakes of the last set, facts missed most, slow facts, and practice plans. Clicks go through a
 * HistoryWriter, with no clock or background job between, and `report` reads the same file back.
 * Several tests close the writer, change the tables with SQLite to look like an earlier or later
 * program's, and then read again or store more. The next `store` opens a new writer, which
 * converts an older file.
 */
#include "history/answer_export.h"
#include "history/history_store.h"
#include "history/progress_loader.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace tabulon::history {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr std::int64_t kStartMs = 1'765'000'000'000;

// Clicks written straight through the writer, a day number counted from 2026-12-01.
class ProgressAnswersTest : public ::testing::Test {
protected:
    void store(int day, AnswerClick click) {
        // Opened on first use, so a test can call `writer.reset()` to close the file, change it,
        // and have the next click open it again as a restarted program would.
        if (!writer) {
            writer = std::make_unique<HistoryWriter>(path, 1s);
        }
        // `tick` goes up with each click, so times differ and rise within a day. The third click
        // of a test, stored with day 2, gets kStartMs + 2 * kDayMs + 3 and the day 20261203.
        writer->store({{{kStartMs + day * kDayMs + ++tick, 20261201 + day}, std::move(click)}});
    }
    // A question's clicks: the first one, then the retries.
    void ask(int day, Operation operation, std::int32_t left, std::int32_t right,
             const std::string& answer, std::vector<std::string> clicks, std::int32_t ms = 1000,
             bool firstOfSet = false) {
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            // Only the first entry counts as the first click and can open a set; the others are
            // retries. All of them take the same `ms`.
            store(day, {operation, Level::Easy, left, right, clicks[i], answer, ms, i == 0,
                        firstOfSet && i == 0});
        }
    }
    ProgressReport report() { return loadProgressReport(path, {}); }

    test::TempFolder folder;
    std::string path = historyFilePath(folder.withSeparator());
    // Declared after `folder`, so it is destroyed first and the file is closed before its folder
    // goes.
    std::unique_ptr<HistoryWriter> writer;
    std::int64_t tick = 0;
};

TEST_F(ProgressAnswersTest, AQuestionIsRightOnlyWithNoWrongClickAsTheSetCountsIt) {
    ask(0, Operation::Multiplication, 2, 3, "6", {"6"});         // right
    ask(0, Operation::Multiplication, 2, 4, "8", {"9", "8"});    // wrong, then right: wrong
    ask(0, Operation::Multiplication, 2, 5, "10", {"10", "12"}); // right, then wrong: wrong
    ask(0, Operation::Multiplication, 2, 6, "12",
        {"12", "14", "16"});                                     // turned wrong once, counted once
    ask(0, Operation::Multiplication, 2, 7, "14", {"14", "14"}); // right twice: right
    store(0, {Operation::Multiplication, Level::Easy, 2, 8, "16", "16", 900, true,
              false}); // right before midnight...
    store(1, {Operation::Multiplication, Level::Easy, 2, 8, "18", "16", 900, false,
              false}); // ...turned wrong after it
    ask(1, Operation::Multiplication, 2, 9, "18", {"18"});

    const ProgressReport figures = report();
    ASSERT_EQ(figures.days.size(), 2u);
    const auto counts = [&](std::size_t i) {
        const DayFigure& d = figures.days[i];
        return std::make_tuple(d.questions, d.rightQuestions, d.clicks, d.rightClicks);
    };
    // Six questions were asked on day 0, and only 2 x 3 and 2 x 7 stay right. 2 x 8 was right that
    // day, but the wrong click after midnight takes it back from day 0, where the question was
    // asked. Clicks are counted apart from that: 1 + 2 + 2 + 3 + 2 + 1 = 11, of which 7 are right.
    EXPECT_EQ(counts(0), std::make_tuple(6, 2, 11, 7));
    // The late click on 2 x 8 counts as a click of day 1 but not as a question of it; the one
    // question is 2 x 9.
    EXPECT_EQ(counts(1), std::make_tuple(1, 1, 2, 1));
}

TEST_F(ProgressAnswersTest, AFirstVersionsHistoryGainsItsQuestionCounts) {
    ask(0, Operation::Multiplication, 2, 3, "6", {"6"});
    ask(0, Operation::Multiplication, 2, 4, "8", {"9", "8"});
    ask(0, Operation::Multiplication, 2, 5, "10", {"10", "12"});
    ask(1, Operation::Multiplication, 2, 6, "12", {"12"});
    // Closes the writer's connection before the tables are changed under it, and makes the `ask`
    // below open the file anew and convert it.
    writer.reset();
    // Back to the first version's tables, as an earlier program left them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "ALTER TABLE answer DROP COLUMN plan;"
                           "ALTER TABLE answer DROP COLUMN set_start;"
                           "ALTER TABLE day_figure DROP COLUMN questions;"
                           "ALTER TABLE day_figure DROP COLUMN right_questions;"
                           "PRAGMA user_version=1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // This click makes the new writer convert the file and also opens a set. The mistakes stored
    // earlier, 9 and 12, therefore don't appear in the last set's list below.
    ask(1, Operation::Multiplication, 2, 7, "14", {"15", "14"}, 1000, true);
    const ProgressReport figures = report();
    ASSERT_EQ(figures.days.size(), 2u);
    EXPECT_EQ(std::make_pair(figures.days[0].questions, figures.days[0].rightQuestions),
              std::make_pair(3, 1));
    // One question comes from the converted rows, 2 x 6, and one from after the conversion, 2 x 7.
    // Day 1 must add both up, not start again at zero.
    EXPECT_EQ(std::make_pair(figures.days[1].questions, figures.days[1].rightQuestions),
              std::make_pair(2, 1));
    ASSERT_EQ(figures.lastSetMistakes.size(), 1u);
    EXPECT_EQ(figures.lastSetMistakes[0].chosen, "15");
}

TEST_F(ProgressAnswersTest, TheLastSetsMistakesComeFromTheHistoryAfterARestart) {
    EXPECT_TRUE(report().lastSetMistakes.empty());
    ask(0, Operation::Multiplication, 7, 8, "56", {"54", "56"}, 1000, true);
    ask(0, Operation::Multiplication, 6, 9, "54", {"54"});
    // Right first and then wrong: the mistake listed for it is the 3 of the second click.
    ask(0, Operation::Division, 8, 4, "2", {"2", "3"});
    writer.reset();
    const ProgressReport afterRestart = report();
    ASSERT_EQ(afterRestart.lastSetMistakes.size(), 2u);
    const auto mistake = [&](std::size_t i) {
        const Mistake& m = afterRestart.lastSetMistakes[i];
        return std::make_tuple(m.operation, m.left, m.right, m.chosen, m.answer);
    };
    EXPECT_EQ(mistake(0), std::make_tuple(Operation::Multiplication, 7, 8, "54", "56"));
    EXPECT_EQ(mistake(1), std::make_tuple(Operation::Division, 8, 4, "3", "2"));

    // The set has no mistake of its own, so an empty list shows that the earlier set's mistakes
    // are gone.
    ask(1, Operation::Multiplication, 6, 7, "42", {"42"}, 1000, true);
    EXPECT_TRUE(report().lastSetMistakes.empty()) << "a new set starts a new list";
}

TEST_F(ProgressAnswersTest, MissedMostCountsTheLastWeeksAndStaysAfterTheFactRecovers) {
    for (int i = 0; i < 5; ++i) {
        ask(0, Operation::Multiplication, 9, 9, "81", {"72", "81"}); // long before the last weeks
    }
    for (int i = 0; i < 26; ++i) {
        ask(40, Operation::Multiplication, 7, 8, "56", {"54", "56"});
    }
    for (int i = 0; i < 3; ++i) {
        ask(41, Operation::Multiplication, 7, 8, "56", {"56"});
    }
    // The first click is right and the second wrong. That counts as a miss in the list of facts
    // missed most, but doesn't make the fact weak: its state below is Learning.
    ask(41, Operation::Multiplication, 6, 7, "42", {"42", "48"});
    ask(41, Operation::Multiplication, 6, 7, "42", {"42"});
    ask(41, Operation::Addition, 3, 4, "7", {"7"});

    const ProgressReport figures = report();
    EXPECT_EQ(figures.weakest.size(), 1u) << "only 9 x 9: 7 x 8 is known again";
    ASSERT_EQ(figures.missedMost.size(), 2u);
    const auto missed = [&](std::size_t i) {
        const FactFigure& f = figures.missedMost[i];
        return std::make_tuple(f.operation, f.left, f.right, f.showings, f.misses, f.state);
    };
    // 26 missed showings and 3 right ones make 29. Three right answers in a row bring the fact
    // back to Known, yet it still heads the list. 9 x 9 is missing here because its misses are too
    // old, and 3 + 4 because it has none.
    EXPECT_EQ(missed(0),
              std::make_tuple(Operation::Multiplication, 7, 8, 29, 26, FactState::Known));
    EXPECT_EQ(missed(1),
              std::make_tuple(Operation::Multiplication, 6, 7, 2, 1, FactState::Learning));
}

TEST_F(ProgressAnswersTest, AFactWeakOnlyForSlownessSaysHowSlow) {
    ask(0, Operation::Multiplication, 6, 7, "42", {"42"}, 4200);
    // A quick answer after the slow one leaves the fact weak, and the time reported stays the 4200
    // of the slow answer, not the 1200 of the last.
    ask(0, Operation::Multiplication, 6, 7, "42", {"42"}, 1200);
    ask(0, Operation::Multiplication, 7, 8, "56", {"54", "56"}, 900);
    ask(0, Operation::Multiplication, 8, 9, "72", {"72"}, 5000);
    ask(0, Operation::Multiplication, 8, 9, "72", {"70", "72"}, 800);

    const ProgressReport figures = report();
    ASSERT_EQ(figures.weakest.size(), 3u);
    for (const FactFigure& fact : figures.weakest) {
        // 7 x 8 was never slow, and 8 x 9 was slow but also missed: both give 0, since slowness
        // isn't the only reason they are weak.
        EXPECT_EQ(fact.slowMs, fact.left == 6 ? 4200 : 0) << fact.left << " x " << fact.right;
    }
}

// Rows of an operation or level this program doesn't know, as a later version might add, are
// left out of every figure rather than shown under another's name; so are numbers that would
// wrap onto a known one in 16 bits.
TEST_F(ProgressAnswersTest, RowsOfAnUnknownOperationOrLevelAreLeftOut) {
    ask(0, Operation::Multiplication, 7, 8, "56", {"54", "56"}, 4000, true);
    ask(0, Operation::Division, 8, 4, "2", {"3"});
    writer.reset();
    // Puts the lists of a report into one text, so that a single comparison shows any row added,
    // lost or changed.
    const auto summary = [](const ProgressReport& r) {
        std::ostringstream out;
        for (const DayFigure& d : r.days) {
            out << d.day << ' ' << number(d.operation) << number(d.level) << ' ' << d.clicks << ';';
        }
        for (const auto* facts : {&r.weakest, &r.missedMost, &r.grid}) {
            for (const FactFigure& f : *facts) {
                out << number(f.operation) << number(f.level) << ' ' << f.left << ',' << f.right
                    << ' ' << f.misses << ';';
            }
            // Marks the end of a list, so a fact that moves from one list to another changes the
            // text too.
            out << '|';
        }
        for (const Mistake& m : r.lastSetMistakes) {
            out << number(m.operation) << ' ' << m.left << ',' << m.right << ';';
        }
        return out.str();
    };
    // Taken before the foreign rows go in. The two size checks after it make sure there are
    // figures to disturb, as two empty reports would also be equal.
    const std::string known = summary(report());
    ASSERT_EQ(report().weakest.size(), 2u);
    ASSERT_EQ(report().missedMost.size(), 2u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Copies the rows already there under numbers that aren't known: operations moved up by 4,
    // operation 0, and levels moved up by 65536. Easy is stored as 1, so its copy is 65537, which
    // cut to 16 bits would be 1 again and count as Easy.
    ASSERT_EQ(
        sqlite3_exec(
            db,
            "INSERT INTO answer(time_ms, day, operation, level, left_operand, right_operand, "
            "chosen, answer, elapsed_ms, first_click) SELECT time_ms, day, operation + 4, level, "
            "left_operand, right_operand, chosen, answer, elapsed_ms, first_click FROM answer;"
            "INSERT INTO day_figure SELECT day, operation + 4, level, answers, right_answers, "
            "times, "
            "questions, right_questions FROM day_figure UNION ALL SELECT day, operation, level + "
            "65536, "
            "answers, right_answers, times, questions, right_questions FROM day_figure;"
            "INSERT INTO fact SELECT 0, level, left_operand, right_operand, showings, "
            "misses, recent, box, times FROM fact UNION ALL SELECT operation, level + 65536, "
            "left_operand, right_operand, showings, misses, recent, box, times FROM fact;",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    EXPECT_EQ(summary(report()), known);
}

// A second version's history gains the plan of each answer in place: all of its answers were
// the standard sets'. A plan's answers stay out of the figures by level and have their own.
TEST_F(ProgressAnswersTest, AnswersKeepTheirPlanAndPlansHaveFiguresOfTheirOwn) {
    ask(0, Operation::Multiplication, 7, 8, "56", {"56"});
    writer.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE answer DROP COLUMN plan; PRAGMA user_version=2;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(report().days.size(), 1u) << "shown before its writer converts it";
    const auto exportedPlans = [&] {
        std::vector<std::int32_t> plans;
        // Reads the file on each call, so the same function serves before and after the
        // conversion.
        readAnswers(path, [&](const ExportedAnswer& row) { plans.push_back(row.click.plan); });
        return plans;
    };
    // The file has no `plan` column at this point, and the reader gives the standard plan for its
    // rows.
    EXPECT_EQ(exportedPlans(), std::vector<std::int32_t>{kStandardPlan});

    const auto planClick = [](std::int32_t plan, std::int32_t left, const std::string& chosen,
                              std::int32_t ms, bool first) {
        AnswerClick click{Operation::Multiplication, Level::Easy, left,  7,    chosen,
                          std::to_string(left * 7),  ms,          first, false};
        click.plan = plan;
        return click;
    };
    // The first of these opens a new writer, which adds the column while `db` is still open but
    // has no statement running.
    store(0, planClick(3, 8, "54", 3000, true));
    store(0, planClick(3, 8, "56", 4000, false));
    store(0, planClick(3, 9, "63", 1000, true));
    store(2, planClick(3, 6, "42", 2000, true));
    store(1, planClick(5, 7, "49", 1500, true));
    writer.reset();

    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT plan, level FROM answer ORDER BY rowid", -1, &rows, nullptr),
        SQLITE_OK);
    std::vector<std::pair<int, int>> planAndLevel;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        planAndLevel.emplace_back(sqlite3_column_int(rows, 0), sqlite3_column_int(rows, 1));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    // The old row keeps its level, 1. The clicks of a plan are stored with level 0 although
    // `planClick` passes Easy, which keeps them apart from the level's own figures.
    EXPECT_EQ(planAndLevel,
              (std::vector<std::pair<int, int>>{{0, 1}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {5, 0}}));

    const ProgressReport figures = report();
    // Days 1 and 2 hold only answers of plans, so they make no day figure, and day 0 counts just
    // the one standard question.
    ASSERT_EQ(figures.days.size(), 1u);
    EXPECT_EQ(figures.days[0].questions, 1);
    ASSERT_EQ(figures.plans.size(), 2u);
    const auto figure = [&](std::size_t i) {
        const PlanFigure& f = figures.plans[i];
        return std::make_tuple(f.plan, f.questions, f.rightFirst, f.medianMs, f.firstDay,
                               f.lastDay);
    };
    // Plan 3 has three questions, two right at the first click. The median is of the first clicks,
    // 3000, 1000 and 2000, so 2000; with the retry's 4000 it would be 2500.
    EXPECT_EQ(figure(0), std::make_tuple(3, 3, 2, 2000, "2026-12-01", "2026-12-03"));
    EXPECT_EQ(figure(1), std::make_tuple(5, 1, 1, 1500, "2026-12-02", "2026-12-02"));
    // The export follows the order of storing, not of days: plan 5 comes last though its click is
    // dated a day before the last one of plan 3.
    EXPECT_EQ(exportedPlans(), (std::vector<std::int32_t>{kStandardPlan, 3, 3, 3, 3, 5}))
        << "a plan's answers are exported too";
}

} // namespace
} // namespace tabulon::history
