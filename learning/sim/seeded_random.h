#pragma once

#include "platform/random_source.h"

#include <cstdint>
#include <random>

namespace tabulon::learning {

// A random source with a seed of its own, so that a simulated course can be run again.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    std::int32_t randomBelow(std::int32_t n) override {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace tabulon::learning
