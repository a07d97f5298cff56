/*
 * Joins a once-a-second timer and the menu item to the session's CheckerTimer. Ticks and clicks go
 * to the checker through guarded(), and the checker answers through the CheckerTimerView methods,
 * which stop the timer, set the menu item or open the notice.
 */
#include "update_check_part.h"

#include "app_session.h"
#include "platform/error_report.h"
#include "update/new_version_form.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

namespace tabulon {

// The checker gets this object as its view while TimerChecker is still null, so it mustn't call
// stopCheckerTimer() before the constructor body has made the timer.
UpdateCheckPart::UpdateCheckPart(QWidget& mainWindow, QAction& updateNotifications,
                                 AppSession& session)
    : QObject(&mainWindow), m_mainWindow(mainWindow), m_item(updateNotifications),
      m_messages(session.mainWindowServices().messages), m_notice(session.updateNotice()),
      m_checker(session.updateChecker(*this)) {
    setObjectName(QStringLiteral("UpdateCheckPart"));
    TimerChecker = new QTimer(this);
    TimerChecker->setObjectName(QStringLiteral("TimerChecker"));
    TimerChecker->setInterval(1000);
    connect(TimerChecker, &QTimer::timeout, this, [this] { TimerCheckerTimer(); });
    // setChecked() emits toggled but not triggered, so the checker's own updates of the item don't
    // come back as clicks.
    connect(&m_item, &QAction::triggered, this, [this] { UpdateNotifications1Click(); });
    TimerChecker->start();
}

void UpdateCheckPart::TimerCheckerTimer() {
    guarded([this] { m_checker.tick(); });
}

void UpdateCheckPart::UpdateNotifications1Click() {
    guarded([this] { m_checker.toggleNotifications(); });
}

void UpdateCheckPart::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

void UpdateCheckPart::stopCheckerTimer() {
    TimerChecker->stop();
}

void UpdateCheckPart::enableUpdateNotifications() {
    m_item.setEnabled(true);
}

void UpdateCheckPart::setUpdateNotificationsChecked(bool checked) {
    m_item.setChecked(checked);
}

void UpdateCheckPart::createUpdateNotice(const std::string& serverVersion,
                                         const std::string& downloadUrl) {
    // Lives as long as the main window; closing it only hides it.
    new TNewVer(m_notice.productName, serverVersion, downloadUrl, m_notice.homeAddress,
                m_notice.shell, m_notice.life, &m_mainWindow);
}

} // namespace tabulon
