/*
 * Takes the millisecond stamp and the local day from one clock reading, so the two agree even at
 * midnight.
 */
#include "wall_clock.h"

#include "text/local_time_text.h"

#include <chrono>
#include <ctime>

namespace tabulon {

WallTime SystemWallClock::now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    toLocalTime(seconds, local);
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives 20240305.
    return {unixMs, (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday};
}

} // namespace tabulon
