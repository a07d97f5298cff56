/*
 * Cuts the steady clock's milliseconds to 32 bits, so the count wraps about every 49.7 days.
 */
#include "steady_tick_count.h"

#include <chrono>

namespace tabulon {

std::uint32_t SteadyTickCount::now() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace tabulon
