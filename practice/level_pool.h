#pragma once

#include "arithmetic/operation.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tabulon {

// Every question of an operation and level, as operand pairs in ascending order.
std::vector<std::pair<std::int32_t, std::int32_t>> levelPool(Operation operation, Level level);

} // namespace tabulon
