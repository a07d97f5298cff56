/*
 * Measures the practice history: loading a progress report, disk space per answer, finding weak
 * facts, and recording a click, both as the caller sees it and as the write itself. The benchmarks
 * that read share one file of about a million answers, which bigHistory() makes on first use and
 * main() removes after the run. Those that write each make a temporary folder and delete it at
 * their end. The made answers come from a fixed seed, so runs work on comparable data.
 */
#include "history/answer_history.h"
#include "history/history_store.h"
#include "history/progress_loader.h"
#include "platform/messages.h"
#include "platform/thread_tasks.h"
#include "platform/wall_clock.h"
#include "practice/question_generator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace tabulon;
namespace fs = std::filesystem;

constexpr std::int64_t kAnswers = 1'000'000;
constexpr std::int32_t kDays = 730;

class MtRandom final : public RandomSource {
public:
    // The distribution includes both its bounds, hence n - 1; n has to be at least 1.
    std::int32_t randomBelow(std::int32_t n) override {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine);
    }
    // Public because makeHistory() also draws the answer times from it, keeping a single seeded
    // sequence.
    std::mt19937 engine{20261216u};
};

// Shows nothing and answers questions with false, so no message can hold up a run.
class QuietMessages final : public Messages {
public:
    void error(const std::string&) override {}
    void information(const std::string&) override {}
    void warning(const std::string&) override {}
    void titled(MessageIcon, const std::string&, const std::string&) override {}
    bool question(const std::string&, const std::string&) override { return false; }
    void warningAndWait(const std::string&, const std::string&) override {}
};

class TickingClock final : public WallClock {
public:
    // Successive calls get times one apart, while the day stays the same.
    WallTime now() override { return {++ms, 20261216}; }
    std::int64_t ms = 1'765'000'000'000;
};

// Index 365 gives 20250101 + 10000 + 100 + 1 = 20260202: one year of 336 days, then one month of
// 28, then one day.
std::int32_t dayNumber(std::int32_t index) {
    // Not calendar-exact, which the figures don't need: 28-day months from 2025-01-01.
    return 20250101 + (index / 336) * 10000 + (index / 28 % 12) * 100 + index % 28;
}

// Two years of play: sets of ten at every operation and level, most answers right at the first
// click, times spread like a learner's.
fs::path makeHistory() {
    std::string folder = (fs::temp_directory_path() / "tabulon-bench-XXXXXX").string();
    // mkdtemp() writes the unique name over the X's in place, so the string has to be modifiable
    // and holds the real path afterwards.
    if (::mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    const fs::path path = fs::path(folder) / "history.sqlite";
    history::HistoryWriter writer(path.string(), std::chrono::seconds(5));
    MtRandom random;
    // The median is e^0.6, about 1.8 seconds, with a long tail of slow answers.
    std::lognormal_distribution<double> seconds(0.6, 0.6);
    std::vector<history::StoredClick> batch;
    std::int64_t written = 0;
    while (written < kAnswers) {
        const Operation operation =
            kOperations[static_cast<std::size_t>(random.randomBelow(4))].operation;
        const Level level = kLevels[static_cast<std::size_t>(random.randomBelow(3))].level;
        // Spreads the answers evenly over the days: answer 500,000 falls on index 365, and the
        // last index is 729.
        const std::int32_t day = dayNumber(static_cast<std::int32_t>(written * kDays / kAnswers));
        for (int q = 0; q < 10 && written < kAnswers; ++q) {
            const QuestionRecord question = generateQuestion(operation, level, random);
            const bool missed = random.randomBelow(5) == 0;
            const auto elapsed = static_cast<std::int32_t>(seconds(random.engine) * 1000);
            // Taken once per question, so a missed question's two rows share a time.
            const std::int64_t time = 1'735'689'600'000 + written * 60'000;
            if (missed) {
                // The first choice serves as the wrong answer unless it is the right one; then the
                // second does.
                const std::string wrong = question.AnswerChoices[0] == question.RightAnswer
                                              ? question.AnswerChoices[1]
                                              : question.AnswerChoices[0];
                batch.push_back({{time, day},
                                 {operation, level, question.FirstOperand, question.SecondOperand,
                                  wrong, question.RightAnswer, elapsed, true}});
                // A miss adds two rows after a single check of the limit, so the file may end with
                // 1,000,001.
                ++written;
            }
            // After a miss this is the second click: 700 later, and with its last flag false, so
            // one row per question has that flag set.
            batch.push_back(
                {{time, day},
                 {operation, level, question.FirstOperand, question.SecondOperand,
                  question.RightAnswer, question.RightAnswer, elapsed + 700 * missed, !missed}});
            ++written;
        }
        // Storing in large batches takes about fifty calls for the million rows and bounds the
        // memory held.
        if (batch.size() >= 20'000) {
            writer.store(batch);
            batch.clear();
        }
    }
    // What is left since the last full batch.
    writer.store(batch);
    return path;
}

// Made by the first benchmark that needs it, removed at the end.
fs::path g_bigHistory;

const fs::path& bigHistory() {
    if (g_bigHistory.empty()) {
        g_bigHistory = makeHistory();
    }
    return g_bigHistory;
}

void loadProgressReportOverAMillionAnswers(benchmark::State& state) {
    // Fetched ahead of the loop, so making the file isn't timed.
    const std::string path = bigHistory().string();
    std::size_t days = 0;
    for (auto _ : state) {
        const history::ProgressReport report = history::loadProgressReport(path, {});
        days = report.days.size();
        benchmark::DoNotOptimize(report);
    }
    state.counters["day figures"] = static_cast<double>(days);
}
BENCHMARK(loadProgressReportOverAMillionAnswers)->Unit(benchmark::kMillisecond);

void bytesOnDiskPerAnswer(benchmark::State& state) {
    const fs::path& path = bigHistory();
    {
        history::Connection db(path.string(), false, std::chrono::seconds(5));
        // Moves what is still in SQLite's write-ahead log into the main file, whose size alone is
        // read below. The block closes the connection before that.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        bytes = fs::file_size(path);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes per answer"] = static_cast<double>(bytes) / kAnswers;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
// The counters are the result here, not the time, so one pass is enough.
BENCHMARK(bytesOnDiskPerAnswer)->Iterations(1);

// What the question draw asks of the history on the GUI thread when the option is on.
void weakFactsOfALevel(benchmark::State& state) {
    const Operation operation = chosenOperation(static_cast<std::int16_t>(state.range(0)));
    const Level level = chosenLevel(static_cast<std::int16_t>(state.range(1)));
    TickingClock clock;
    // Whatever the jobs hand back is dropped.
    ThreadTasks tasks([](std::function<void()>) {});
    QuietMessages messages;
    history::AnswerHistory history(bigHistory().string(), clock, tasks, messages);
    std::size_t weak = 0;
    for (auto _ : state) {
        weak = history.weakFacts(operation, level).size();
    }
    state.counters["weak facts"] = static_cast<double>(weak);
}
// Multiplication is 3; the levels are Easy (1) and Hard (3).
BENCHMARK(weakFactsOfALevel)
    ->ArgNames({"operation", "level"})
    ->Args({3, 1})
    ->Args({3, 3})
    ->Unit(benchmark::kMicrosecond);

// The time record() takes on the GUI thread, the write itself running on a job of its own; the
// job is awaited between clicks, as the seconds between a learner's clicks allow.
void recordOnTheCallingThread(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "tabulon-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    TickingClock clock;
    ThreadTasks tasks([](std::function<void()> done) { done(); });
    QuietMessages messages;
    history::AnswerHistory history(folder + "/history.sqlite", clock, tasks, messages);
    const history::AnswerClick click{
        Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 1200, true};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        history.record(click);
        const auto end = std::chrono::steady_clock::now();
        // Outside the measured span, so the next record() doesn't overlap this one's write.
        tasks.wait();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    fs::remove_all(folder);
}
// With manual time the library would choose the number of iterations from record() alone, although
// each one also waits for its write; the fixed count bounds the run.
BENCHMARK(recordOnTheCallingThread)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

// The same click's write on its job: a transaction with its disk flush.
void storeOneClickOnItsJob(benchmark::State& state) {
    std::string folder = (fs::temp_directory_path() / "tabulon-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    history::HistoryWriter writer(folder + "/history.sqlite", std::chrono::seconds(5));
    std::int64_t time = 0;
    for (auto _ : state) {
        // The rising time keeps the clicks from being identical rows.
        writer.store({{{++time, 20261216},
                       {Operation::Multiplication, Level::Easy, 7, 8, "56", "56", 1200, true}}});
    }
    fs::remove_all(folder);
}
BENCHMARK(storeOneClickOnItsJob)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // Empty when a filter left out the benchmarks that read. Removing the parent folder also takes
    // files SQLite may have left beside the history, and the error code keeps a failed removal
    // from throwing.
    if (!g_bigHistory.empty()) {
        fs::remove_all(g_bigHistory.parent_path(), ignored);
    }
}
