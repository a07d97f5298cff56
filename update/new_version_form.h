#pragma once

#include "ui/window_drag.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QTimer;

namespace tabulon {

class NoticeLife;
class ShellOpener;

// The update notice: a borderless strip at the top right of the screen, above other windows,
// that names the new version and opens its download page. It opens and closes with a short
// animation, can be dragged, closes itself after about eleven seconds, never takes the
// keyboard focus and has no taskbar button. Closing only hides it.
class TNewVer final : public QWidget {
    Q_OBJECT

public:
    // `homeAddress` is opened when `downloadUrl` is not a web address. `life` counts the ticks
    // of TimerClose from the notice's creation. `owner`, the main window, keeps the focus and the
    // taskbar button; the notice lives as long as it does.
    TNewVer(const std::string& productName, const std::string& serverVersion,
            const std::string& downloadUrl, const std::string& homeAddress, ShellOpener& shell,
            NoticeLife& life, QWidget* owner = nullptr);

    // 1 ms after creation: animates the notice open and, while the program is the active one,
    // gives the focus back to the owner.
    void TimerStartTimer();
    // Every second: counts the notice's life down and, at 0, animates it shut toward its centre
    // wherever it stands.
    void TimerCloseTimer();
    // Every 100 ms, shown or hidden: the link takes the highlight colour while the pointer is
    // over it.
    void TimerLinkTimer();
    void Label2Click();
    void Button1Click();

    // Dragging: any button but the right one starts it, any release ends it.
    void FormMouseDown(Qt::MouseButton button, const QPoint& globalPosition);
    void FormMouseMove(const QPoint& globalPosition);
    void FormMouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const std::string& productName, const std::string& serverVersion);
    void createControls();
    void animate(const QRect& to, std::function<void()> then);

    ShellOpener& m_shell;
    NoticeLife& m_life;
    QPointer<QWidget> m_owner;
    std::string m_downloadUrl;
    std::string m_homeAddress;
    QRect m_openGeometry;
    QPropertyAnimation* m_animation = nullptr;
    std::function<void()> m_afterAnimation;

    WindowDrag m_drag{*this};

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* TimerStart = nullptr;
    QTimer* TimerClose = nullptr;
    QTimer* TimerLink = nullptr;
};

} // namespace tabulon
