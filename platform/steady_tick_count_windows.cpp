#include "steady_tick_count.h"

#include <windows.h>

namespace tabulon {

// The system's own count of milliseconds since it started, which wraps after 49.7 days.
std::uint32_t SteadyTickCount::now() {
    return GetTickCount();
}

} // namespace tabulon
