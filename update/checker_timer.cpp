/*
 * Drives the update check from the GUI thread: the first tick starts it, later ticks poll the
 * worker's finish flag, and the outcome then goes to the view once.
 */
#include "checker_timer.h"

#include <stdexcept>

namespace tabulon {

CheckerTimer::CheckerTimer(CheckState& state, std::function<void()> startCheck,
                           CheckerTimerView& view)
    : m_state(state), m_startCheck(std::move(startCheck)), m_view(view) {}

void CheckerTimer::tick() {
    if (!m_state.CheckStarted) {
        // Set before the call, so a start that throws isn't tried again on the next tick.
        m_state.CheckStarted = true;
        m_startCheck();
        return;
    }
    if (m_finishSeen || !checkFinished(m_state)) {
        return;
    }
    // Set before the view is called, so a further tick can't announce the result twice.
    m_finishSeen = true;
    m_view.stopCheckerTimer();
    m_view.enableUpdateNotifications();
    if (m_state.ShowUpdateValue == 0) {
        m_checked = false;
        m_view.setUpdateNotificationsChecked(false);
    }
    if (m_state.UpdateAvailable) {
        m_view.createUpdateNotice(m_state.ServerVersion, m_state.DownloadURL);
    }
}

void CheckerTimer::toggleNotifications() {
    if (!m_finishSeen) {
        return;
    }
    m_checked = !m_checked;
    m_view.setUpdateNotificationsChecked(m_checked);
    if (!m_state.UpdateStore) {
        throw std::runtime_error("The update check's store is not open");
    }
    m_state.UpdateStore->write("ShowUpdate", m_checked ? "1" : "0");
}

} // namespace tabulon
