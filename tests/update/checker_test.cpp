#include "check_fakes.h"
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
    std::shared_ptr<CheckState> state = std::make_shared<CheckState>();
    std::shared_ptr<test::MemoryRegistry> registry = std::make_shared<test::MemoryRegistry>();
    std::shared_ptr<test::RecordingMessages> messages = std::make_shared<test::RecordingMessages>();
    std::shared_ptr<ScriptedFormPoster> poster;

    explicit WorkerRig(const std::string& answer)
        : poster(std::make_shared<ScriptedFormPoster>(
              std::vector<ScriptedFormPoster::Reply>{ScriptedFormPoster::answer(answer)})) {}

    void start() {
        TChecker::Start(state, {"BRELLAX - Tabulon", "3.3", "h/php/check2.php", 10000},
                        {registry, std::make_shared<test::FakeSystemIdentity>(),
                         std::make_shared<test::FixedToday>("02/01/2026"), poster, messages});
    }
    // The worker has ended and let go of everything it shared.
    bool workerGone() const { return state.use_count() == 1 && poster.use_count() == 1; }
};

const std::string kNewVersion =
    "<version>3.4</version>\n<url>https://x/</url>\n\n<result>1</result>";

TEST(TChecker, RunsTheCheckOnItsOwnThreadAndLetsGoWhenDone) {
    WorkerRig rig(kNewVersion);
    rig.start();
    ASSERT_TRUE(eventually([&rig] { return checkFinished(*rig.state); }));
    EXPECT_TRUE(rig.state->UpdateAvailable);
    EXPECT_EQ(rig.state->ServerVersion, "3.4");
    EXPECT_TRUE(eventually([&rig] { return rig.workerGone(); }));
}

TEST(TChecker, TheCheckFinishesOnlyAfterTheImportantBoxWasClosed) {
    WorkerRig rig(kNewVersion + "\n<size>1</size>\n<important>Read this</important>");
    std::promise<void> shown;
    std::promise<void> closed;
    rig.messages->whileShown = [&shown, closedSoon = closed.get_future().share()] {
        shown.set_value();
        closedSoon.wait();
    };
    rig.start();
    shown.get_future().wait();
    EXPECT_FALSE(checkFinished(*rig.state));
    closed.set_value();
    EXPECT_TRUE(eventually([&rig] { return checkFinished(*rig.state); }));
    EXPECT_TRUE(eventually([&rig] { return rig.workerGone(); }));
}

TEST(TChecker, AFailureToCountTheRunEndsTheWorkerWithoutFinishing) {
    WorkerRig rig(kNewVersion);
    rig.registry->unwritable.insert("HowMany");
    rig.start();
    ASSERT_TRUE(eventually([&rig] { return rig.workerGone(); }));
    EXPECT_FALSE(checkFinished(*rig.state));
    EXPECT_TRUE(rig.poster->posts.empty());
}

} // namespace
} // namespace tabulon
