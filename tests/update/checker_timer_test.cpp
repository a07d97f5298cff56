/*
 * Steps CheckerTimer by hand, without a worker or an event loop. A rig joins the timer to a
 * CheckState, an in-memory registry and a view that records what it is told. The first tick marks
 * the check as started and calls the start function, finish() fills the state as a completed check
 * would, and the next tick passes the result to the view. Toggling the menu item takes effect only
 * after that.
 */
#include "check_fakes.h"
#include "update/checker_timer.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

class RecordingTimerView final : public CheckerTimerView {
public:
    void stopCheckerTimer() override { timerStopped = true; }
    void enableUpdateNotifications() override { itemEnabled = true; }
    void setUpdateNotificationsChecked(bool checked) override { itemChecked = checked; }
    void createUpdateNotice(const std::string& serverVersion,
                            const std::string& downloadUrl) override {
        notices.push_back(serverVersion + " " + downloadUrl);
    }

    bool timerStopped = false;
    bool itemEnabled = false;
    // Starts checked, so an item that was unchecked can be told from one that was never touched.
    bool itemChecked = true;
    std::vector<std::string> notices;
};

struct TimerRig {
    CheckState state;
    test::MemoryRegistry registry;
    RecordingTimerView view;
    int starts = 0;
    CheckerTimer timer{state, [this] { ++starts; }, view};

    // What the worker leaves behind when it finishes.
    void finish(std::int32_t showUpdate, bool available) {
        state.ShowUpdateValue = showUpdate;
        state.UpdateAvailable = available;
        state.ServerVersion = "3.4";
        state.DownloadURL = "https://x/";
        state.UpdateStore = registry.open();
        // Stored last, since the timer takes the fields above as complete once this flag is set.
        state.CheckFinished.store(true);
    }
};

TEST(CheckerTimer, TheFirstTickStartsTheCheckAndLaterOnesWaitForIt) {
    TimerRig rig;
    rig.timer.tick();
    EXPECT_TRUE(rig.state.CheckStarted);
    EXPECT_EQ(rig.starts, 1);
    rig.timer.tick();
    rig.timer.tick();
    EXPECT_EQ(rig.starts, 1);
    EXPECT_FALSE(rig.view.timerStopped);
    EXPECT_FALSE(rig.view.itemEnabled);
    EXPECT_TRUE(rig.view.notices.empty());
}

TEST(CheckerTimer, TheFirstTickAfterTheCheckFinishedActsOnceOnItsResult) {
    const struct {
        std::int32_t showUpdate;
        bool available;
        bool checked;
        bool notice;
    } cases[] = {
        {1, true, true, true},
        {1, false, true, false},
        {0, false, false, false},
        {2, false, true, false},
    };
    for (const auto& c : cases) {
        TimerRig rig;
        rig.timer.tick();
        rig.finish(c.showUpdate, c.available);
        rig.timer.tick();
        // If the result were acted on again, this tick would add a second notice.
        rig.timer.tick();
        EXPECT_TRUE(rig.view.timerStopped);
        EXPECT_TRUE(rig.view.itemEnabled);
        EXPECT_EQ(rig.view.itemChecked, c.checked) << "ShowUpdate " << c.showUpdate;
        EXPECT_EQ(rig.view.notices, c.notice ? std::vector<std::string>{"3.4 https://x/"}
                                             : std::vector<std::string>{})
            << "ShowUpdate " << c.showUpdate;
        EXPECT_EQ(rig.starts, 1);
    }
}

TEST(CheckerTimer, TheMenuItemTogglesShowUpdateOnlyOnceTheCheckHasFinished) {
    TimerRig rig;
    rig.timer.tick();
    rig.timer.toggleNotifications();
    EXPECT_TRUE(rig.view.itemChecked);

    rig.finish(1, false);
    rig.timer.tick();
    rig.timer.toggleNotifications();
    EXPECT_FALSE(rig.view.itemChecked);
    EXPECT_EQ(rig.registry.value("ShowUpdate"), "0");
    rig.timer.toggleNotifications();
    EXPECT_TRUE(rig.view.itemChecked);
    EXPECT_EQ(rig.registry.value("ShowUpdate"), "1");
}

TEST(CheckerTimer, AMenuThatTogglesTheItemItselfStillStoresWhatTheItemShows) {
    TimerRig rig;
    rig.timer.tick();
    rig.finish(0, false);
    rig.timer.tick();
    // The state starts at 0 with the item unchecked. In the first round the flip checks the item,
    // and the toggle must store 1 and leave it checked. Negating what the view shows would give 0
    // instead.
    for (const char* stored : {"1", "0", "1"}) {
        // Qt flips a checkable item before it reports the click.
        rig.view.itemChecked = !rig.view.itemChecked;
        rig.timer.toggleNotifications();
        EXPECT_EQ(rig.registry.value("ShowUpdate"), stored);
        EXPECT_EQ(rig.view.itemChecked, std::string(stored) == "1");
    }
}

TEST(CheckerTimer, AFailedWriteLeavesTheCheckMarkChangedAndTheValueAsItWas) {
    TimerRig rig;
    rig.timer.tick();
    rig.finish(1, false);
    rig.timer.tick();
    // finish() sets the value in the state but not in the registry, so it is planted here for the
    // comparison at the end.
    rig.registry.values["ShowUpdate"] = "1";
    rig.registry.unwritable.insert("ShowUpdate");
    // The check mark changes before the write is tried, so the exception leaves the item unchecked
    // while the registry still holds 1.
    EXPECT_THROW(rig.timer.toggleNotifications(), std::runtime_error);
    EXPECT_FALSE(rig.view.itemChecked);
    EXPECT_EQ(rig.registry.value("ShowUpdate"), "1");
}

} // namespace
} // namespace tabulon
