/*
 * Shows a small frameless notice in the top right corner of the primary screen, which grows out of
 * a point, can be dragged and shrinks away when its time is up. The constructor builds the
 * controls, fills and places them, and then starts three timers: one shows the window once the
 * event loop runs, one counts its life and one colours the link. An event filter on the form and
 * its parts routes the mouse to the drag or to the link. Both opening and timed closing go through
 * animate().
 */
#include "new_version_form.h"

#include "language/qt_translations.h"
#include "platform/shell_opener.h"
#include "ui/accessible_factory.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"
#include "ui/window_accessible.h"
#include "update_notice.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace tabulon {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 68;
constexpr int kScreenMargin = 5;
constexpr int kAnimationMs = 100;

// The parent both owns the timer and is the context of the connection, so onTick can't run after
// the parent is destroyed.
QTimer* runningTimer(QObject* parent, const char* name, int intervalMs,
                     const std::function<void()>& onTick) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, parent, onTick);
    timer->start();
    return timer;
}

bool isMouseEvent(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove ||
           event->type() == QEvent::MouseButtonRelease;
}

// A rectangle of one pixel: the opening animation starts from it and the closing one ends in it.
QRect centrePoint(const QRect& around) {
    return QRect(around.center(), QSize(1, 1));
}

} // namespace

TNewVer::TNewVer(const std::string& productName, const std::string& serverVersion,
                 const std::string& downloadUrl, const std::string& homeAddress, ShellOpener& shell,
                 NoticeLife& life, QWidget* owner)
    // A tool window of its owner gets no taskbar button of its own.
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus),
      m_shell(shell), m_life(life), m_owner(owner), m_downloadUrl(downloadUrl),
      m_homeAddress(homeAddress) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    installAccessibleFactory<TNewVer, WindowAccessible>();
    createControls();
    // Needs the controls made just above, as it fills the labels and resizes the panels.
    FormCreate(productName, serverVersion);
    m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->setDuration(kAnimationMs);
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        if (m_afterAnimation) {
            // Empties the member before the call, so the callback may start another animation with
            // a follow-up of its own without having it wiped out afterwards.
            std::exchange(m_afterAnimation, nullptr)();
        }
    });
    TimerStart = runningTimer(this, "TimerStart", 1, [this] { TimerStartTimer(); });
    TimerClose = runningTimer(this, "TimerClose", 1000, [this] { TimerCloseTimer(); });
    TimerLink = runningTimer(this, "TimerLink", 100, [this] { TimerLinkTimer(); });
}

void TNewVer::createControls() {
    setObjectName(QStringLiteral("NewVer"));
    setAccessibleName(tr("Update notice"));
    setFont(designFont(11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, kWidth, kHeight);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 4, 60, 60);
    Image1->setAlignment(Qt::AlignCenter);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(67, 1, 230, 66);

    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(3, 3, 224, 16);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(designFont(13, true));

    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(0, 22, 230, 44);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setCursor(Qt::PointingHandCursor);
    QFont linkFont = designFont(13);
    linkFont.setUnderline(true);
    Label2->setFont(linkFont);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The left edge is 320 - 1 - 22 = 297, which is also where Panel2 ends (67 + 230); the last
    // pixel is left to the raised frame.
    Panel3->setGeometry(kWidth - 1 - 22, 1, 22, 66);

    Button1 = new QPushButton(Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(tr("Close"));
    Button1->setGeometry(0, 0, 22, 22);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setIcon(QIcon(QStringLiteral(":/icons/close.svg")));
    Button1->setIconSize(QSize(16, 16));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // The form, Panel1, Image1, Label1 and Panel3 drag the notice; Panel2 and Label2 keep
    // their mouse events from reaching the panel beneath.
    QObject* const mouseTargets[] = {this, Panel1, Image1, Label1, Panel3, Panel2, Label2};
    // Button1 is left out, so its clicks reach it as usual and never start a drag.
    for (QObject* target : mouseTargets) {
        target->installEventFilter(this);
    }
}

void TNewVer::FormCreate(const std::string& productName, const std::string& serverVersion) {
    const QIcon icon = m_owner ? m_owner->windowIcon() : QApplication::windowIcon();
    Image1->setPixmap(icon.pixmap(48, 48));
    Image1->setAccessibleName(QString::fromStdString(productName));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen 1920 wide at the origin this gives x = 1920 - 320 - 5 = 1595 and y = 5, before
    // keptInside fits the rectangle to the screen.
    m_openGeometry = keptInside(QRect(screen.x() + screen.width() - kWidth - kScreenMargin,
                                      screen.y() + kScreenMargin, kWidth, kHeight),
                                screen);
    setGeometry(m_openGeometry);
    // A screen narrower than the notice takes the room from the texts, never the close button.
    Panel1->resize(m_openGeometry.size());
    Panel3->move(m_openGeometry.width() - 1 - Panel3->width(), Panel3->y());
    // With an open width of 300, Panel3 moves to 300 - 1 - 22 = 277 and Panel2 gets 277 - 67 =
    // 210. The max keeps the width from going negative on a very narrow screen.
    Panel2->resize(std::max(0, Panel3->x() - Panel2->x()), Panel2->height());

    // Both texts may carry what the service sent: never let it become markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(tr("UPDATE AVAILABLE"));
    Label1->setAccessibleName(Label1->text());
    Label2->setTextFormat(Qt::PlainText);
    Label2->setText(QString::fromStdString(
        noticeLinkText(productName, serverVersion, logicText(kNoticeLinkPattern).toStdString())));
    Label2->setAccessibleName(Label2->text());
}

// Moves the window from wherever it is now to `to`, then runs `then` if there is one. Stopping an
// animation halfway doesn't emit finished, so the follow-up of an interrupted one is dropped, not
// run early.
void TNewVer::animate(const QRect& to, std::function<void()> then) {
    m_animation->stop();
    m_afterAnimation = std::move(then);
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(to);
    m_animation->start();
}

void TNewVer::TimerStartTimer() {
    // The timer repeats by default; stopping it makes the opening happen once.
    TimerStart->stop();
    // The check may end long after start, with the user in another program by then: taking
    // the focus would pull ours forward. Under a modal window the main window can't take it.
    const bool ownerMayTakeFocus = m_owner && QApplication::activeWindow() != nullptr &&
                                   QApplication::activeModalWidget() == nullptr;
    // Set before show(), or the notice would flash at full size before it starts to grow.
    setGeometry(centrePoint(m_openGeometry));
    show();
    animate(m_openGeometry, nullptr);
    // The decision was taken before show(), so the notice's own appearance can't influence it.
    if (ownerMayTakeFocus) {
        m_owner->activateWindow();
    }
}

void TNewVer::TimerCloseTimer() {
    if (!m_life.tick()) {
        return;
    }
    // Without this the next tick could start the closing animation again.
    TimerClose->stop();
    // The user may have dragged the notice away from where it opened.
    animate(centrePoint(geometry()), [this] { close(); });
}

// Polls the cursor ten times a second instead of relying on enter and leave events, and recolours
// the link to match.
void TNewVer::TimerLinkTimer() {
    const bool pointed = Label2->rect().contains(Label2->mapFromGlobal(QCursor::pos()));
    setTextColour(Label2, palette().color(pointed ? QPalette::Highlight : QPalette::WindowText));
}

void TNewVer::Label2Click() {
    m_shell.open(noticeLinkAddress(m_downloadUrl, m_homeAddress));
    close();
}

void TNewVer::Button1Click() {
    close();
}

// The drag works in global coordinates, because positions relative to the window would shift as
// the window itself moves.
void TNewVer::FormMouseDown(Qt::MouseButton button, const QPoint& globalPosition) {
    m_drag.press(button, globalPosition);
}

void TNewVer::FormMouseMove(const QPoint& globalPosition) {
    m_drag.move(globalPosition);
}

void TNewVer::FormMouseUp() {
    m_drag.release();
}

// Handles the mouse for the widgets listed in createControls. Other kinds of event go on to
// QWidget, so painting, resizing and the rest work as usual.
bool TNewVer::eventFilter(QObject* watched, QEvent* event) {
    if (!isMouseEvent(event)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == Label2) {
        // The link only reacts to a click.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
            Label2->rect().contains(mouse->position().toPoint())) {
            // Qt sends the release to the widget that took the press, even when the pointer has
            // left it. The rectangle test thus lets the user back out by releasing outside the
            // link.
            Label2Click();
        }
        return true;
    }
    if (watched == Panel2) {
        return true;
    }
    const QPoint globalPosition = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        FormMouseDown(mouse->button(), globalPosition);
    } else if (event->type() == QEvent::MouseMove) {
        FormMouseMove(globalPosition);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        FormMouseUp();
    }
    // Stops the event here. If it went on to a parent, which has the same filter, one movement
    // would be handled twice. A double click is swallowed too, without starting a drag.
    return true;
}

} // namespace tabulon
