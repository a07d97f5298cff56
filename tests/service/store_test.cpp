/*
 * Checks what a store promises its callers: text comes back unchanged, ids rise, checks are folded
 * into daily counts, one release is current, and everything outlives a restart. The tests write
 * and read through the Store that openStore returns, and use runSql where the tables themselves
 * matter. They run for each backend in storeBackends, on a new store every time. The last test is
 * for SQLite alone and looks at the errors of a store that can't be opened.
 */
#include "service/store.h"
#include "tests/service/store_backends.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace tabulon::service {
namespace {

using tabulon::test::TempFolder;

// The app name and version are the same for every post, so a test spells out only what it varies.
FeedbackPost postOf(std::int64_t at, std::string machine, std::string message,
                    std::string email = "") {
    return FeedbackPost{at,    std::move(machine), "BRELLAX - Tabulon",
                        "3.3", std::move(message), std::move(email)};
}

// Comparing field by field makes a failure name the field that differs.
void expectSamePost(const FeedbackPost& expected, const FeedbackPost& actual) {
    EXPECT_EQ(expected.receivedAt, actual.receivedAt);
    EXPECT_EQ(expected.machine, actual.machine);
    EXPECT_EQ(expected.appName, actual.appName);
    EXPECT_EQ(expected.version, actual.version);
    EXPECT_EQ(expected.feedback, actual.feedback);
    EXPECT_EQ(expected.email, actual.email);
}

// Every test runs against every backend the build and the environment provide.
class StoreTest : public ::testing::TestWithParam<std::string> {
protected:
    // With PostgreSQL each call makes another, empty store, so a test that opens its store twice
    // or runs SQL on it must keep the first result.
    std::string location() { return test::freshStoreLocation(GetParam(), folder.path()); }

    TempFolder folder;
};

TEST_P(StoreTest, KeepsAnyTextAsPlainTextInOrder) {
    const std::string place = location();
    const auto store = openStore(place);
    // These texts would change if they were pasted into SQL, used as a format string, escaped as
    // HTML, or had their line breaks made uniform. The bare \r and the \r\n must both survive, and
    // so must the four-byte character.
    const std::vector<FeedbackPost> posts = {
        postOf(1000, "127.0.0.1", "I like it!\rGreat", "a.b@example.org"),
        postOf(1001, "::1", "'); DROP TABLE feedback; --"),
        postOf(1002, "127.0.0.2", "Çok güzel \xF0\x9F\x98\x80 \"quoted\"\r\nsecond line"),
        postOf(1003, "127.0.0.2", "<b>bold</b> %s %n \\ \t tab"),
    };
    // Writing one post and then three shows that ids go on rising from one batch to the next.
    store->addFeedback(std::span(posts).first(1));
    store->addFeedback(std::span(posts).subspan(1));

    const std::vector<FeedbackRow> rows = store->listFeedback(0, 100);
    ASSERT_EQ(rows.size(), posts.size());
    for (std::size_t i = 0; i < posts.size(); ++i) {
        expectSamePost(posts[i], rows[i].post);
        if (i > 0) {
            EXPECT_GT(rows[i].id, rows[i - 1].id);
        }
    }
    EXPECT_EQ(store->feedbackCount(), 4);
}

TEST_P(StoreTest, ListsPageByPage) {
    const auto store = openStore(location());
    std::vector<FeedbackPost> posts;
    for (int i = 0; i < 5; ++i) {
        posts.push_back(postOf(2000 + i, "m", "message " + std::to_string(i)));
    }
    store->addFeedback(posts);

    const auto first = store->listFeedback(0, 2);
    ASSERT_EQ(first.size(), 2u);
    // The first argument is the id after which the list goes on, not a count of rows to skip.
    // Passing the last id seen gives the next page, and passing the very last one gives an empty
    // page.
    const auto rest = store->listFeedback(first.back().id, 10);
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest.front().post.feedback, "message 2");
    EXPECT_TRUE(store->listFeedback(rest.back().id, 10).empty());
}

TEST_P(StoreTest, CountsEachMachinesPostsFromATimeInOneGo) {
    const auto store = openStore(location());
    // Names that a list of texts must quote: its separators, its quotes and escapes, and NULL.
    const std::string odd = "a,\"b\"\\{c} NULL";
    const std::vector<FeedbackPost> posts = {postOf(100, "one", "a"), postOf(200, "one", "b"),
                                             postOf(300, "one", "c"), postOf(300, "two", "d"),
                                             postOf(300, odd, "e"),   postOf(300, "NULL", "f")};
    store->addFeedback(posts);

    // "three" has no posts and must be absent from the result, not present with 0. The machine
    // named NULL is ordinary text and must not be taken for a missing value.
    const std::vector<std::string> machines = {"one", "two", "three", odd, "NULL"};
    using Counts = std::map<std::string, std::int64_t>;
    EXPECT_EQ(store->feedbackCountsSince(machines, 0),
              (Counts{{"one", 3}, {"two", 1}, {odd, 1}, {"NULL", 1}}));
    // The time is inclusive: for "one", the post at 200 counts and the one at 100 doesn't, which
    // leaves 2. At 301 nothing is left.
    EXPECT_EQ(store->feedbackCountsSince(machines, 200),
              (Counts{{"one", 2}, {"two", 1}, {odd, 1}, {"NULL", 1}}));
    EXPECT_EQ(store->feedbackCountsSince(machines, 301), Counts{});
    // Asking about no machines gives an empty result, not an error and not every machine.
    EXPECT_EQ(store->feedbackCountsSince(std::span(machines).first(0), 0), Counts{});
}

TEST_P(StoreTest, ChecksOfPastDaysAreFoldedIntoDailyCountsAndStillCounted) {
    const std::string place = location();
    const auto store = openStore(place);
    constexpr std::int64_t day = 86400;
    // Day 10 has two checks from 3.3 and one from 3.2, day 11 has one, and day 12 has two, the
    // first of them exactly at midnight.
    const std::vector<CheckRecord> checks = {
        {10 * day + 5, "3.3", "guid-1"}, {10 * day + 9, "3.3", "guid-2"},
        {10 * day + 9, "3.2", "guid-3"}, {11 * day + 1, "3.3", "guid-1"},
        {12 * day, "3.3", "guid-4"},     {12 * day + 7, "3.4", "guid-5"}};
    store->recordChecks(checks);

    // The bound is taken back to the start of its day. Both checks of day 12, at 0 and 7 seconds,
    // lie before second 100 and still stay as records.
    store->foldChecksBefore(12 * day + 100);
    EXPECT_EQ(store->checkCount(), 6);
    EXPECT_EQ(test::runSql(GetParam(), place, "SELECT count(*) FROM update_check"), 2)
        << "today's records are kept whole";
    // The day number is the time divided by 86400, so guid-1 and guid-2 fall on day 10 and make 2.
    // The check from 3.2 has a count of its own.
    EXPECT_EQ(
        test::runSql(GetParam(), place,
                     "SELECT checks FROM update_check_day WHERE day = 10 AND version = '3.3'"),
        2);
    EXPECT_EQ(test::runSql(GetParam(), place,
                           "SELECT count(*) FROM update_check WHERE machine = 'guid-1'"),
              0)
        << "the folded days name no machine";

    // Folding again, or a day later, adds to the counts and never counts a record twice.
    store->foldChecksBefore(12 * day + 100);
    // This check belongs to day 11, which was folded already with a count of 1. The next fold must
    // add to that count, giving 2, and not replace it or fail on the existing row.
    const std::vector<CheckRecord> late = {{11 * day + 2, "3.3", "guid-6"}};
    store->recordChecks(late);
    // Day 12 is now past as well, so no single records remain, while the total is the earlier 6
    // plus the late one.
    store->foldChecksBefore(13 * day);
    EXPECT_EQ(store->checkCount(), 7);
    EXPECT_EQ(test::runSql(GetParam(), place, "SELECT count(*) FROM update_check"), 0);
    EXPECT_EQ(
        test::runSql(GetParam(), place,
                     "SELECT checks FROM update_check_day WHERE day = 11 AND version = '3.3'"),
        2);
}

TEST_P(StoreTest, PublishesOneReleaseAtATime) {
    const auto store = openStore(location());
    // A store without a release gives an empty one, which checkAnswer turns into an error answer.
    EXPECT_EQ(store->release().version, "");

    store->setRelease(Release{"3.4", "https://www.brellax.example/d/", "", "2026-12-01"});
    // The second release takes the place of the first in every field; the empty notice of 3.4 must
    // not linger.
    store->setRelease(
        Release{"3.5", "https://www.brellax.example/e/", "Update now, please.", "2026-12-16"});

    const Release release = store->release();
    EXPECT_EQ(release.version, "3.5");
    EXPECT_EQ(release.url, "https://www.brellax.example/e/");
    EXPECT_EQ(release.important, "Update now, please.");
    EXPECT_EQ(release.date, "2026-12-16");
}

TEST_P(StoreTest, RestartKeepsEverything) {
    // The location is kept because the store is opened twice. The inner block closes the first
    // store before the second opening, as the end of a process would.
    const std::string place = location();
    {
        const auto store = openStore(place);
        const std::vector<FeedbackPost> posts = {postOf(5, "m", "kept")};
        store->addFeedback(posts);
        store->setRelease(Release{"3.4", "u", "i", "d"});
        // A check without a machine is recorded and counted like any other.
        const std::vector<CheckRecord> checks = {{10, "3.3", "guid-1"}, {11, "3.2", ""}};
        store->recordChecks(checks);
    }
    const auto store = openStore(place);
    const auto rows = store->listFeedback(0, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].post.feedback, "kept");
    EXPECT_EQ(store->release().version, "3.4");
    EXPECT_EQ(store->checkCount(), 2);

    // New rows follow the old ones.
    const std::vector<FeedbackPost> more = {postOf(6, "m", "after")};
    store->addFeedback(more);
    EXPECT_GT(store->listFeedback(0, 10).back().id, rows[0].id);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::ValuesIn(test::storeBackends()),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             // The backend names are plain lower-case letters, so they can serve
                             // as test names unchanged.
                             return backend.param;
                         });

// The service's writers tell a failed store by StoreError alone, naming the file and the cause.
TEST(SqliteStoreFailure, IsAStoreErrorThatNamesTheFile) {
    TempFolder folder;
    // The parent folder is missing too, and opening a store doesn't create it.
    const std::filesystem::path missing = folder.path() / "no folder" / "service.db";
    const std::filesystem::path notADatabase = folder.path() / "notes.txt";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // openStore reads it.
    std::ofstream(notADatabase) << "These are not the pages of a database, and never were.\n";
    // The messages differ because SQLite fails at different moments: a missing folder stops the
    // open itself, while a file with foreign content is noticed only once SQLite reads its header.
    const struct {
        const char* what;
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {"a folder that is not there", missing,
         "SQLite open " + missing.string() + ": unable to open database file"},
        {"a file that is no database", notADatabase, "SQLite: file is not a database"},
    };
    // Any exception other than StoreError leaves the loop and fails the test, so the type is
    // checked along with the exact text.
    for (const auto& c : cases) {
        try {
            openStore("sqlite:" + c.file.string());
            ADD_FAILURE() << c.what << ": opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
}

} // namespace
} // namespace tabulon::service
