#pragma once

#include "check_state.h"

#include <functional>
#include <string>

namespace tabulon {

// What the main window shows of the update check: its 1 s timer, the "Update Notifications"
// menu item and the update notice.
class CheckerTimerView {
public:
    virtual ~CheckerTimerView() = default;
    // Stops TimerChecker for the rest of the run.
    virtual void stopCheckerTimer() = 0;
    virtual void enableUpdateNotifications() = 0;
    // The item's check mark. The logic keeps the state, so a menu that toggles a checkable
    // item by itself (as Qt's does) only sets it once more to the same value.
    virtual void setUpdateNotificationsChecked(bool checked) = 0;
    // Creates the notice, which then shows itself.
    virtual void createUpdateNotice(const std::string& serverVersion,
                                    const std::string& downloadUrl) = 0;
};

// The main window's side of the update check, on the GUI thread: TimerChecker's ticks and the
// "Update Notifications" item.
class CheckerTimer {
public:
    // `startCheck` starts the worker (TChecker) over the same state.
    CheckerTimer(CheckState& state, std::function<void()> startCheck, CheckerTimerView& view);

    // One tick of TimerChecker. The first starts the check; later ticks wait for it to finish,
    // and the first that sees it finished stops the timer, enables the item (unchecked when
    // "ShowUpdate" was 0) and creates the notice when an update is available.
    void tick();

    // Switches notifications off or on for later runs: toggles the item and writes
    // "ShowUpdate" (1 checked, 0 unchecked). The check mark changes first: a failed write throws
    // and leaves it changed. Does nothing before the check has finished, while the item is
    // still disabled.
    void toggleNotifications();

private:
    CheckState& m_state;
    std::function<void()> m_startCheck;
    CheckerTimerView& m_view;
    bool m_finishSeen = false;
    // The item starts checked.
    bool m_checked = true;
};

} // namespace tabulon
