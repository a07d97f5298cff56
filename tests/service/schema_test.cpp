/*
 * Checks that openStore brings a store's schema up to date, refuses one that is too new, and copes
 * with several openings at once. Each test gets a fresh location for its backend, puts it into a
 * starting state with SQL run beside the store, opens it through openStore and reads the version
 * number back the same way. The whole suite runs once for each backend that storeBackends names.
 */
#include "service/store.h"
#include "tests/service/store_backends.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <vector>

namespace tabulon::service {
namespace {

using tabulon::test::TempFolder;

// The version openStore must leave behind; a further schema step needs this number raised with it.
constexpr std::int64_t kLatestVersion = 2;

// A file that can't be opened gives an empty text here, not an error.
std::string fixture(const std::string& backend) {
    std::ifstream in(std::string(TABULON_SERVICE_FIXTURES) + "/schema-v1/" + backend + ".sql");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct VersionSql {
    const char* read;
    const char* setNewer;
};

VersionSql versionSql(const std::string& backend) {
    if (backend == "sqlite") {
        return {"PRAGMA user_version", "PRAGMA user_version = 99"};
    }
    return {"SELECT version FROM schema_version", "UPDATE schema_version SET version = 99"};
}

class SchemaTest : public ::testing::TestWithParam<std::string> {
protected:
    std::string location() { return test::freshStoreLocation(GetParam(), folder.path()); }
    std::int64_t version(const std::string& place) {
        return test::runSql(GetParam(), place, versionSql(GetParam()).read);
    }

    TempFolder folder;
};

TEST_P(SchemaTest, AStoreOfTheFirstVersionIsBroughtUpToDateWithEveryRowKept) {
    const std::string place = location();
    test::runSql(GetParam(), place, fixture(GetParam()));
    // The first round upgrades the fixture and the second opens a store that is already current.
    // Both must see the same rows, release and count, so an upgrade that ran again and changed
    // data would show.
    for (int open = 0; open < 2; ++open) {
        const auto store = openStore(place);
        EXPECT_EQ(version(place), kLatestVersion) << "open " << open;
        const std::vector<FeedbackRow> rows = store->listFeedback(0, 10);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].post.feedback, "Çok güzel");
        EXPECT_EQ(rows[1].post.email, "a@example.org");
        EXPECT_EQ(store->release().version, "3.4");
        EXPECT_EQ(store->checkCount(), 3);
    }
    const auto store = openStore(place);
    const std::vector<FeedbackPost> more = {{1704240000, "192.0.2.3", "a", "3.4", "new", ""}};
    store->addFeedback(more);
    // Id 3 after the two kept rows shows that numbering goes on where the old store stopped.
    EXPECT_EQ(store->listFeedback(0, 10).back().id, 3);
}

TEST_P(SchemaTest, AStoreOfANewerSchemaIsRefusedUntouched) {
    const std::string place = location();
    // The returned store is dropped at the end of the statement, so it is closed before the
    // version is changed underneath it.
    openStore(place);
    test::runSql(GetParam(), place, versionSql(GetParam()).setNewer);
    try {
        openStore(place);
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("schema version 99, newer than this build's"),
                  std::string::npos)
            << error.what();
    }
    // The number is still 99, so the refusal came without the version being set back.
    EXPECT_EQ(version(place), 99);
}

// The steps after the first are no-ops only once: a copy that took them a second time fails.
TEST_P(SchemaTest, CopiesOpeningANewStoreAtOnceTakeEachStepOnce) {
    const std::string place = location();
    constexpr int kCopies = 6;
    // Each thread writes only its own slot and the vector never grows meanwhile, so no lock is
    // needed. The main thread reads the slots after every join.
    std::vector<std::string> failures(kCopies);
    std::vector<std::thread> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        // The index is captured by value because the loop goes on changing it. The error is caught
        // inside the thread, since an exception leaving a thread ends the whole process.
        copies.emplace_back([&, copy] {
            try {
                openStore(place);
            } catch (const StoreError& error) {
                failures[copy] = error.what();
            }
        });
    }
    for (std::thread& copy : copies) {
        copy.join();
    }
    for (const std::string& failure : failures) {
        EXPECT_EQ(failure, "");
    }
    EXPECT_EQ(version(place), kLatestVersion);
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, ::testing::ValuesIn(test::storeBackends()),
                         [](const ::testing::TestParamInfo<std::string>& backend) {
                             return backend.param;
                         });

} // namespace
} // namespace tabulon::service
