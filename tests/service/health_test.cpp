#include "service/health_probe.h"
#include "tests/service/gated_store.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon::service {
namespace {

using namespace std::chrono_literals;

class HealthTest : public ::testing::Test {
protected:
    tabulon::test::TempFolder folder;
    std::filesystem::path file = folder.path() / "service.db";
    test::GatedStore store{openStore("sqlite:" + file.string())};
};

TEST_F(HealthTest, TheAnswerFollowsWhetherTheSqliteFileIsThere) {
    HealthProbe probe(store, 20s);
    EXPECT_TRUE(probe.storeReachable());

    const std::filesystem::path kept = folder.path() / "kept.db";
    std::filesystem::rename(file, kept);
    EXPECT_FALSE(probe.storeReachable()) << "the file removed";

    std::filesystem::rename(kept, file);
    EXPECT_TRUE(probe.storeReachable()) << "the file back";
}

TEST_F(HealthTest, AStoreThatHangsIsUnhealthyAtTheDeadlineAndAgainOnceItAnswers) {
    HealthProbe probe(store, 50ms);
    store.close();
    EXPECT_FALSE(probe.storeReachable());
    EXPECT_FALSE(probe.storeReachable()) << "asked again while the first probe hangs";
    store.open();
    EXPECT_TRUE(store.waitForWrites(1, 20s));
    HealthProbe patient(store, 20s);
    EXPECT_TRUE(patient.storeReachable());
}

} // namespace
} // namespace tabulon::service
