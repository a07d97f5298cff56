// What an adaptive set costs the GUI thread at its start: the learner model built again from a
// history of N first clicks, and the first question picked from it (which fits the model).
#include "learning/adaptive_chooser.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>

namespace {

using tabulon::Level;
using tabulon::Operation;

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

} // namespace

BENCHMARK_MAIN();
