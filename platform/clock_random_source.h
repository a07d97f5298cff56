#pragma once

#include "random_source.h"

#include <random>

namespace tabulon {

// Mersenne Twister, unseeded until seedFromClock() (the main window seeds it when first shown).
class ClockRandomSource final : public RandomSource {
public:
    void seedFromClock();
    std::int32_t randomBelow(std::int32_t n) override;

private:
    std::mt19937 m_engine;
};

} // namespace tabulon
