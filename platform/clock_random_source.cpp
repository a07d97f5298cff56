/*
 * Draws evenly spread integers from a generator that can be seeded from the clock.
 */
#include "clock_random_source.h"

#include <chrono>
#include <stdexcept>

namespace tabulon {

void ClockRandomSource::seedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the count into the low 32 bits, which are all the seed uses.
    m_engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

std::int32_t ClockRandomSource::randomBelow(std::int32_t n) {
    if (n < 1) {
        throw std::invalid_argument("randomBelow needs a bound of at least 1");
    }
    // Both bounds are inclusive: n = 6 gives 0 to 5.
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
}

} // namespace tabulon
