#include "practice/level_pool.h"

#include "practice/question_generator.h"

namespace tabulon {

std::vector<std::pair<std::int32_t, std::int32_t>> levelPool(Operation operation, Level level) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pool;
    // The widest operand range of any level; isAskablePair keeps each level to its own.
    for (std::int32_t first = 1; first <= 99; ++first) {
        for (std::int32_t second = 1; second <= 99; ++second) {
            if (isAskablePair(operation, level, first, second)) {
                pool.emplace_back(first, second);
            }
        }
    }
    return pool;
}

} // namespace tabulon
