/*
 * Checks that work runs off the GUI thread, that its completion comes back through the GUI
 * thread's event loop, and that destroying the runner cancels a completion still queued there.
 */
#include "platform/qt_background_tasks.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace tabulon {
namespace {

TEST(QtBackgroundTasks, TheWorkRunsAwayFromTheGuiThreadAndItsDoneBackOnIt) {
    QtBackgroundTasks tasks;
    std::atomic<QThread*> workThread = nullptr;
    QThread* doneThread = nullptr;
    tasks.run([&workThread] { workThread = QThread::currentThread(); },
              [&doneThread] { doneThread = QThread::currentThread(); });
    // Waiting this way serves events, without which the queued completion would never run.
    ASSERT_TRUE(QTest::qWaitFor([&doneThread] { return doneThread != nullptr; }));
    EXPECT_NE(workThread.load(), QApplication::instance()->thread());
    EXPECT_EQ(doneThread, QApplication::instance()->thread());
}

TEST(QtBackgroundTasks, ADoneQueuedWhenTheRunnerGoesIsDropped) {
    auto tasks = std::make_unique<QtBackgroundTasks>();
    bool done = false;
    tasks->run([] {}, [&done] { done = true; });
    // The work is over and its done queued; the GUI thread has served no event meanwhile.
    tasks->wait();
    // The runner must go before events are served, or the completion would be delivered normally.
    tasks.reset();
    QApplication::processEvents();
    EXPECT_FALSE(done);
}

} // namespace
} // namespace tabulon
