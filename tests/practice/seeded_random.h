#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulon::test {

// Answers the given numbers first, then a fixed-seed Mersenne Twister: a test can force the
// first draws of a question and still let the rest run its natural course.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed, std::vector<std::int32_t> prefix = {})
        : m_engine(seed), m_prefix(prefix.begin(), prefix.end()) {}

    std::int32_t randomBelow(std::int32_t n) override {
        if (m_prefix.empty()) {
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
        }
        const std::int32_t value = m_prefix.front();
        m_prefix.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("forced number " + std::to_string(value) + " is not below " +
                                   std::to_string(n));
        }
        return value;
    }

private:
    std::mt19937 m_engine;
    std::deque<std::int32_t> m_prefix;
};

} // namespace tabulon::test
