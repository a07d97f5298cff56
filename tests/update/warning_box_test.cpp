/*
 * Drives the warning box inside a live Qt application and checks when warningAndWait returns. The
 * test body runs on the GUI thread, so while a worker is blocked in the call the body must keep
 * events running with qWaitFor or exec, or the box would not appear. The box is found by its
 * caption and answered by clicking its OK button. The last test ends the event loop instead of
 * answering.
 */
#include "platform/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace tabulon {
namespace {

// Walks the GUI thread's widgets, so it must be called there. Hidden boxes are passed over, and
// null means that none is shown yet, which callers use to poll.
QMessageBox* shownBox(const QString& caption) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box != nullptr && box->isVisible() && box->windowTitle() == caption) {
            return box;
        }
    }
    return nullptr;
}

TEST(WarningAndWait, AnotherThreadWaitsWhileTheBoxLeavesEveryWindowUsable) {
    QWidget mainWindow;
    auto* button = new QPushButton(QStringLiteral("Next"), &mainWindow);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));

    QtMessages messages(QStringLiteral("Tabulon"));
    // Written by the worker and read on the GUI thread, hence atomic.
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        messages.warningAndWait("IMPORTANT", "Install <b>now</b>\rplease");
        returned = true;
    });
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&box] { return (box = shownBox("IMPORTANT")) != nullptr; }));
    // The lone carriage return has become a line feed, and the tags stay visible because the box
    // shows plain text.
    EXPECT_EQ(box->text(), "Install <b>now</b>\nplease");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The click must reach the main window while the box is open, and must not release the worker.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(returned);

    box->button(QMessageBox::Ok)->click();
    // Events keep running until the worker is back; joining straight away would block this thread.
    EXPECT_TRUE(QTest::qWaitFor([&returned] { return returned.load(); }));
    worker.join();
}

TEST(WarningAndWait, TheGuiThreadItselfWaitsWithoutBlockingItsEvents) {
    QtMessages messages(QStringLiteral("Tabulon"));
    bool seenOpen = false;
    QTimer closer;
    // The call below holds this thread, so just a timer fired by events running inside it can
    // press OK. It looks again every 10 ms until the box is there.
    QObject::connect(&closer, &QTimer::timeout, [&seenOpen] {
        if (QMessageBox* box = shownBox("IMPORTANT")) {
            seenOpen = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(10);
    messages.warningAndWait("IMPORTANT", "Read this");
    EXPECT_TRUE(seenOpen);
}

TEST(WarningAndWait, AnotherThreadStopsWaitingOnceTheProgramHasEnded) {
    QtMessages messages(QStringLiteral("Tabulon"));
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        messages.warningAndWait("IMPORTANT", "Never answered");
        returned = true;
    });
    // A QPointer turns null if the box is destroyed, which lets the check below show that the
    // worker was released while the box still existed.
    QPointer<QMessageBox> box;
    ASSERT_TRUE(QTest::qWaitFor([&box] { return (box = shownBox("IMPORTANT")) != nullptr; }));
    EXPECT_FALSE(returned);

    // The event loop ends with the box still open (quit() would close it first).
    QTimer::singleShot(0, QApplication::instance(), [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QApplication::exec(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&returned] { return returned.load(); }));
    worker.join();
    ASSERT_FALSE(box.isNull());
    box->close();

    // Nobody could answer a box now: a later wait ends at once and shows none.
    returned = false;
    std::thread late([&] {
        messages.warningAndWait("IMPORTANT", "Too late");
        returned = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&returned] { return returned.load(); }));
    late.join();
    EXPECT_EQ(shownBox("IMPORTANT"), nullptr);
}

} // namespace
} // namespace tabulon
