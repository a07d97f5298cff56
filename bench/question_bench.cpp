/*
 * Times the generation of one question for the 12 pairs of four operations and three levels, and
 * reports how many random draws a question takes on average.
 */
#include "platform/random_source.h"
#include "practice/question_generator.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>

namespace {

// The program's own kind of source, counting how often the generator draws from it.
class CountingRandom final : public tabulon::RandomSource {
public:
    std::int32_t randomBelow(std::int32_t n) override {
        ++draws;
        // Both bounds are inclusive, so n must be at least 1: n = 6 gives 0 to 5.
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
    }

    std::int64_t draws = 0;

private:
    // The fixed seed gives every run the same sequence, which keeps timings and draw counts
    // comparable.
    std::mt19937 m_engine{20240611u};
};

void generateQuestions(benchmark::State& state) {
    const auto operation = tabulon::chosenOperation(static_cast<std::int16_t>(state.range(0)));
    const auto level = tabulon::chosenLevel(static_cast<std::int16_t>(state.range(1)));
    CountingRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabulon::generateQuestion(operation, level, random));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["draws per question"] =
        benchmark::Counter(static_cast<double>(random.draws), benchmark::Counter::kAvgIterations);
}

BENCHMARK(generateQuestions)
    ->ArgNames({"operation", "level"})
    ->ArgsProduct({{1, 2, 3, 4}, {1, 2, 3}});

} // namespace
