/*
 * Drives a real notice window through opening, dragging, clicking, counting down and collapsing,
 * and checks what a user would see. The fixture holds an active owner window, a shell that records
 * opened addresses and the life object given to the notices. A new notice is hidden and grows to
 * 320 x 68 once events run, so tests of the start look at it at once and the others wait. Tick
 * handlers are called directly where real seconds would be too slow.
 */
#include "language/qt_translations.h"
#include "tests/support/fakes.h"
#include "update/new_version_form.h"
#include "update/update_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

constexpr const char* kDownload = "https://www.brellax.example/download/";
constexpr const char* kHome = "http://www.brellax.example/";

// A notice has two owners, the test's unique_ptr and its parent m_owner. The unique_ptr goes
// first, at the end of the test body, and a destroyed Qt child leaves its parent, so it isn't
// deleted twice. The shell and the life object outlive it.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_owner.resize(400, 300);
        m_owner.show();
        QApplication::setActiveWindow(&m_owner);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_owner));
    }

    std::unique_ptr<TNewVer> notice(const std::string& version = "3.4",
                                    const std::string& url = kDownload) {
        return std::make_unique<TNewVer>("Tabulon", version, url, kHome, m_shell, m_life, &m_owner);
    }
    // Two waits are needed: the window is visible while it still grows, and reaches 320 x 68
    // later. Both are EXPECTs, so a late notice fails the test but is still returned.
    std::unique_ptr<TNewVer> opened(const std::string& url = kDownload) {
        auto form = notice("3.4", url);
        EXPECT_TRUE(QTest::qWaitFor([&form] { return form->isVisible(); }));
        EXPECT_TRUE(QTest::qWaitFor([&form] { return form->size() == QSize(320, 68); }));
        return form;
    }
    // findChild searches the descendants, not the form itself, and gives nullptr when the name or
    // the type doesn't match.
    template <typename T> static T* control(const TNewVer& form, const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    // Sends straight to `target`, whatever lies under the real pointer. The local position is
    // worked out anew for each event, because the window may have moved since the last one.
    static void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button,
                          const QPoint& global) {
        QMouseEvent event(type, target->mapFromGlobal(QPointF(global)), QPointF(global), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    static void drag(QWidget* handle, const QPoint& by) {
        // Taken once: mapping the grip again after a move would add the distance the handle has
        // already moved.
        const QPoint grip = handle->mapToGlobal(QPoint(1, 1));
        sendMouse(handle, QEvent::MouseButtonPress, Qt::LeftButton, grip);
        sendMouse(handle, QEvent::MouseMove, Qt::LeftButton, grip + by);
        sendMouse(handle, QEvent::MouseButtonRelease, Qt::LeftButton, grip + by);
    }

    QWidget m_owner;
    test::RecordingShell m_shell;
    NoticeLife m_life;
};

TEST_F(NoticeTest, StartsHiddenAtTheTopRightWithTheVersionAsPlainText) {
    // With automatic format detection a label would show these tags as bold type; they have to
    // appear as typed.
    const auto form = notice("<b>3.4</b>");
    EXPECT_FALSE(form->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Five pixels from the right and top edges: on a screen 1920 wide at 0,0 that is x = 1920 -
    // 320 - 5 = 1595, y = 5.
    EXPECT_EQ(form->geometry(),
              QRect(screen.x() + screen.width() - 320 - 5, screen.y() + 5, 320, 68));
    const auto* title = control<QLabel>(*form, "Label1");
    const auto* link = control<QLabel>(*form, "Label2");
    EXPECT_EQ(title->text(), "UPDATE AVAILABLE");
    EXPECT_EQ(link->text(), "Click to download Tabulon <b>3.4</b>");
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(link->textFormat(), Qt::PlainText);
    EXPECT_TRUE(link->font().underline());
    EXPECT_FALSE(control<QPushButton>(*form, "Button1")->icon().isNull());

    const Qt::WindowFlags flags = form->windowFlags();
    // Window types share bits, so the type is compared under the mask; a plain flag test could
    // accept another type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(form->parentWidget(), &m_owner);

    for (const char* name : {"Image1", "Label1", "Label2", "Button1"}) {
        EXPECT_FALSE(control<QWidget>(*form, name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(form->accessibleName(), "Update notice");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
}

// Both texts whole in every language: the title on its line, the link within its two lines.
TEST_F(NoticeTest, ItsTextsFitInEveryLanguage) {
    for (const char* code : {"en", "de", "fr", "es", "tr", "nl", "pl"}) {
        const InstalledTranslations translations(code, QStringLiteral(TABULON_TRANSLATIONS_DIR));
        const auto form = notice("3.4.10");
        const auto* title = control<QLabel>(*form, "Label1");
        const auto* link = control<QLabel>(*form, "Label2");
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width()) << code;
        EXPECT_LE(link->heightForWidth(link->width()), link->height())
            << code << ": " << link->text().toStdString();
        // Shows that a translation is really in use; otherwise the loop could measure the English
        // texts each time and pass.
        if (std::string_view(code) == "de") {
            EXPECT_EQ(title->text(), QStringLiteral("NEUE VERSION DA"));
        }
    }
}

TEST_F(NoticeTest, OpensFromItsCentreAndLeavesTheFocusWithTheMainWindow) {
    const auto form = notice();
    const QRect full = form->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form->isVisible(); }));
    // The wait ends at an early step of the growth, so the notice is still smaller than its final
    // rectangle.
    EXPECT_LT(form->width(), 320);
    EXPECT_TRUE(full.contains(form->geometry()));
    EXPECT_TRUE(QTest::qWaitFor([&form, &full] { return form->geometry() == full; }));
    EXPECT_EQ(QApplication::activeWindow(), &m_owner);
}

TEST_F(NoticeTest, TheLinkOpensTheDownloadPageOrTheHomePageAndCloses) {
    const struct {
        const char* url;
        const char* opened;
    } cases[] = {{kDownload, kDownload}, {"", kHome}, {"file:///etc/passwd", kHome}};
    for (const auto& c : cases) {
        m_shell.opened.clear();
        const auto form = opened(c.url);
        auto* link = control<QLabel>(*form, "Label2");
        QTest::mouseClick(link, Qt::RightButton);
        EXPECT_TRUE(m_shell.opened.empty());
        // An empty address and one with the file scheme both lead to the home page. Nothing waits
        // between the click and the visibility check, so the link must close without the collapse.
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(m_shell.opened, std::vector<std::string>{c.opened}) << c.url;
        EXPECT_FALSE(form->isVisible()) << c.url;
    }
}

TEST_F(NoticeTest, TheCloseButtonClosesAtOnce) {
    const auto form = opened();
    QTest::mouseClick(control<QPushButton>(*form, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(m_shell.opened.empty());
}

TEST_F(NoticeTest, ItsTimersRunFromItsCreation) {
    // The event loop hasn't run yet, so timers that are active here were started while the notice
    // was made, not when it was shown.
    const auto form = notice();
    const struct {
        const char* name;
        int intervalMs;
    } timers[] = {{"TimerStart", 1}, {"TimerClose", 1000}, {"TimerLink", 100}};
    for (const auto& t : timers) {
        const auto* timer = control<QTimer>(*form, t.name);
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_TRUE(timer->isActive()) << t.name;
        EXPECT_EQ(timer->interval(), t.intervalMs) << t.name;
    }
}

TEST_F(NoticeTest, ClosesOnTheEleventhTickCountedFromItsCreation) {
    const auto form = notice();
    // Ticks that come before the notice has shown count too.
    for (int tick = 1; tick <= 3; ++tick) {
        form->TimerCloseTimer();
    }
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form->size() == QSize(320, 68); }));
    // Three ticks before and seven here make ten, and the notice stays. At 1000 ms a tick, the
    // eleventh comes about 11 seconds after creation.
    for (int tick = 4; tick <= 10; ++tick) {
        form->TimerCloseTimer();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(control<QTimer>(*form, "TimerClose")->isActive());
    // The eleventh tick stops the timer, so no twelfth comes during the collapse, and the notice
    // hides when that has ended.
    form->TimerCloseTimer();
    EXPECT_FALSE(control<QTimer>(*form, "TimerClose")->isActive());
    EXPECT_TRUE(form->isVisible()) << "it collapses before it closes";
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form->isVisible(); }));
    EXPECT_EQ(m_life.left(), 0);
}

TEST_F(NoticeTest, CollapsesTowardItsOwnCentreWhereverItWasDragged) {
    const auto form = opened();
    drag(control<QWidget>(*form, "Label1"), QPoint(-400, 300));
    const QRect dragged = form->geometry();
    ASSERT_EQ(dragged.size(), QSize(320, 68));
    for (int tick = 1; tick <= 11; ++tick) {
        form->TimerCloseTimer();
    }
    std::vector<QRect> steps;
    // The condition also samples: it stores the geometry at every poll. The last entry comes from
    // the poll that found the notice hidden, the one before it from the last poll that saw it
    // visible.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        steps.push_back(form->geometry());
        return !form->isVisible();
    }));
    // Fatal, because size() - 2 is used as an index below and would wrap round with a single
    // sample.
    ASSERT_GE(steps.size(), 2u);
    for (const QRect& step : steps) {
        EXPECT_TRUE(dragged.contains(step)) << "stays where it was dragged";
    }
    EXPECT_LT(steps[steps.size() - 2].width(), 320);
    EXPECT_EQ(form->geometry().center(), dragged.center());
}

TEST_F(NoticeTest, DragsWithAnyButtonButTheRightOneFromItsBackgroundOnly) {
    const struct {
        const char* control;
        Qt::MouseButton button;
        bool drags;
    } cases[] = {
        {"Label1", Qt::LeftButton, true},  {"Image1", Qt::MiddleButton, true},
        {"Panel1", Qt::LeftButton, true},  {"Panel3", Qt::LeftButton, true},
        {"NewVer", Qt::LeftButton, true},  {"Label1", Qt::RightButton, false},
        {"Label2", Qt::LeftButton, false}, {"Panel2", Qt::LeftButton, false},
    };
    for (const auto& c : cases) {
        const auto form = opened();
        QWidget* handle =
            std::string(c.control) == "NewVer" ? form.get() : control<QWidget>(*form, c.control);
        const QPoint start = form->pos();
        const QPoint grip = handle->mapToGlobal(QPoint(1, 1));
        sendMouse(handle, QEvent::MouseButtonPress, c.button, grip);
        sendMouse(handle, QEvent::MouseMove, c.button, grip + QPoint(-30, 12));
        // Two moves tell a distance counted from the press from one that adds up: the result must
        // be -40,20, not the sum -70,32.
        sendMouse(handle, QEvent::MouseMove, c.button, grip + QPoint(-40, 20));
        sendMouse(handle, QEvent::MouseButtonRelease, c.button, grip + QPoint(-40, 20));
        sendMouse(handle, QEvent::MouseMove, Qt::NoButton, grip + QPoint(-90, 90));
        EXPECT_EQ(form->pos(), c.drags ? start + QPoint(-40, 20) : start) << c.control;
    }
}

TEST_F(NoticeTest, TheLinkIsHighlightedWhileThePointerIsOverIt) {
    const auto form = opened();
    auto* link = control<QLabel>(*form, "Label2");
    const QPalette palette = form->palette();
    QCursor::setPos(link->mapToGlobal(link->rect().center()));
    form->TimerLinkTimer();
    EXPECT_EQ(link->palette().color(QPalette::WindowText), palette.color(QPalette::Highlight));
    QCursor::setPos(m_owner.mapToGlobal(QPoint(5, 5)) + QPoint(0, 500));
    form->TimerLinkTimer();
    EXPECT_EQ(link->palette().color(QPalette::WindowText), palette.color(QPalette::WindowText));
}

TEST_F(NoticeTest, TheLinkKeepsFollowingThePointerAfterTheNoticeWasHidden) {
    const auto form = opened();
    auto* link = control<QLabel>(*form, "Label2");
    const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    const QPalette palette = form->palette();
    // TimerLink has to survive the hiding, because the waits below don't call the handler and
    // depend on its 100 ms ticks.
    form->hide();
    EXPECT_TRUE(control<QTimer>(*form, "TimerLink")->isActive());
    form->show();
    QCursor::setPos(link->mapToGlobal(link->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return colour() == palette.color(QPalette::Highlight); }));
    QCursor::setPos(m_owner.mapToGlobal(QPoint(5, 5)) + QPoint(0, 500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return colour() == palette.color(QPalette::WindowText); }));
}

TEST_F(NoticeTest, TakesTheFocusBackOnlyWhileTheProgramIsActiveAndNoModalWindowHoldsIt) {
    // Another program has the focus by the time the check ends.
    QApplication::setActiveWindow(nullptr);
    {
        const auto form = opened();
        // Lets a queued activation take effect before the active window is checked.
        QApplication::processEvents();
        EXPECT_NE(QApplication::activeWindow(), &m_owner) << "the program stays behind";
    }

    QDialog modal(&m_owner);
    modal.setModal(true);
    modal.show();
    QApplication::setActiveWindow(&modal);
    // The dialog must hold the focus before the second notice opens, or the test would say nothing
    // about modal windows.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    const auto form = opened();
    QApplication::processEvents();
    EXPECT_NE(QApplication::activeWindow(), &m_owner);
}

} // namespace
} // namespace tabulon
