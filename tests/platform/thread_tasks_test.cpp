/*
 * Checks the thread-based task runner: work runs on other threads, while its completion is passed
 * to a function supplied by the test, which decides when to call it. That makes visible the moment
 * between a completion being handed over and being run. The tests cover waiting for jobs and
 * destroying the runner before, or while, a job finishes.
 */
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

using namespace std::chrono_literals;

// Collects the `done` handed back, for the test's thread to run.
struct HandedBack {
    std::mutex mutex;
    std::vector<std::function<void()>> done;

    ThreadTasks::HandBack handBack() {
        // Called from worker threads, hence the lock. It captures this, so the collector is
        // declared before the runner in each test and outlives it.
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

TEST(ThreadTasks, RunsTheWorkOnAnotherThreadAndHandsDoneBackAfterIt) {
    HandedBack handed;
    ThreadTasks tasks(handed.handBack());
    std::thread::id workThread;
    bool workedFirst = false;
    // A default thread id means no thread, so the completion can tell whether the work has already
    // stored its own.
    tasks.run([&workThread] { workThread = std::this_thread::get_id(); },
              [&workThread, &workedFirst] { workedFirst = workThread != std::thread::id(); });
    tasks.wait();
    EXPECT_NE(workThread, std::this_thread::get_id());
    ASSERT_EQ(handed.count(), 1u);
    EXPECT_FALSE(workedFirst) << "done waits for the thread it is handed to";
    // Read without the lock, as wait() has returned and no job is left to add to the list.
    handed.done.front()();
    EXPECT_TRUE(workedFirst);
}

TEST(ThreadTasks, WaitReturnsOnceEveryJobHasReturnedAndJobsWithoutDoneHandNothingBack) {
    HandedBack handed;
    ThreadTasks tasks(handed.handBack());
    std::atomic<int> ran = 0;
    for (int job = 0; job < 50; ++job) {
        tasks.run([&ran] { ++ran; }, nullptr);
    }
    tasks.wait();
    EXPECT_EQ(ran, 50);
    EXPECT_EQ(handed.count(), 0u);
}

TEST(ThreadTasks, WaitWaitsForAJobStillRunning) {
    HandedBack handed;
    ThreadTasks tasks(handed.handBack());
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> workReturned = false;
    // The future is shared because a std::function needs a copyable callable, and a plain future
    // can only be moved.
    tasks.run(
        [&started, &workReturned, held = release.get_future().share()] {
            started.set_value();
            held.wait();
            workReturned = true;
        },
        nullptr);
    // Makes sure the job is under way, so that wait() meets a running job and not merely a queued
    // one.
    started.get_future().wait();
    // Lets the job go only once the wait below has had every chance to start.
    std::thread releaser([&release] {
        std::this_thread::yield();
        release.set_value();
    });
    tasks.wait();
    EXPECT_TRUE(workReturned);
    releaser.join();
}

TEST(ThreadTasks, ARunnerThatGoesDropsTheDoneOfItsJobsEvenOnTheirWay) {
    HandedBack handed;
    auto tasks = std::make_unique<ThreadTasks>(handed.handBack());
    bool done = false;
    tasks->run([] {}, [&done] { done = true; });
    tasks->wait();
    ASSERT_EQ(handed.count(), 1u);
    // The completion is already in the collector; calling it after this must do nothing.
    tasks.reset();
    handed.done.front()();
    EXPECT_FALSE(done);
}

TEST(ThreadTasks, ARunnerThatGoesLeavesItsRunningJobsWithWhatTheyCaptured) {
    HandedBack handed;
    auto tasks = std::make_unique<ThreadTasks>(handed.handBack());
    std::promise<void> release;
    auto captured = std::make_shared<int>(7);
    std::atomic<int> seen = 0;
    tasks->run(
        [captured, &seen, held = release.get_future().share()] {
            held.wait();
            seen = *captured;
        },
        [] {});
    // Once the test drops its own pointer, the job's captures hold the value, so this expires when
    // they are destroyed.
    std::weak_ptr<int> watch = captured;
    captured.reset();

    // The runner is destroyed on another thread, so a destructor that waited for the job would
    // show up as a timeout and not as a test that hangs.
    auto going = std::async(std::launch::async, [&tasks] { tasks.reset(); });
    const bool wentAtOnce = going.wait_for(20s) == std::future_status::ready;
    // Released whatever the outcome, because going.wait() would otherwise block if the destructor
    // does wait.
    release.set_value();
    going.wait();
    EXPECT_TRUE(wentAtOnce) << "going does not wait for the job";
    // With the runner gone there is no wait() to call, so the end of the job is polled for. The
    // job also refers to `seen` on this stack, which must not go away before it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!watch.expired() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(watch.expired()) << "the job lets go of what it captured when it ends";
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(handed.count(), 0u);
}

} // namespace
} // namespace tabulon
