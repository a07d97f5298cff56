#pragma once

#include "update/checker_timer.h"
#include "update/update_notice.h"

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QTimer;
class QWidget;

namespace tabulon {

class AppSession;
class Messages;

// The main window's part of the update check: TimerChecker, the "Update Notifications" item of
// its menu and the update notice. A child of the main window, which it lives as long as.
class UpdateCheckPart final : public QObject, private CheckerTimerView {
public:
    // Starts TimerChecker. `session` has its update check enabled.
    UpdateCheckPart(QWidget& mainWindow, QAction& updateNotifications, AppSession& session);

    void TimerCheckerTimer();
    void UpdateNotifications1Click();

    QTimer* TimerChecker = nullptr;

private:
    // CheckerTimerView
    void stopCheckerTimer() override;
    void enableUpdateNotifications() override;
    void setUpdateNotificationsChecked(bool checked) override;
    void createUpdateNotice(const std::string& serverVersion,
                            const std::string& downloadUrl) override;

    void guarded(const std::function<void()>& action);

    QWidget& m_mainWindow;
    QAction& m_item;
    Messages& m_messages;
    NoticeServices m_notice;
    CheckerTimer& m_checker;
};

} // namespace tabulon
