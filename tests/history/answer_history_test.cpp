/*
 * Drives a history of arithmetic answers end to end: clicks go in through `record`, are written to
 * an SQLite file by background jobs, and come back as weak facts, first clicks and a progress
 * report. The fixture works on a real file in a temporary folder but supplies the clock and
 * collects the messages, so days, times and error texts can be compared exactly. After recording,
 * a test has to call `settle` before it looks at the file or the errors, since the write may still
 * be queued. Some tests also open the file with SQLite themselves, to count rows, change its
 * version or hold a lock.
 */
#include "history/answer_history.h"
#include "history/progress_loader.h"
#include "platform/thread_tasks.h"
#include "platform/wall_clock.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tabulon::history {
namespace {

using namespace std::chrono_literals;
using test::RecordingMessages;
using test::TempFolder;

class ScriptedWallClock final : public WallClock {
public:
    // Reading the clock doesn't move it: two clicks recorded without touching `next` get the same
    // time and day.
    WallTime now() override { return next; }
    // The day is set apart from the milliseconds and isn't derived from them, so a test can change
    // the day while the time goes up by just one.
    WallTime next{1'765'000'000'000, 20261214};
};

// Keeps the `done` of each job for the test's thread, which plays the GUI thread.
class HandedBackTasks {
public:
    // The returned function holds `this`, so this object has to outlive the ThreadTasks that calls
    // it. It only stores the `done`; nothing runs until the test's thread takes it.
    ThreadTasks::HandBack handBack() {
        return [this](std::function<void()> done) {
            const std::lock_guard lock(m_mutex);
            m_done.push_back(std::move(done));
        };
    }
    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(m_mutex);
        // Moves the whole list out and leaves an empty one, so the caller runs the functions
        // without the lock. A `done` that starts another job can't then block that job's own
        // hand-back.
        return std::exchange(m_done, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_done;
};

// The defaults make the usual case: the first click on a question somewhere inside a set. A retry
// passes `first` as false, and the click that opens a set passes both flags as true.
AnswerClick click(Operation operation, Level level, std::int32_t left, std::int32_t right,
                  std::string chosen, std::string answer, std::int32_t elapsedMs, bool first = true,
                  bool firstOfSet = false) {
    return {operation,         level,     left,  right,     std::move(chosen),
            std::move(answer), elapsedMs, first, firstOfSet};
}

class AnswerHistoryTest : public ::testing::Test {
protected:
    // The members go in reverse order, `history` and `messages` before `tasks`. Waiting here,
    // while all of them still exist, keeps a running job from using one that is already gone.
    ~AnswerHistoryTest() override { tasks.wait(); }

    // Replaces the history by a fresh one on the same file, as a restart of the program would. The
    // wait comes first because the assignment destroys the old history, which a job could still be
    // using. It doesn't run what was handed back: call `settle` before this if that matters.
    void makeHistory(std::chrono::milliseconds busyTimeout) {
        tasks.wait();
        history = std::make_unique<AnswerHistory>(path, clock, tasks, messages, busyTimeout);
    }
    // Waits for the writes, then runs on this thread what they handed back, until nothing more
    // is under way.
    void settle() {
        // One round isn't enough, because a `done` may start a further job. The loop ends only
        // when a wait has left nothing handed back.
        for (;;) {
            tasks.wait();
            const auto handedBack = handed.take();
            if (handedBack.empty()) {
                return;
            }
            for (const auto& done : handedBack) {
                done();
            }
        }
    }
    // Moves the clock on by one millisecond before recording, so each click has its own time: the
    // first click of a test gets 1'765'000'000'001, the second ...002. Tests that compare times
    // count on this.
    void recordOn(std::int32_t day, const AnswerClick& answer) {
        clock.next.localDay = day;
        ++clock.next.unixMs;
        history->record(answer);
    }
    std::int64_t answerRows() const {
        sqlite3* db = nullptr;
        // Opened read-only and without the create flag, so counting neither makes a missing file
        // nor changes an existing one.
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM answer", -1, &query, nullptr);
        sqlite3_step(query);
        const std::int64_t rows = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(db);
        return rows;
    }

    // The order of these members matters: `path` is built from `folder`, `tasks` takes its
    // hand-back from `handed`, and `history` uses the clock, the tasks and the messages. Each must
    // be declared after what it needs.
    TempFolder folder;
    std::string path = historyFilePath(folder.withSeparator());
    ScriptedWallClock clock;
    HandedBackTasks handed;
    ThreadTasks tasks{handed.handBack()};
    RecordingMessages messages;
    std::unique_ptr<AnswerHistory> history =
        std::make_unique<AnswerHistory>(path, clock, tasks, messages);
};

// Index of a fact in the report's grid: 81 cells of multiplication, then 81 of division, row by
// row with both operands from 1 to 9. 7 x 8 is 6 * 9 + 7 = 61; division with 6 and 3 is 81 + 45 +
// 2 = 128. Other operations have no cells, though this function would give them a multiplication
// index.
std::size_t gridCell(Operation operation, std::int32_t left, std::int32_t right) {
    return static_cast<std::size_t>((operation == Operation::Division ? 81 : 0) + (left - 1) * 9 +
                                    (right - 1));
}

TEST_F(AnswerHistoryTest, ClicksComeBackAsDaysFactsAndGrid) {
    recordOn(20261214,
             click(Operation::Multiplication, Level::Easy, 7, 8, "54", "56", 4000, true, true));
    recordOn(20261214,
             click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 6000, false));
    recordOn(20261214, click(Operation::Addition, Level::Easy, 3, 4, "7", "7", 1000));
    recordOn(20261215, click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 2000));
    for (int i = 0; i < 3; ++i) {
        recordOn(20261215, click(Operation::Multiplication, Level::Easy, 2, 3, "6", "6", 1500));
    }
    recordOn(20261215, click(Operation::Division, Level::Easy, 6, 3, "3", "2", 2500));
    settle();
    EXPECT_TRUE(messages.errors.empty());

    // The lifetime counts 41 and 7 and the question choice are handed in and must come out
    // unchanged below; they aren't counted from the eight stored clicks.
    const ProgressReport report = loadProgressReport(path, {41, 7, QuestionChoice::WeakFacts});

    EXPECT_EQ(report.error.english(), "");
    ASSERT_EQ(report.days.size(), 4u);
    const auto day = [&](std::size_t i) {
        const DayFigure& d = report.days[i];
        return std::make_tuple(d.day, d.operation, d.level, d.clicks, d.rightClicks, d.questions,
                               d.rightQuestions, d.medianMs);
    };
    EXPECT_EQ(day(0),
              std::make_tuple("2026-12-14", Operation::Addition, Level::Easy, 1, 1, 1, 1, 1000));
    // Two clicks on one question: one click was right, but the question isn't, as its first click
    // was wrong. The median covers both clicks, (4000 + 6000) / 2 = 5000.
    EXPECT_EQ(day(1), std::make_tuple("2026-12-14", Operation::Multiplication, Level::Easy, 2, 1, 1,
                                      0, 5000));
    // The four times are 1500, 1500, 1500 and 2000, so the median is 1500, where an average would
    // give 1625.
    EXPECT_EQ(day(2), std::make_tuple("2026-12-15", Operation::Multiplication, Level::Easy, 4, 4, 4,
                                      4, 1500));
    EXPECT_EQ(day(3),
              std::make_tuple("2026-12-15", Operation::Division, Level::Easy, 1, 0, 1, 0, 2500));

    // Equal misses: the slower first.
    ASSERT_EQ(report.weakest.size(), 2u);
    // A fact's figures take first clicks only: two showings, one miss, and a median of 4000 and
    // 2000, which is 3000. The retry's 6000 is left out, though the day's median above includes
    // it.
    EXPECT_EQ(std::make_tuple(report.weakest[0].left, report.weakest[0].right,
                              report.weakest[0].showings, report.weakest[0].misses,
                              report.weakest[0].medianMs),
              std::make_tuple(7, 8, 2, 1, 3000));
    EXPECT_EQ(std::make_tuple(report.weakest[1].operation, report.weakest[1].left,
                              report.weakest[1].right, report.weakest[1].medianMs),
              std::make_tuple(Operation::Division, 6, 3, 2500));

    // 2 operations x 9 x 9 operands: the grid has a cell for each fact, also for those never
    // asked, which the 9 x 4 check below covers.
    ASSERT_EQ(report.grid.size(), 162u);
    EXPECT_EQ(report.grid[gridCell(Operation::Multiplication, 7, 8)].state, FactState::Weak);
    EXPECT_EQ(report.grid[gridCell(Operation::Multiplication, 2, 3)].state, FactState::Known);
    EXPECT_EQ(report.grid[gridCell(Operation::Multiplication, 2, 3)].showings, 3);
    EXPECT_EQ(report.grid[gridCell(Operation::Division, 6, 3)].state, FactState::Weak);
    EXPECT_EQ(report.grid[gridCell(Operation::Division, 6, 3)].operation, Operation::Division);
    EXPECT_EQ(std::make_tuple(report.grid[gridCell(Operation::Multiplication, 9, 4)].left,
                              report.grid[gridCell(Operation::Multiplication, 9, 4)].right,
                              report.grid[gridCell(Operation::Multiplication, 9, 4)].state),
              std::make_tuple(9, 4, FactState::Unseen));

    EXPECT_EQ(report.lifetimeRight, 41);
    EXPECT_EQ(report.lifetimeWrong, 7);
    // Only the very first click opened a set, so the set runs on into the next day and both wrong
    // clicks belong to it, in the order they were made.
    ASSERT_EQ(report.lastSetMistakes.size(), 2u);
    const auto mistake = [&](std::size_t i) {
        const Mistake& m = report.lastSetMistakes[i];
        return std::make_tuple(m.operation, m.left, m.right, m.chosen, m.answer);
    };
    EXPECT_EQ(mistake(0), std::make_tuple(Operation::Multiplication, 7, 8, "54", "56"));
    EXPECT_EQ(mistake(1), std::make_tuple(Operation::Division, 6, 3, "3", "2"));
    EXPECT_EQ(report.questionChoice, QuestionChoice::WeakFacts);
    EXPECT_EQ(answerRows(), 8);
}

TEST_F(AnswerHistoryTest, WeakFactsAreTheMissedOrSlowOfTheirOperationAndLevelWithTheirBox) {
    recordOn(20261214, click(Operation::Multiplication, Level::Easy, 7, 8, "54", "56",
                             1000)); // missed: box 1
    recordOn(20261214,
             click(Operation::Multiplication, Level::Easy, 6, 7, "42", "42", 5000)); // slow: box 1
    recordOn(20261214, click(Operation::Multiplication, Level::Easy, 6, 7, "42", "42",
                             1000)); // then good: box 2
    recordOn(20261214, click(Operation::Multiplication, Level::Easy, 2, 2, "4", "4",
                             900)); // good once: not weak
    recordOn(20261214, click(Operation::Multiplication, Level::Medium, 12, 3, "30", "36",
                             900)); // another level
    recordOn(20261214,
             click(Operation::Addition, Level::Easy, 7, 8, "14", "15", 900)); // another operation
    settle();

    std::vector<std::tuple<int, int, int>> weak;
    for (const WeakFact& fact : history->weakFacts(Operation::Multiplication, Level::Easy)) {
        weak.emplace_back(fact.left, fact.right, fact.box);
    }
    // Sorted because the order in which the weak facts come is not what is tested.
    std::sort(weak.begin(), weak.end());
    // 6 x 7 stays weak after its good answer and only moves up to box 2. 2 x 2, good from the
    // start, never becomes weak, and 12 x 3 and 7 + 8 belong to another level or operation.
    EXPECT_EQ(weak, (std::vector<std::tuple<int, int, int>>{{6, 7, 2}, {7, 8, 1}}));
}

// The learner model reads the first click of each showing, oldest first, with when it came,
// whether it was right and how long it took: every click recorded before the read, though it
// was still queued for the disk, and none after it.
TEST_F(AnswerHistoryTest, TheFirstClicksReadAreAllThoseRecordedBeforeByOperationAndLevel) {
    recordOn(20261214, click(Operation::Multiplication, Level::Easy, 7, 8, "54", "56", 2100));
    recordOn(20261214,
             click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 2600, false));
    recordOn(20261214, click(Operation::Multiplication, Level::Medium, 12, 3, "36", "36", 900));
    recordOn(20261214, click(Operation::Addition, Level::Easy, 7, 8, "15", "15", 900));
    recordOn(20261215, click(Operation::Multiplication, Level::Easy, 6, 9, "54", "54", 1300));
    std::optional<PoolClicks> read;
    bool used = false;
    bool done = false;
    history->readFirstClicks(
        [&](std::optional<PoolClicks> pools) {
            read = std::move(pools);
            // Turns true only if the first callback has already run, so the order of the two is
            // checked and not just that both were called. The callbacks write to locals, which is
            // why `settle` must come before the test returns.
            used = true;
        },
        [&] { done = used; });
    // Recorded after the read was asked for but before anything is waited for: it must be stored
    // and yet not show up in `read`.
    recordOn(20261215, click(Operation::Multiplication, Level::Easy, 2, 3, "6", "6", 1000));
    settle();

    ASSERT_TRUE(done) << "`done` follows `use`";
    ASSERT_TRUE(read.has_value());
    using Row = std::tuple<int, int, std::int64_t, bool, int>;
    std::map<std::pair<Operation, Level>, std::vector<Row>> pools;
    for (const auto& [pool, clicks] : *read) {
        for (const FirstClick& c : clicks) {
            pools[pool].emplace_back(c.left, c.right, c.unixMs, c.correct, c.elapsedMs);
        }
    }
    // Times ...002 and ...006 are absent: the first is the retry of 7 x 8, the second the click
    // recorded after the read. The wrong first click of 7 x 8 is kept, with `correct` false.
    EXPECT_EQ(pools,
              (std::map<std::pair<Operation, Level>, std::vector<Row>>{
                  {{Operation::Addition, Level::Easy}, {{7, 8, 1'765'000'000'004, true, 900}}},
                  {{Operation::Multiplication, Level::Easy},
                   {{7, 8, 1'765'000'000'001, false, 2100}, {6, 9, 1'765'000'000'005, true, 1300}}},
                  {{Operation::Multiplication, Level::Medium},
                   {{12, 3, 1'765'000'000'003, true, 900}}}}));
    EXPECT_EQ(answerRows(), 6) << "the clicks after the read are stored too";
}

TEST_F(AnswerHistoryTest, AHistoryNotYetWrittenIsEmpty) {
    EXPECT_TRUE(history->weakFacts(Operation::Multiplication, Level::Easy).empty());
    std::optional<PoolClicks> read;
    history->readFirstClicks([&](std::optional<PoolClicks> pools) { read = std::move(pools); }, {});
    settle();
    // No file yet gives a value holding an empty map. An empty optional is kept for a history that
    // can't be read, as the test with a broken file expects.
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->empty());
    const ProgressReport report = loadProgressReport(path, {});
    EXPECT_EQ(report.error.english(), "");
    EXPECT_TRUE(report.days.empty());
    EXPECT_TRUE(report.weakest.empty());
    EXPECT_EQ(report.grid.size(), 162u);
}

TEST_F(AnswerHistoryTest, ClicksAreStoredInTheOrderOfTheirClicks) {
    for (int i = 0; i < 200; ++i) {
        // The elapsed time carries the number of the click, so the stored order can be compared
        // with the order of recording. The size check further down catches lost clicks, which a
        // sorted list alone would not.
        recordOn(20261214, click(Operation::Addition, Level::Easy, 1 + i % 9, 2, "x", "y", i));
    }
    settle();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT elapsed_ms, chosen FROM answer ORDER BY rowid", -1, &query,
                       nullptr);
    std::vector<std::int64_t> order;
    while (sqlite3_step(query) == SQLITE_ROW) {
        order.push_back(sqlite3_column_int64(query, 0));
        // A caption that is no number keeps its text.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 1))), "x");
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(AnswerHistoryTest, AFileThatIsNoDatabaseIsReportedOnceAndLeftAsItWas) {
    const std::string garbage(4096, 'g');
    // This has to be the name that `historyFilePath` gives, or the history would start a good file
    // beside it and report nothing.
    folder.write("history.sqlite", garbage);

    history->record(click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 900));
    settle();
    history->record(click(Operation::Multiplication, Level::Easy, 7, 9, "63", "63", 900));
    settle();

    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0],
              "The practice history \"" + path + "\" could not be saved: file is not a database.");
    EXPECT_EQ(folder.read("history.sqlite"), garbage);
    EXPECT_TRUE(history->weakFacts(Operation::Multiplication, Level::Easy).empty());
    bool unread = false;
    // An unreadable file hands over an empty optional, so the caller can tell it from a history
    // without clicks.
    history->readFirstClicks([&](std::optional<PoolClicks> pools) { unread = !pools; }, {});
    settle();
    EXPECT_TRUE(unread);

    const ProgressReport report = loadProgressReport(path, {3, 4, QuestionChoice::Levels});
    EXPECT_EQ(report.error.english(),
              "The practice history \"" + path + "\" could not be read: file is not a database");
    EXPECT_TRUE(report.days.empty());
    EXPECT_EQ(report.grid.size(), 162u);
    // The figures that don't come from the file survive the failed read.
    EXPECT_EQ(report.lifetimeWrong, 4);
}

#ifndef _WIN32
// SQLite takes a link to /dev/zero for an empty database and "stores" into it, and fails on a
// FIFO with a disk error: neither is a history. Both are reported and left where they are.
TEST_F(AnswerHistoryTest, OnlyARegularFileIsAHistory) {
    const std::string fifo = folder.withSeparator() + "fifo.sqlite";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.withSeparator() + "zero.sqlite";
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const std::string& odd : {fifo, zero}) {
        // Each round has its own history and starts with no errors, so the single error expected
        // below belongs to this file alone.
        messages.errors.clear();
        AnswerHistory oddHistory(odd, clock, tasks, messages);
        oddHistory.record(click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 900));
        // Must come before `oddHistory` goes out of scope at the end of the round, while its write
        // can still be under way.
        settle();
        ASSERT_EQ(messages.errors.size(), 1u) << odd;
        EXPECT_EQ(messages.errors[0],
                  "The practice history \"" + odd + "\" could not be saved: not a regular file.");
        EXPECT_EQ(loadProgressReport(odd, {0, 0, QuestionChoice::Levels}).error.english(),
                  "The practice history \"" + odd + "\" could not be read: not a regular file");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(std::filesystem::read_symlink(zero), "/dev/zero");
}
#endif

TEST_F(AnswerHistoryTest, AHistoryOfANewerProgramIsLeftAlone) {
    history->record(click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 900));
    settle();
    sqlite3* newer = nullptr;
    sqlite3_open(path.c_str(), &newer);
    // Only the version number is changed and the tables stay readable, so it must be the number
    // alone that makes both the writer and the reader refuse the file.
    sqlite3_exec(newer, "PRAGMA user_version=4", nullptr, nullptr, nullptr);
    sqlite3_close(newer);

    makeHistory(AnswerHistory::kWriteBusyTimeout);
    history->record(click(Operation::Multiplication, Level::Easy, 7, 9, "63", "63", 900));
    settle();

    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("written by a newer version"), std::string::npos);
    EXPECT_NE(loadProgressReport(path, {}).error.english().find("written by a newer version"),
              std::string::npos);
    // The click refused by the new history was not added; the one stored earlier is still there.
    EXPECT_EQ(answerRows(), 1);
}

TEST_F(AnswerHistoryTest, ALockHeldByAnotherProgramLosesTheClickButNothingStoredBefore) {
    // A short timeout, as the write below is meant to run into the lock and would otherwise hold
    // the test up for the whole default wait.
    makeHistory(50ms);
    history->record(click(Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 900));
    settle();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In SQLite this shuts out readers as well, unless the database is in WAL mode. The report
    // read below under the lock therefore depends on how the history keeps its journal.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    history->record(click(Operation::Multiplication, Level::Easy, 7, 9, "63", "63", 900));
    settle();
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0],
              "The practice history \"" + path + "\" could not be saved: database is locked.");
    // Reading goes on while another holds the lock.
    EXPECT_EQ(loadProgressReport(path, {}).days.at(0).clicks, 1);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    history->record(click(Operation::Multiplication, Level::Easy, 7, 7, "49", "49", 900));
    settle();
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(loadProgressReport(path, {}).days.at(0).clicks, 2);
    // Three clicks were recorded and two are stored: the one that met the lock is dropped, not
    // tried again once the lock is gone.
    EXPECT_EQ(answerRows(), 2);
}

} // namespace
} // namespace tabulon::history
