// What adaptive practice costs: the learner model built from a history of N first clicks and the
// first question picked from it (which fits the model); a set's start on the GUI thread with a
// practice history file of 20,000 first clicks, which the models in memory spare it, and the
// background read that fills them.
#include "history/answer_history.h"
#include "history/history_store.h"
#include "learning/adaptive_chooser.h"
#include "platform/messages.h"
#include "platform/thread_tasks.h"
#include "platform/wall_clock.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using tabulon::Level;
using tabulon::Operation;
namespace fs = std::filesystem;
namespace history = tabulon::history;

std::vector<tabulon::history::FirstClick> historyOf(std::int64_t clicks) {
    std::mt19937 random(7);
    std::vector<tabulon::history::FirstClick> history;
    const auto facts = tabulon::learning::factsOf(Operation::Multiplication, Level::Easy);
    // Ten questions a set, two sets a day, as a keen learner plays.
    for (std::int64_t i = 0; i < clicks; ++i) {
        const auto& fact = facts[random() % facts.size()];
        const std::int64_t ms = 1'700'000'000'000 + (i / 20) * 86'400'000 + (i % 20) * 5'000;
        history.push_back({fact.first, fact.second, ms, random() % 5 != 0,
                           static_cast<std::int32_t>(800 + random() % 5000)});
    }
    return history;
}

void startAnAdaptiveSet(benchmark::State& state) {
    const auto history = historyOf(state.range(0));
    const std::int64_t now = history.back().unixMs / 1000 + 86'400;
    for (auto _ : state) {
        auto practice =
            tabulon::learning::practiceFrom(Operation::Multiplication, Level::Easy, history);
        practice.beginSet();
        benchmark::DoNotOptimize(practice.next(now));
    }
}
BENCHMARK(startAnAdaptiveSet)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void pickTheNextQuestion(benchmark::State& state) {
    const auto history = historyOf(2000);
    const std::int64_t now = history.back().unixMs / 1000 + 86'400;
    auto practice =
        tabulon::learning::practiceFrom(Operation::Multiplication, Level::Easy, history);
    practice.beginSet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(practice.next(now));
        state.PauseTiming();
        practice.beginSet();
        state.ResumeTiming();
    }
}
BENCHMARK(pickTheNextQuestion)->Unit(benchmark::kMicrosecond);

class QuietMessages final : public tabulon::Messages {
public:
    void error(const std::string&) override {}
    void information(const std::string&) override {}
    void warning(const std::string&) override {}
    void titled(tabulon::MessageIcon, const std::string&, const std::string&) override {}
    bool question(const std::string&, const std::string&) override { return false; }
    void warningAndWait(const std::string&, const std::string&) override {}
};

class SteadyWallClock final : public tabulon::WallClock {
public:
    tabulon::WallTime now() override { return {ms += 5000, 20270103}; }
    std::int64_t ms = 1'800'000'000'000;
};

// This thread plays the GUI thread: what the jobs hand back waits here until it runs them.
class HandBackQueue {
public:
    tabulon::ThreadTasks::HandBack handBack() {
        return [this](std::function<void()> done) {
            const std::lock_guard lock(m_mutex);
            m_done.push_back(std::move(done));
        };
    }
    void settle(tabulon::BackgroundTasks& tasks) {
        for (;;) {
            tasks.wait();
            std::vector<std::function<void()>> done;
            {
                const std::lock_guard lock(m_mutex);
                done.swap(m_done);
            }
            if (done.empty()) {
                return;
            }
            for (const auto& step : done) {
                step();
            }
        }
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_done;
};

constexpr std::int64_t kFileClicks = 20'000;

// A practice history file whose x Easy first clicks are historyOf(kFileClicks).
const std::string& historyFile() {
    static const std::string path = [] {
        std::string folder = (fs::temp_directory_path() / "tabulon-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        const std::string file = (fs::path(folder) / "history.sqlite").string();
        history::HistoryWriter writer(file, std::chrono::seconds(5));
        std::vector<history::StoredClick> clicks;
        for (const history::FirstClick& click : historyOf(kFileClicks)) {
            const std::string answer = std::to_string(click.left * click.right);
            clicks.push_back(
                {{click.unixMs, 20270103},
                 {Operation::Multiplication, Level::Easy, click.left, click.right,
                  click.correct ? answer : "0", answer, click.elapsedMs, true, false}});
        }
        writer.store(clicks);
        return file;
    }();
    return path;
}

// What a set's start cost the GUI thread while the model was built there at each set: the first
// clicks read from the file (over a connection kept open), the model built, the first question.
void startASetByReadingTheFile(benchmark::State& state) {
    tabulon::sqlite::Connection db =
        history::openHistoryForReading(historyFile(), std::chrono::milliseconds(50));
    const std::int64_t now = 1'800'000'000;
    for (auto _ : state) {
        auto practice = tabulon::learning::practiceFrom(
            Operation::Multiplication, Level::Easy,
            history::readFirstClicks(db, Operation::Multiplication, Level::Easy));
        practice.beginSet();
        benchmark::DoNotOptimize(practice.next(now));
    }
}
BENCHMARK(startASetByReadingTheFile)->Unit(benchmark::kMillisecond);

// What a set's start costs the GUI thread with the models in memory.
void startASetFromMemory(benchmark::State& state) {
    HandBackQueue queue;
    tabulon::ThreadTasks tasks(queue.handBack());
    QuietMessages messages;
    SteadyWallClock clock;
    history::AnswerHistory log(historyFile(), clock, tasks, messages);
    tabulon::learning::AdaptiveChooser chooser(log, clock);
    chooser.prepare();
    queue.settle(tasks);
    if (chooser.showings(Operation::Multiplication, Level::Easy) != kFileClicks) {
        state.SkipWithError("the history was not read");
    }
    for (auto _ : state) {
        chooser.beginSet(Operation::Multiplication, Level::Easy);
        benchmark::DoNotOptimize(chooser.next());
    }
}
BENCHMARK(startASetFromMemory)->Unit(benchmark::kMicrosecond);

// The background read that fills the models, from asking to the models taken in.
void readTheModelsInTheBackground(benchmark::State& state) {
    HandBackQueue queue;
    tabulon::ThreadTasks tasks(queue.handBack());
    QuietMessages messages;
    SteadyWallClock clock;
    history::AnswerHistory log(historyFile(), clock, tasks, messages);
    tabulon::learning::AdaptiveChooser chooser(log, clock);
    for (auto _ : state) {
        chooser.prepare();
        queue.settle(tasks);
    }
}
BENCHMARK(readTheModelsInTheBackground)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
