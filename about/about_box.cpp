/*
 * Runs a fixed-size dialog that paints an animation behind its controls, can be dragged by its
 * background or pictures, and hides a picture behind a sliding panel. The constructor creates the
 * controls, then the menu, then fills both with text and pictures, and starts the animation. Mouse
 * input arrives either at the dialog's own handlers or through the event filter on child controls,
 * and both lead to the same drag methods. Painting, resizing and pixel ratio changes go to the
 * canvas, which also owns the animation timer. A second timer moves the panel, and while it runs
 * further double-clicks on the pictures change nothing.
 */
#include "about/about_box.h"

#include "about/button_menu_memory.h"
#include "about/hidden_picture.h"
#include "platform/error_report.h"
#include "ui/picture.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tabulon {

namespace {

// Only the interval the timer is created with; each slide starts it with one worked out from the
// DPI values.
constexpr int kEggIntervalMs = 5;
const QColor kLime(0x00, 0xFF, 0x00);

// Combines the logical DPI with the pixel ratio, so 96 at a ratio of 1.5 gives 144. Without a
// screen, 96 stands in for the logical value.
int screenDpi(const QScreen* screen, qreal pixelRatio) {
    const qreal logical = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return qRound(logical * pixelRatio);
}

void setButtonTextColour(QPushButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}

} // namespace

// The order of the three calls matters: FormCreate writes into labels made by setUpControls and
// actions made by createMenu. Each move takes a different member of `parts`, so no initialiser
// reads one that is already emptied.
TAboutBox::TAboutBox(AboutParts parts, QIcon programIcon, QWidget* parent)
    : QDialog(parent), m_links(std::move(parts.links)), m_menuMemory(parts.menuMemory),
      m_messages(parts.messages), m_productName(std::move(parts.productName)),
      m_versionText(std::move(parts.versionText)), m_programIcon(std::move(programIcon)),
      m_canvas(*this, std::move(parts.matrix), designFont(12)) {
    setUpControls();
    createMenu();
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setUpControls() {
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The design font has pixel heights, which a form file can't give.
    setFont(designFont(11));
    // The animation paints every pixel of the background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitOnScreen(*this);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    PanelEgg->setPalette(black);
    PanelEgg->hide();
    Panel1->setPalette(black);
    Label2->setFont(designFont(16));
    setTextColour(Label2, Qt::white);
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setFont(designFont(16));
        setButtonTextColour(button, Qt::white);
    }
    QFont linkFont = designFont(13);
    linkFont.setUnderline(true);
    Label5->setFont(linkFont);
    setTextColour(Label5, kLime);
    // Mouse events these two leave unhandled stop here instead of reaching the dialog, so pressing
    // the line or the link does not begin a window drag.
    for (QWidget* control : std::initializer_list<QWidget*>{Bevel1, Label5}) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutBox::close);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { ShowButtonMenu(BitBtn2, PopupMenu1); });

    // A press on one of these pictures or labels should drag the window as the bare background
    // does, so the filter sees their events first. Label5 is listed for its link handling instead.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Panel1, Image2, VirtualImage1, Label2, ImageEgg, Label5}) {
        control->installEventFilter(this);
    }

    // Borrowed from the canvas, which owns it; only TimerEgg is created here, as a child of the
    // dialog.
    tmTimer = m_canvas.timer();
    TimerEgg = new QTimer(this);
    TimerEgg->setObjectName(QStringLiteral("TimerEgg"));
    TimerEgg->setInterval(kEggIntervalMs);
    connect(TimerEgg, &QTimer::timeout, this, [this] { TimerEggTimer(); });
}

// The actions start without text, and FormCreate gives them their captions. Their handlers go
// through guarded().
void TAboutBox::createMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(QCoreApplication::translate("TAboutBox", "Info"));
    Credits1 = PopupMenu1->addAction(QString());
    Credits1->setObjectName(QStringLiteral("Credits1"));
    Howtouninstall1 = PopupMenu1->addAction(QString());
    Howtouninstall1->setObjectName(QStringLiteral("Howtouninstall1"));
    LicensePrivacyPolicy1 = PopupMenu1->addAction(QString());
    LicensePrivacyPolicy1->setObjectName(QStringLiteral("LicensePrivacyPolicy1"));
    connect(Credits1, &QAction::triggered, this,
            [this] { guarded([this] { m_links.openCredits(); }); });
    connect(Howtouninstall1, &QAction::triggered, this,
            [this] { guarded([this] { m_links.openUninstallHelp(); }); });
    connect(LicensePrivacyPolicy1, &QAction::triggered, this,
            [this] { guarded([this] { m_links.openLicence(); }); });
}

void TAboutBox::FormCreate() {
    m_canvas.start();

    const QString product = QString::fromStdString(m_productName);
    setWindowTitle(QCoreApplication::translate("TAboutBox", "About %1").arg(product));
    Label2->setText(product + QLatin1Char(' ') + QString::fromStdString(m_versionText));
    Label2->setAccessibleName(Label2->text());

    Credits1->setText(QCoreApplication::translate("TAboutBox", "Acknowledgements..."));
    Howtouninstall1->setText(QCoreApplication::translate("TAboutBox", "How to uninstall..."));
    LicensePrivacyPolicy1->setText(QCoreApplication::translate("TAboutBox", "License..."));

    const QString host = QString::fromStdString(m_links.hostName());
    Label5->setText(host);
    Label5->setAccessibleName(QCoreApplication::translate("TAboutBox", "Web site %1").arg(host));
    const QString home = QString::fromStdString(m_links.homeAddress());
    // The conversion escapes characters that HTML would interpret, and the no-wrap mode keeps the
    // address on one line.
    Label5->setToolTip(Qt::convertFromPlainText(home, Qt::WhiteSpaceNoWrap));
    // A screen reader reads the address as it is, not the tip's markup.
    Label5->setAccessibleDescription(home);

    HighDPIImageYukle();
    PanelEgg->move(centredLeft(width(), PanelEgg->width()), (height() - PanelEgg->height()) / 2);
    BitBtn1->setFocus();
}

// Sizes are in logical pixels and the ratio is passed separately, so this must run again whenever
// the ratio changes; FormDpiChanged does that.
void TAboutBox::HighDPIImageYukle() {
    const qreal ratio = devicePixelRatioF();
    Image2->setPixmap(renderPicture(QStringLiteral(":/pictures/brellax-logo-big-ai-black.svg"),
                                    QSize(344, 105), ratio));
    ImageEgg->setPixmap(
        renderPicture(QStringLiteral(":/pictures/cat.svg"), QSize(320, 214), ratio));
    VirtualImage1->setPixmap(m_programIcon.pixmap(QSize(32, 32), ratio));
    BitBtn2->setIcon(
        QIcon(renderPicture(QStringLiteral(":/icons/arrow.svg"), QSize(16, 16), ratio)));
}

void TAboutBox::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

// exec() returns only once the menu has closed, so closed() records the moment of closing.
// Recording it before exec() would measure the reopening delay from the wrong event.
void TAboutBox::ShowButtonMenu(QPushButton* button, QMenu* menu) {
    if (!m_menuMemory.mayOpen(button, menu)) {
        return;
    }
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    m_menuMemory.closed(button, menu);
}

// Global positions are used because the window itself moves during a drag, which would shift
// positions relative to it.
void TAboutBox::FormMouseDown(const QMouseEvent& event) {
    m_drag.press(event.button(), event.globalPosition().toPoint());
}

void TAboutBox::FormMouseMove(const QMouseEvent& event) {
    m_drag.move(event.globalPosition().toPoint());
}

void TAboutBox::FormMouseUp() {
    m_drag.release();
}

void TAboutBox::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(*event);
}

void TAboutBox::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(*event);
}

void TAboutBox::mouseReleaseEvent(QMouseEvent* /*event*/) {
    FormMouseUp();
}

// Label5 is handled first and returns before the switch, so it never takes part in dragging. For
// the other watched controls, returning true ends the event here; passed on, it could propagate to
// the dialog and run the same drag method twice.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The label keeps receiving the mouse after a press, even outside its bounds.
            // Releasing elsewhere therefore cancels the click: on a label 120 pixels wide, a
            // release at x = 130 opens nothing.
            if (mouse->button() == Qt::LeftButton &&
                Label5->rect().contains(mouse->position().toPoint())) {
                guarded([this] { m_links.openHomePage(); });
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                guarded([this] { m_links.openHomePage(); });
                // Consuming the key keeps Enter from travelling on to the dialog, which would
                // press its default button.
                return true;
            }
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // A label draws no focus mark of its own.
            Label5->setFrameStyle(Label5->hasFocus() ? QFrame::Box | QFrame::Plain
                                                     : QFrame::NoFrame);
        }
        return QDialog::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == VirtualImage1) {
                Image1DblClick();
            } else if (watched == ImageEgg) {
                ImageEggDblClick();
            }
        }
        // Qt delivers the second press of a double-click as this event rather than as a press, so
        // the drag has to be started here too.
        FormMouseDown(*mouse);
        return true;
    }
    case QEvent::MouseButtonPress:
        FormMouseDown(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        FormMouseMove(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        FormMouseUp();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TAboutBox::paintEvent(QPaintEvent* event) {
    m_canvas.paint(*event);
}

void TAboutBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_canvas.resized();
}

void TAboutBox::hideEvent(QHideEvent* event) {
    // Both timers stop when the window is hidden, so neither animation nor slide goes on unseen.
    m_canvas.stop();
    TimerEgg->stop();
    QDialog::hideEvent(event);
}

bool TAboutBox::event(QEvent* event) {
    // The base class handles the event first and its result is returned unchanged; the canvas only
    // observes, and its answer decides whether the pictures are rendered again.
    const bool handled = QDialog::event(event);
    if (m_canvas.windowEvent(*event)) {
        FormDpiChanged();
    }
    return handled;
}

void TAboutBox::FormDpiChanged() {
    HighDPIImageYukle();
}

// Starting again during a slide would reset the start and tick count under a moving panel, so that
// is refused. If the panel is already out, the first tick stops the timer again.
void TAboutBox::Image1DblClick() {
    if (TimerEgg->isActive()) {
        return;
    }
    PanelEgg->show();
    m_slideStart = Panel1->x();
    m_slideTicks = 0;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int systemDpi =
        screenDpi(primary, primary != nullptr ? primary->devicePixelRatio() : 1.0);
    // The interval is 5 ms times the primary screen's DPI over this window's. With 96 and 192 that
    // is 2.5, rounded to the even 2; with 144 and 96 it is 7.5, rounded to 8.
    TimerEgg->start(eggTimerInterval(systemDpi, windowDpi()));
}

void TAboutBox::TimerEggTimer() {
    const QRect before = Panel1->geometry();
    ++m_slideTicks;
    // The position is computed from the start and the tick count, not from the last position, so
    // rounding does not build up. At a ratio of 1.5 one step is 3.33 logical pixels, but three
    // steps are exactly 10.
    Panel1->move(slidPanelLeft(m_slideStart, m_slideTicks, m_canvas.pixelRatio()), Panel1->y());
    // Only the strip the panel has just left needs repainting: a move from x = 20 to 23 uncovers
    // three columns.
    m_canvas.uncover(QRegion(before) - Panel1->geometry());
    // Once its left edge is past the client width, no part of the panel is visible.
    if (Panel1->x() > width()) {
        TimerEgg->stop();
    }
}

void TAboutBox::ImageEggDblClick() {
    if (TimerEgg->isActive()) {
        return;
    }
    // Both rectangles must be taken before the panel moves. Subtracting the panel's new place then
    // leaves just the area that neither control covers any longer.
    const QRegion before = QRegion(PanelEgg->geometry()) + Panel1->geometry();
    PanelEgg->hide();
    Panel1->move(centredLeft(width(), Panel1->width()), Panel1->y());
    m_canvas.uncover(before - Panel1->geometry());
}

// Uses the screen the window is on, unlike the primary screen's value it is compared with in
// Image1DblClick.
int TAboutBox::windowDpi() const {
    return screenDpi(screen(), devicePixelRatioF());
}

} // namespace tabulon
