#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabulon {

// The median of answer times; of an even count, the mean of the middle two, rounded down; 0 of
// none.
inline std::int32_t medianOf(std::vector<std::int32_t> times) {
    if (times.empty()) {
        return 0;
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    if (times.size() % 2 != 0) {
        return *middle;
    }
    const std::int32_t below = *std::max_element(times.begin(), middle);
    return static_cast<std::int32_t>((std::int64_t{below} + *middle) / 2);
}

} // namespace tabulon
