/*
 * Tests how practice plans and their best scores are kept in settings.ini. PlanStore works through
 * Settings on an IniFile, and the tests compare the file's exact text before and after saving,
 * erasing and scoring.
 */
#include "plans/plan_store.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tabulon::plans {
namespace {

using test::TempFolder;

// Members are built in the order they are declared, and each needs the one before it.
class PlanStoreTest : public ::testing::Test {
protected:
    // The comma expression writes the file before its path reaches IniFile, which therefore opens
    // the prepared text.
    PlanStoreTest()
        : file((folder.write("settings.ini", kBefore), (folder.path() / "settings.ini").string())),
          settings(file, "/opt/tabulon"), store(settings) {}

    // A plan that can be played as it stands; tests spoil or change single fields.
    static Plan named(const std::string& name) {
        Plan plan;
        plan.name = name;
        plan.operations = {Operation::Multiplication};
        plan.tables = {7};
        plan.timeMode = TimeMode::Sprint;
        plan.seconds = 60;
        return plan;
    }

    static constexpr const char* kBefore = "\xEF\xBB\xBF[Interface]\r\nPlay Sounds=Yes\r\n\r\n";
    TempFolder folder;
    IniFile file;
    Settings settings;
    PlanStore store;
};

TEST_F(PlanStoreTest, ReadingPlansOfAFileWithoutAnyWritesNothing) {
    EXPECT_TRUE(store.plans().empty());
    EXPECT_EQ(store.bestScore(1), std::nullopt);
    EXPECT_EQ(folder.read("settings.ini"), kBefore);
}

TEST_F(PlanStoreTest, SavedPlansGoToTheirOwnSectionInOrderUnderIdsNeverReused) {
    const Plan first = store.save(named("sevens"));
    const Plan second = store.save(named("more sevens"));
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(folder.read("settings.ini"),
              std::string(kBefore) +
                  "[Plans]\r\nLast Id=2\r\nList=1,2\r\n"
                  "Plan 1=ops=3;tables=7;left=0-10;right=0-10;below=0;length=10;answer=choices;"
                  "time=sprint:60;show=0;name=sevens\r\n"
                  "Plan 2=ops=3;tables=7;left=0-10;right=0-10;below=0;length=10;answer=choices;"
                  "time=sprint:60;show=0;name=more sevens\r\n\r\n");

    // Erasing the newest plan must not free its id: Last Id stays at 2, so the next plan gets 3.
    store.erase(2);
    const Plan third = store.save(named("third"));
    EXPECT_EQ(third.id, 3);
    std::vector<std::string> names;
    // A second store on the same settings must see the plans too, so they cannot live in the first
    // store alone.
    for (const Plan& plan : PlanStore(settings).plans()) {
        names.push_back(plan.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"sevens", "third"}));
}

TEST_F(PlanStoreTest, APlanThatCannotBePlayedIsRefusedAndNothingIsWritten) {
    Plan plan = named("no tables");
    plan.tables.clear();
    EXPECT_THROW(store.save(plan), std::invalid_argument);
    // Not even Last Id has been written.
    EXPECT_EQ(folder.read("settings.ini"), kBefore);
}

// Only a higher score counts: 12 is accepted once, a tie and 9 are turned down, 14 replaces it.
TEST_F(PlanStoreTest, KeepsTheBestSprintScoreUntilTheSprintChangesLength) {
    Plan plan = store.save(named("sevens"));
    EXPECT_TRUE(store.offerScore(plan.id, 12));
    EXPECT_FALSE(store.offerScore(plan.id, 12));
    EXPECT_FALSE(store.offerScore(plan.id, 9));
    EXPECT_TRUE(store.offerScore(plan.id, 14));
    EXPECT_EQ(store.bestScore(plan.id), 14);

    // Saving under an existing id updates that plan. A new name keeps the score; going from 60 to
    // 120 seconds drops it, since the two are not comparable.
    plan.name = "renamed";
    plan = store.save(plan);
    EXPECT_EQ(store.bestScore(plan.id), 14);
    plan.seconds = 120;
    store.save(plan);
    EXPECT_EQ(store.bestScore(plan.id), std::nullopt);

    // Erasing removes the score along with the plan's own line.
    store.offerScore(plan.id, 3);
    store.erase(plan.id);
    EXPECT_EQ(store.bestScore(plan.id), std::nullopt);
    EXPECT_EQ(file.ReadString("Plans", "Plan 1", "gone"), "gone");
}

} // namespace
} // namespace tabulon::plans
