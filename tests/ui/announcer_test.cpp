/*
 * Drives an announcer inside real windows and compares what a listener hears with what was
 * announced. Announcing only queues a text; it is said when the event loop next runs, or when a
 * hidden window is shown. The tests therefore run pending events by hand to decide where one turn
 * ends.
 */
#include "tests/support/announcements.h"
#include "ui/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

class AnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    // The order of these members matters: the announcer needs the window, and the listener needs
    // the announcer.
    Announcer* announcer = new Announcer(&window);
    test::Announcements heard{*announcer};
};

TEST_F(AnnouncerTest, IsANotificationThatTakesNoRoomAndNoFocus) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_TRUE(announcer->size().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    announcer->announce(QStringLiteral("Correct"));
    QCoreApplication::processEvents();
    EXPECT_EQ(iface->text(QAccessible::Name), "Correct");
    EXPECT_TRUE(announcer->size().isEmpty());
}

TEST_F(AnnouncerTest, ShowsAgainWithEachTextAsItsName) {
    for (const char* text : {"7 + 5 = ?", "Wrong", "Wrong"}) {
        announcer->announce(QString::fromLatin1(text));
        // Ending the turn after each text keeps them apart. The repeated "Wrong" has to be heard
        // twice, although the name does not change.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(heard.said, (QStringList{"7 + 5 = ?", "Wrong", "Wrong"}));
}

TEST_F(AnnouncerTest, TextsOfOneTurnAreSaidTogetherInOrderAndEmptyOnesNot) {
    announcer->announce(QStringLiteral("7 + 5 = 12"));
    announcer->announce(QString());
    announcer->announce(QStringLiteral("Correct"));
    EXPECT_TRUE(heard.said.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said, QStringList{"7 + 5 = 12. Correct"});

    announcer->announce(QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.said.size(), 1);
}

TEST_F(AnnouncerTest, AnAnnouncementInAHiddenWindowIsSaidWhenTheWindowShows) {
    QWidget dialog;
    auto* inDialog = new Announcer(&dialog);
    test::Announcements fromDialog(*inDialog);
    inDialog->announce(QStringLiteral("Total Questions: 10"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fromDialog.said.isEmpty());
    dialog.show();
    // No events are processed after show(), so showing the window must itself deliver the waiting
    // text.
    EXPECT_EQ(fromDialog.said, QStringList{"Total Questions: 10"});
}

} // namespace
} // namespace tabulon
