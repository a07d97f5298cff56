#include "platform/thread_tasks.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tabulon {
namespace {

// Collects the `done` handed back, for the test's thread to run.
struct HandedBack {
    std::mutex mutex;
    std::vector<std::function<void()>> done;

    ThreadTasks::HandBack handBack() {
        return [this](std::function<void()> job) {
            const std::lock_guard lock(mutex);
            done.push_back(std::move(job));
        };
    }
    std::size_t count() {
        const std::lock_guard lock(mutex);
        return done.size();
    }
};

// Waits, within a bound, for something another thread makes true.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

TEST(ThreadTasks, RunsTheWorkOnAnotherThreadAndHandsDoneBackAfterIt) {
    HandedBack handed;
    ThreadTasks tasks(handed.handBack());
    std::thread::id workThread;
    bool workedFirst = false;
    tasks.run([&workThread] { workThread = std::this_thread::get_id(); },
              [&workThread, &workedFirst] { workedFirst = workThread != std::thread::id(); });
    ASSERT_TRUE(eventually([&handed] { return handed.count() == 1; }));
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_FALSE(workedFirst) << "done waits for the thread it is handed to";
    handed.done.front()();
    EXPECT_TRUE(workedFirst);
}

TEST(ThreadTasks, JobsWithoutDoneHandNothingBackAndManyJobsAllRun) {
    HandedBack handed;
    std::atomic<int> ran = 0;
    {
        ThreadTasks tasks(handed.handBack());
        for (int job = 0; job < 50; ++job) {
            tasks.run([&ran] { ++ran; }, nullptr);
        }
    }
    EXPECT_EQ(ran, 50);
    EXPECT_EQ(handed.count(), 0u);
}

TEST(ThreadTasks, DestroyingTheRunnerWaitsForAJobStillRunning) {
    HandedBack handed;
    auto tasks = std::make_unique<ThreadTasks>(handed.handBack());
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> workReturned = false;
    tasks->run(
        [&started, &workReturned, held = release.get_future().share()] {
            started.set_value();
            held.wait();
            workReturned = true;
        },
        [] {});
    started.get_future().wait();
    // Lets the job go only once the destruction below has had every chance to start.
    std::thread releaser([&release] {
        std::this_thread::yield();
        release.set_value();
    });
    tasks.reset();
    EXPECT_TRUE(workReturned);
    releaser.join();
}

} // namespace
} // namespace tabulon
