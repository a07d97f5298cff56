/*
 * Runs the feedback writer, the check recorder and the release cache against a store behind a
 * gate, which can hold writes back, make them fail and count them. The usual course is to close
 * the gate, wait until a first write has reached it, let more callers pile up behind, then open it
 * and compare each caller's outcome with what was stored. Time of day comes from a clock the tests
 * move by hand, while waits for other threads use real time, bounded by `kBound`. The WritersTest
 * cases use one SQLite file each; WriterOverBackends repeats its case for each backend listed.
 */
#include "service/check_recorder.h"
#include "service/feedback_writer.h"
#include "service/requests.h"
#include "sqlite/sqlite_connection.h"
#include "tests/service/gated_store.h"
#include "tests/service/store_backends.h"
#include "tests/support/temp_folder.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace tabulon::service {
namespace {

using namespace std::chrono_literals;
using Outcome = FeedbackWriter::Outcome;

constexpr auto kBound = 20s;

// Waits, at most kBound, until `condition` holds.
template <typename Condition> bool eventually(Condition condition) {
    // The steady clock is independent of the fixture's `now`, so a test that moves its own clock
    // can't shorten or stretch this wait.
    const auto end = std::chrono::steady_clock::now() + kBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

FeedbackPost postFrom(std::string machine) {
    FeedbackPost post;
    post.machine = std::move(machine);
    post.appName = "BRELLAX - Tabulon";
    post.version = "3.3";
    post.feedback = "Great";
    return post;
}

// Gives each test its own folder, store, clock and error log. The clock functions capture `this`
// and read `now` at each call, so adding to `now` moves time for the writer, the recorder and the
// log together.
class WritersTest : public ::testing::Test {
protected:
    // A `perDay` of 0 sets no limit. The long deadline keeps posts held at the closed gate from
    // being given up while a test is still queueing others.
    FeedbackWriter::Options options(std::int64_t perDay) {
        return FeedbackWriter::Options{perDay, 1000, [this] { return now.load(); }, kBound};
    }
    // Checks keep their own rows for 90 days, measured by `now`; `queued` bounds how many records
    // may wait for the writer.
    CheckRecorder::Options checkOptions(std::chrono::milliseconds interval, std::size_t queued) {
        return CheckRecorder::Options{interval, queued, 90 * 86400, [this] { return now.load(); }};
    }

    // Destruction runs in reverse order of declaration: the store goes before the folder holding
    // its database, and `errors` before the stream and clock it was given.
    tabulon::test::TempFolder folder;
    test::GatedStore store{openStore("sqlite:" + (folder.path() / "s.db").string())};
    // Atomic because the clock functions can be called from a writer's thread while the test moves
    // the time.
    std::atomic<std::int64_t> now{1'800'000'000};
    std::ostringstream logged;
    ErrorLog errors{logged, ErrorLog::Options{10, [this] { return now.load(); }}};
};

TEST_F(WritersTest, PostsThatComeDuringACommitShareTheNextAndReturnOnlyAfterIt) {
    FeedbackWriter writer(store, options(0), errors);
    store.close();
    std::atomic<int> returned{0};
    std::vector<std::thread> posters;
    // Starts as Failed, so a post that never got its answer can't be counted as Stored. The size
    // is fixed before the threads start, as each of them writes to its own element.
    std::vector<Outcome> outcomes(21, Outcome::Failed);
    posters.emplace_back([&] {
        outcomes[0] = writer.submit(postFrom("first"));
        ++returned;
    });
    // The first post must be inside its commit before the others start; otherwise some could join
    // its batch and the sizes 1 and 20 would not be certain.
    ASSERT_TRUE(store.waitForWrites(1, kBound));
    for (int i = 1; i <= 20; ++i) {
        // `i` is copied because the loop changes it while the threads run.
        posters.emplace_back([&, i] {
            outcomes[i] = writer.submit(postFrom("m" + std::to_string(i)));
            ++returned;
        });
    }
    // The first post has left the queue for its batch, so 20 and not 21 are waiting. Opening the
    // gate earlier could split them over several batches.
    ASSERT_TRUE(eventually([&] { return writer.waiting() == 20; }));
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(store.feedbackCount(), 0);

    store.open();
    for (std::thread& poster : posters) {
        poster.join();
    }
    EXPECT_EQ(store.feedbackBatches(), (std::vector<std::size_t>{1, 20}));
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), Outcome::Stored), 21);
    EXPECT_EQ(store.feedbackCount(), 21);
}

TEST_F(WritersTest, AMachinePassingItsDailyLimitIsRefusedUntilADayHasPassed) {
    FeedbackWriter writer(store, options(3), errors);
    for (int i = 0; i < 3; ++i) {
        // With T as the starting time, the three posts are stored at T, T+1h and T+2h, and the
        // loop leaves the clock at T+3h.
        EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Stored);
        now += 3600;
    }
    EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Limited);
    EXPECT_EQ(writer.submit(postFrom("other")), Outcome::Stored);

    // A day after the first post, one place is free again.
    now += 24 * 3600 - 3 * 3600;
    // The clock is now at T+24h exactly, where the post from T no longer counts. Those from T+1h
    // and T+2h remain, so this one is the third and the next is over the limit.
    EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Stored);
    EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Limited);
    // Three posts from "m", one from "other" and one more from "m" a day later; the refused ones
    // left no row.
    EXPECT_EQ(store.feedbackCount(), 5);
}

TEST_F(WritersTest, TheLimitHoldsInsideOneBatch) {
    FeedbackWriter writer(store, options(3), errors);
    store.close();
    std::thread first([&] { writer.submit(postFrom("first")); });
    ASSERT_TRUE(store.waitForWrites(1, kBound));
    std::vector<Outcome> outcomes(5, Outcome::Failed);
    std::vector<std::thread> posters;
    for (int i = 0; i < 5; ++i) {
        posters.emplace_back([&, i] { outcomes[i] = writer.submit(postFrom("m")); });
    }
    ASSERT_TRUE(eventually([&] { return writer.waiting() == 5; }));
    store.open();
    first.join();
    for (std::thread& poster : posters) {
        poster.join();
    }
    // When the batch begins, the store holds no post from "m", so the writer must also count those
    // it has accepted within the batch. Which three get in depends on the order of arrival, hence
    // totals and not single outcomes.
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), Outcome::Stored), 3);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), Outcome::Limited), 2);
    // One query for the batch of "first" and one for the five posts together.
    EXPECT_EQ(store.countQueries(), 2u) << "the counts are asked once a batch";
}

TEST_F(WritersTest, AFailedCommitAnswersFailedAndStoresNothing) {
    FeedbackWriter writer(store, options(0), errors);
    store.failWrites(true);
    EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Failed);
    EXPECT_EQ(store.feedbackCount(), 0);
    // The same writer is used again, to show that a failed commit doesn't stop it from handling
    // later posts.
    store.failWrites(false);
    EXPECT_EQ(writer.submit(postFrom("m")), Outcome::Stored);
}

// A lock another connection holds (an admin's long transaction, a stuck process) makes the writer
// wait in SQLite for up to its busy timeout; a post's caller waits only for its deadline.
TEST_F(WritersTest, APostIsRefusedAtItsDeadlineWhileTheDatabaseIsLocked) {
    FeedbackWriter::Options stuck = options(0);
    stuck.deadline = 50ms;
    FeedbackWriter writer(store, stuck, errors);
    sqlite::Connection locker((folder.path() / "s.db").string(), false, 0ms);
    // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would take none until the first
    // statement that needs it.
    locker.exec("BEGIN EXCLUSIVE");

    auto first = std::async(std::launch::async, [&] { return writer.submit(postFrom("a")); });
    // Puts "a" inside its write before "b" is submitted, so the deadline is tested both for a post
    // being committed and for one still in the queue.
    ASSERT_TRUE(store.waitForWrites(1, kBound));
    auto queued = std::async(std::launch::async, [&] { return writer.submit(postFrom("b")); });
    // Well within the busy timeout: only the deadline can have ended these.
    const bool answered = first.wait_for(5s) == std::future_status::ready &&
                          queued.wait_for(5s) == std::future_status::ready;
    // The lock is released before the assertion: a failing ASSERT leaves the test, and the futures
    // from std::async block in their destructors until their calls return.
    locker.exec("COMMIT");
    ASSERT_TRUE(answered);
    EXPECT_EQ(first.get(), Outcome::Failed);
    EXPECT_EQ(queued.get(), Outcome::Failed);
    // A post refused before its batch began is never stored.
    EXPECT_EQ(writer.waiting(), 0u);

    stuck.deadline = kBound;
    FeedbackWriter patient(store, stuck, errors);
    EXPECT_EQ(patient.submit(postFrom("c")), Outcome::Stored);
}

// Over every backend: a post no store can keep as text is refused on its own, and the rest of its
// batch is stored.
class WriterOverBackends : public ::testing::TestWithParam<std::string> {
protected:
    tabulon::test::TempFolder folder;
    test::GatedStore store{openStore(test::freshStoreLocation(GetParam(), folder.path()))};
    std::ostringstream logged;
    ErrorLog errors{logged, ErrorLog::Options{10, [] { return 1'800'000'000; }}};
};

TEST_P(WriterOverBackends, OneUnstorablePostFailsOnlyItself) {
    FeedbackWriter writer(store, FeedbackWriter::Options{0, 1000, [] { return 1'800'000'000; }},
                          errors);
    store.close();
    auto first = std::async(std::launch::async, [&] { return writer.submit(postFrom("first")); });
    ASSERT_TRUE(store.waitForWrites(1, kBound));
    std::vector<FeedbackPost> posts(6, postFrom("198.51.100.1"));
    // These two bytes can't occur anywhere in UTF-8. Below, 0xC3 opens a two-byte character whose
    // second byte is missing, and the address has a zero byte inside; its length of 15 is given
    // because the literal would otherwise end at that byte.
    posts[1].machine = "\xFF\xFE";
    posts[3].feedback = "cut\xC3";
    posts[4].email = std::string("a\0b@example.org", 15);
    std::vector<std::future<Outcome>> outcomes;
    for (const FeedbackPost& post : posts) {
        outcomes.push_back(std::async(std::launch::async, [&] { return writer.submit(post); }));
    }
    ASSERT_TRUE(eventually([&] { return writer.waiting() == posts.size(); }));
    store.open();

    EXPECT_EQ(first.get(), Outcome::Stored);
    const std::vector<Outcome> expected = {Outcome::Stored,  Outcome::Refused, Outcome::Stored,
                                           Outcome::Refused, Outcome::Refused, Outcome::Stored};
    for (std::size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(outcomes[i].get(), expected[i]) << "post " << i;
    }
    // Of the six queued posts only the three good ones reach the store, still as one batch; with
    // "first" that makes four.
    EXPECT_EQ(store.feedbackBatches(), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(store.feedbackCount(), 4);
}

// The backend's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, WriterOverBackends, ::testing::ValuesIn(test::storeBackends()),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

TEST_F(WritersTest, ChecksAreWrittenInBatchesAndAllWrittenAtTheEnd) {
    {
        // With an interval of an hour and room for 1000, neither time nor a full queue forces a
        // write for 50 records. They are written when the recorder is destroyed at the end of the
        // block.
        CheckRecorder recorder(store, checkOptions(1h, 1000), errors);
        for (int i = 0; i < 50; ++i) {
            recorder.record(CheckRecord{now, "3.3", "guid-" + std::to_string(i)});
        }
        EXPECT_EQ(store.checkCount(), 0);
    }
    EXPECT_EQ(store.checkCount(), 50);
}

TEST_F(WritersTest, ARecordNeverWaitsForTheStore) {
    store.close();
    {
        CheckRecorder recorder(store, checkOptions(1ms, 3), errors);
        recorder.record(CheckRecord{now, "3.3", "a"});
        ASSERT_TRUE(store.waitForWrites(1, kBound));
        // The writer is held at the gate: records queue up to the bound, then are dropped.
        for (int i = 0; i < 5; ++i) {
            recorder.record(CheckRecord{now, "3.3", "b"});
        }
        // "a" is with the writer already, so the queue of 3 takes three of the five "b" records
        // and drops two. Stored in the end are 1 + 3 = 4.
        EXPECT_EQ(recorder.dropped(), 2u);
        // The gate must open before the block ends, because the recorder's destructor still has
        // queued records to write.
        store.open();
    }
    EXPECT_EQ(store.checkCount(), 4);
    EXPECT_NE(logged.str().find("2 update checks dropped, never recorded"), std::string::npos)
        << logged.str();
}

TEST_F(WritersTest, ChecksOlderThanTheirDaysAreFoldedHourly) {
    const std::string location = "sqlite:" + (folder.path() / "s.db").string();
    // Counts the table's own rows, while `checkCount` also includes checks that were folded
    // together.
    const auto rows = [&] {
        return test::runSql("sqlite", location, "SELECT count(*) FROM update_check");
    };
    CheckRecorder recorder(store, checkOptions(1ms, 1000), errors);
    // 100 days back is past the 90 kept. `old` falls exactly on an hour, so `old + 1` lies in the
    // same hour and both fold together, leaving "c" as the only row.
    const std::int64_t old = now - 100 * 86400;
    recorder.record(CheckRecord{old, "3.2", "a"});
    recorder.record(CheckRecord{old + 1, "3.2", "b"});
    recorder.record(CheckRecord{now, "3.3", "c"});
    // All three must be stored before the clock moves, so that the folding that follows finds both
    // old checks.
    ASSERT_TRUE(eventually([&] { return store.checkCount() == 3; }));
    now += 3600;
    EXPECT_TRUE(eventually([&] { return rows() == 1; }));
    EXPECT_EQ(store.checkCount(), 3);
}

TEST_F(WritersTest, TheCheckAnswerFollowsTheStoresRelease) {
    store.setRelease(Release{"3.4", "u", "", "d"});
    const ReleaseCache cache(store, 1ms, errors);
    // No waiting here: the cache must have its answer ready once it is constructed. The later
    // change is found without telling the cache, so that one is polled for.
    EXPECT_EQ(*cache.answer(), checkAnswer(store.release()));

    store.setRelease(Release{"3.5", "u", "Now.", "d"});
    EXPECT_TRUE(eventually([&] { return *cache.answer() == checkAnswer(store.release()); }));
}

} // namespace
} // namespace tabulon::service
