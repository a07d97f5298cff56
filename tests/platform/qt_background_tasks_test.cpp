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
    ASSERT_TRUE(QTest::qWaitFor([&doneThread] { return doneThread != nullptr; }));
    EXPECT_NE(workThread.load(), QApplication::instance()->thread());
    EXPECT_EQ(doneThread, QApplication::instance()->thread());
}

TEST(QtBackgroundTasks, ADoneNotYetDeliveredWhenTheRunnerGoesIsDropped) {
    auto tasks = std::make_unique<QtBackgroundTasks>();
    std::atomic<bool> worked = false;
    bool done = false;
    tasks->run([&worked] { worked = true; }, [&done] { done = true; });
    // The GUI thread serves no event meanwhile: the done is at most queued.
    tasks.reset();
    EXPECT_TRUE(worked) << "the runner waited for the work";
    QApplication::processEvents();
    EXPECT_FALSE(done);
}

} // namespace
} // namespace tabulon
