#pragma once

#include <cstdint>

namespace tabulon {

// The process-wide uniform source of whole numbers that questions and the animation draw from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to n - 1, each equally likely; n is at least 1.
    virtual std::int32_t randomBelow(std::int32_t n) = 0;
};

} // namespace tabulon
