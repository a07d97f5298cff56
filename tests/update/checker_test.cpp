/*
 * Runs TChecker::Start on a background worker, with a scripted poster, an in-memory registry and
 * recorded messages in place of the outside world. A rig owns what the worker touches, start()
 * launches the check, and the test thread waits for it before reading the rest of the state. The
 * cases cover a normal run, one held up by an open message box and one that fails before it posts.
 */
#include "check_fakes.h"
#include "platform/thread_tasks.h"
#include "tests/support/fakes.h"
#include "update/checker.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace tabulon {
namespace {

using test::ScriptedFormPoster;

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

struct WorkerRig {
    CheckState state;
    std::shared_ptr<test::MemoryRegistry> registry = std::make_shared<test::MemoryRegistry>();
    std::shared_ptr<test::RecordingMessages> messages = std::make_shared<test::RecordingMessages>();
    std::shared_ptr<ScriptedFormPoster> poster;
    CheckServices services;
    // Runs done at once on whichever thread hands it over, so no event loop is needed.
    ThreadTasks tasks{[](std::function<void()> done) { done(); }};

    explicit WorkerRig(const std::string& answer)
        : poster(std::make_shared<ScriptedFormPoster>(
              std::vector<ScriptedFormPoster::Reply>{ScriptedFormPoster::answer(answer)})),
          services{registry, std::make_shared<test::FakeSystemIdentity>(),
                   std::make_shared<test::FixedToday>("02/01/2026"), poster, messages} {}
    // The worker borrows the state and the services.
    ~WorkerRig() { tasks.wait(); }

    void start() {
        TChecker::Start(tasks, state, {"BRELLAX - Tabulon", "3.3", "h/php/check2.php", 10000},
                        services);
    }
};

const std::string kNewVersion =
    "<version>3.4</version>\n<url>https://x/</url>\n\n<result>1</result>";

TEST(TChecker, RunsTheCheckAsABackgroundJob) {
    WorkerRig rig(kNewVersion);
    rig.start();
    ASSERT_TRUE(eventually([&rig] { return checkFinished(rig.state); }));
    EXPECT_TRUE(rig.state.UpdateAvailable);
    EXPECT_EQ(rig.state.ServerVersion, "3.4");
    EXPECT_EQ(rig.poster->posts.size(), 1u);
}

TEST(TChecker, TheCheckFinishesOnlyAfterTheImportantBoxWasClosed) {
    WorkerRig rig(kNewVersion + "\n<size>1</size>\n<important>Read this</important>");
    std::promise<std::thread::id> shown;
    std::promise<void> closed;
    // share() replaces the move-only future with a copyable one, so the whole lambda can be
    // copied.
    rig.messages->whileShown = [&shown, closedSoon = closed.get_future().share()] {
        shown.set_value(std::this_thread::get_id());
        closedSoon.wait();
    };
    rig.start();
    // get() blocks until the box is shown. From then on the worker is held in closedSoon.wait(),
    // so the check below can't race with its finishing.
    EXPECT_NE(shown.get_future().get(), std::this_thread::get_id()) << "the box waits elsewhere";
    EXPECT_FALSE(checkFinished(rig.state));
    closed.set_value();
    EXPECT_TRUE(eventually([&rig] { return checkFinished(rig.state); }));
}

TEST(TChecker, AFailureToCountTheRunEndsTheWorkerWithoutFinishing) {
    WorkerRig rig(kNewVersion);
    rig.registry->unwritable.insert("HowMany");
    rig.start();
    // Waits for the worker itself, because the finished flag is expected to stay false and polling
    // it would only run into the time limit.
    rig.tasks.wait();
    EXPECT_FALSE(checkFinished(rig.state));
    EXPECT_TRUE(rig.poster->posts.empty());
}

} // namespace
} // namespace tabulon
