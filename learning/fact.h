#pragma once

#include "arithmetic/operation.h"

#include <compare>
#include <cstdint>

namespace tabulon::learning {

// One arithmetic fact: the operation and its operands as shown, left and right of the sign.
struct Fact {
    Operation operation = Operation::Addition;
    std::int32_t first = 0;
    std::int32_t second = 0;

    auto operator<=>(const Fact&) const = default;
};

// A fact is fluent when answered right within this time (the school rule of fact fluency).
inline constexpr std::int32_t kFluentWithinMs = 3000;

// One showing of a fact, as the practice history keeps it: when it was shown (whole seconds on
// any fixed scale), whether the first click was right, and how long that click took.
struct Showing {
    Fact fact;
    std::int64_t time = 0;
    bool right = false;
    std::int32_t responseMs = 0;
};

} // namespace tabulon::learning
