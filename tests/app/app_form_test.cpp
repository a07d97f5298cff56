/*
 * Runs the main window on a session built from fakes and checks its menu screen, help, focus
 * order, hover effect, layout and exit. The session has to be started before the form is made, and
 * FormCreate() has to run before the form is shown, an order that started() keeps. Where the
 * update check is built in, it is enabled on the session before that start, and its job waits
 * until the test lets it run.
 */
#include "app/app_form.h"
#include "app/app_session.h"
#include "app/main_caption_needs.h"
#include "app/main_minimum_size.h"
#include "app_fakes.h"
#include "settings/ini_file.h"
#ifdef TABULON_UPDATE_CHECK
#include "tests/update/check_fakes.h"
#include "update/check.h"
#include "update/new_version_form.h"
#endif

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

using test::RecordingMessages;

// The fakes are a base class, so they exist before `session` is built from them and outlive it.
class AppFormTest : public ::testing::Test, protected test::AppFakes {
protected:
    AppFormTest() : AppFakes(3) {}

    std::unique_ptr<TAppForm> started() {
        session.start();
        auto form = std::make_unique<TAppForm>(session);
        form->FormCreate();
        form->show();
        // Key presses and focus need an active window, so the form is made active and waited for.
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static std::vector<QString> visibleButtons(const TAppForm& form) {
        std::vector<QString> names;
        for (auto* button : form.findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                names.push_back(button->objectName());
            }
        }
        // findChildren() follows the object tree, so sorting makes the expected lists independent
        // of the order of creation.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The stock services seed nothing; this copy counts the calls, so that a test can see how
    // often the session seeds.
    PlatformServices countingSeeds() {
        PlatformServices platform = services();
        platform.seedRandom = [this] { ++seeds; };
        return platform;
    }

    // Declared before `session`, whose services raise it. Initialised later, it would wipe out a
    // call made while the session is being built.
    int seeds = 0;
    AppSession session{countingSeeds()};
};

TEST_F(AppFormTest, FirstStartShowsTheMenuScreen) {
    auto form = started();
    EXPECT_EQ(form->windowTitle(), "BRELLAX - Tabulon");
    // A screen reader meets it as a window with the caption, not as a nameless filler.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "BRELLAX - Tabulon");
    EXPECT_EQ(visibleButtons(*form),
              (std::vector<QString>{"BitBtn1", "Button1", "Button2", "Button3", "Button4"}));
    EXPECT_EQ(form->Button1->text(), "&Addition (+)");
    // The ampersand makes Alt+O the shortcut of this button.
    EXPECT_EQ(form->BitBtn1->text(), "M&ore");
    EXPECT_TRUE(form->Label1->text().isEmpty());
    EXPECT_FALSE(form->Label2->isVisible());
    EXPECT_EQ(seeds, 1);
}

TEST_F(AppFormTest, AReadOnlySettingsFileLeavesTheMenuScreenUsable) {
    const auto file = programFolder.write("settings.ini", "[Interface]\r\nPlay Sounds=Yes\r\n");
    // Only the owner's right to write is taken away, and before the start, so the session can read
    // the file but not save to it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    auto form = started();
    // Exactly one message, however many settings could not be saved.
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_TRUE(form->Button1->isVisible());
}

TEST_F(AppFormTest, OnlineHelpOpensTheHelpPageOfTheProduct) {
    auto form = started();
    form->Help1->trigger();
    EXPECT_EQ(shell.opened, std::vector<std::string>{"http://www.brellax.example/help/tabulon/"});
}

TEST_F(AppFormTest, AltOOpensTheMoreMenuAtThePointer) {
    auto form = started();
    // The menu opens at the pointer, so the pointer has to be in place before the key is pressed.
    QCursor::setPos(form->mapToGlobal(QPoint(300, 200)));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }));
    EXPECT_EQ(form->PopupMenu1->pos(), QCursor::pos());
    EXPECT_EQ(form->Help1->shortcut(), QKeySequence(Qt::Key_F1));
    // Before a check has finished, the item is disabled but already checked.
    EXPECT_FALSE(form->UpdateNotifications1->isEnabled());
    EXPECT_TRUE(form->UpdateNotifications1->isChecked());
    EXPECT_FALSE(form->Help1->icon().isNull());
    form->PopupMenu1->close();
}

#ifdef TABULON_UPDATE_CHECK
TEST_F(AppFormTest, TheUpdateCheckTimerTicksEverySecondFromTheWindowsCreation) {
    session.enableUpdateCheck(CheckServices{
        std::make_shared<test::MemoryRegistry>(), std::make_shared<test::FakeSystemIdentity>(),
        std::make_shared<test::FixedToday>("1/2/2025"),
        std::make_shared<test::ScriptedFormPoster>(), std::make_shared<RecordingMessages>()});
    session.start();
    // The form is never shown here, so the timer has to be started by the constructor or
    // FormCreate().
    TAppForm form(session);
    form.FormCreate();
    const auto* timer = form.findChild<QTimer*>(QStringLiteral("TimerChecker"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(AppFormTest, AFinishedCheckEnablesTheItemAndShowsTheNoticeWithTheSessionsLife) {
    const auto registry = std::make_shared<test::MemoryRegistry>();
    session.enableUpdateCheck(CheckServices{
        registry, std::make_shared<test::FakeSystemIdentity>(),
        std::make_shared<test::FixedToday>("1/2/2025"),
        std::make_shared<test::ScriptedFormPoster>(std::vector{test::ScriptedFormPoster::answer(
            "<version>3.4</version>\n<url>https://x/</url>\n\n<result>1</result>")}),
        std::make_shared<RecordingMessages>()});
    auto form = started();
    // The fake holds the job back, so a pending job proves that the timer started the check and
    // that no result has arrived yet.
    ASSERT_TRUE(QTest::qWaitFor([this] { return tasks.pending(); }, 10000))
        << "the timer's first tick starts the check";
    // Lets the held job run. The form takes in the result in the event loop, hence the second
    // wait.
    tasks.finish();
    ASSERT_TRUE(
        QTest::qWaitFor([&form] { return form->UpdateNotifications1->isEnabled(); }, 10000));
    EXPECT_TRUE(form->UpdateNotifications1->isChecked());
    EXPECT_FALSE(form->findChild<QTimer*>(QStringLiteral("TimerChecker"))->isActive());

    auto* notice = form->findChild<TNewVer*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              "Click to download Tabulon 3.4");
    NoticeLife& life = session.updateNotice().life;
    // Read now instead of compared with a fixed number, because the notice may have counted down
    // already.
    const std::int64_t before = life.left();
    notice->TimerCloseTimer();
    EXPECT_EQ(life.left(), before - 1) << "the notice counts down the session's one life";

    // The item toggles: it was checked, so triggering it clears the check and stores "0".
    form->UpdateNotifications1->trigger();
    EXPECT_FALSE(form->UpdateNotifications1->isChecked());
    EXPECT_EQ(registry->value("ShowUpdate"), "0");
}
#endif

TEST_F(AppFormTest, ExitEndsTheMessageLoop) {
    auto form = started();
    // Queued so that it fires inside exec(), since a request to quit has no effect before the loop
    // runs.
    QTimer::singleShot(0, form->Exit1, &QAction::trigger);
    // A loop that Exit leaves running ends at this bound, with a code of its own.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QApplication::exit(1); });
    bound.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(AppFormTest, TabFollowsTheDesignedFocusOrder) {
    auto form = started();
    std::vector<QWidget*> chain;
    // The focus chain is a ring through all widgets of the window, hidden ones included, so the
    // answer buttons can be checked on the menu screen. With fewer than fourteen buttons the walk
    // would come round to Button1 again and fail the comparison.
    for (QWidget* w = form->Button1; chain.size() < 14; w = w->nextInFocusChain()) {
        if (qobject_cast<QPushButton*>(w) != nullptr) {
            chain.push_back(w);
        }
    }
    EXPECT_EQ(chain, (std::vector<QWidget*>{
                         form->Button1, form->Button2, form->Button3, form->Button4, form->BitBtn1,
                         form->Button5, form->Button6, form->Button7, form->Button8, form->Button9,
                         form->Button10, form->Button11, form->Button13, form->Button12}));
}

TEST_F(AppFormTest, OnlyThePointerEmphasisesMenuButtons) {
    auto form = started();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->Button2, &enter);
    EXPECT_TRUE(form->Button2->font().bold());
    EXPECT_TRUE(form->Button2->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->Button2, &leave);
    EXPECT_FALSE(form->Button2->font().bold());

    // Moves the focus by keyboard, which must leave the font plain.
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_FALSE(form->focusWidget()->font().bold());
    // Button8 is hidden on this screen, but an event sent directly reaches it all the same.
    QApplication::sendEvent(form->Button8, &enter);
    EXPECT_FALSE(form->Button8->font().bold()) << "answer buttons have no emphasis";
}

// The pointer may rest on a button while the window opens: the bold caption gives up size to fit,
// and the smallest window stays the one every plain caption fits.
TEST_F(AppFormTest, AButtonUnderThePointerNeedsTheRoomOfItsPlainCaption) {
    const auto form = started();
    const CaptionNeeds plain = mainCaptionNeeds(*form);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form->Button3, &enter);
    ASSERT_TRUE(form->Button3->font().bold());
    const CaptionNeeds hovered = mainCaptionNeeds(*form);
    // The array counts from zero, so index 2 belongs to Button3. A need measured from the bold
    // caption would let the smallest window grow with the pointer's position.
    EXPECT_EQ(hovered.button[2], plain.button[2]);
    EXPECT_EQ(smallestFittingClient(hovered), smallestFittingClient(plain));
}

TEST_F(AppFormTest, TheLayoutFollowsTheClientArea) {
    auto form = started();
    // Waits for the minimum size, which decides below whether a height of 400 can be reached at
    // all: Qt raises a smaller request to the minimum.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form->minimumSize().isNull(); }));
    // The layout pass itself is tested on every system (main_layout_test); this size is above
    // the smallest window only where the captions measure as with FreeType's Tahoma.
    if (form->minimumHeight() > 400) {
        GTEST_SKIP() << "the captions make the smallest window " << form->minimumHeight()
                     << " px high here";
    }
    form->resize(800, 400);
    // The answers start a twentieth of the client width below the question.
    const int answersTop = form->Label1->geometry().bottom() + 1 + 800 / 20;
    EXPECT_EQ(form->Button9->geometry(), QRect(212, answersTop, 160, 133));
    EXPECT_EQ(form->Button4->geometry(), QRect(496, 256, 266, 66));
    EXPECT_EQ(form->BitBtn1->geometry(), QRect(16, 256, 160, 66));
    EXPECT_EQ(form->Label6->pos(), form->Label1->pos() + QPoint(2, 2));
}

} // namespace
} // namespace tabulon
