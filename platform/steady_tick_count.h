#pragma once

#include "tick_count.h"

namespace tabulon {

// The milliseconds of the steady clock, which never goes back when the wall clock is set.
class SteadyTickCount final : public TickCount {
public:
    std::uint32_t now() override;
};

} // namespace tabulon
