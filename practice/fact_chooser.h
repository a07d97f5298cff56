#pragma once

#include "arithmetic/operation.h"

#include <cstdint>
#include <utility>

namespace tabulon {

// Chooses the facts of a set in place of the levels' draw, for adaptive practice; the app
// session builds it over the learner model, which the practice loop does not know.
class FactChooser {
public:
    virtual ~FactChooser() = default;
    // A new set of the operation and level.
    virtual void beginSet(Operation operation, Level level) = 0;
    // The operands of the next question, a question of the set's operation and level.
    virtual std::pair<std::int32_t, std::int32_t> next() = 0;
    // The first click on the question `next` gave last.
    virtual void firstClick(bool correct, std::int32_t elapsedMs) = 0;
};

} // namespace tabulon
