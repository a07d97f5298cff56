#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tabulon {

// Every question of an operation and level, as operand pairs in ascending order; empty for an
// operation or level out of range.
std::vector<std::pair<std::int32_t, std::int32_t>> levelPool(std::int16_t islemno,
                                                             std::int16_t levelno);

} // namespace tabulon
