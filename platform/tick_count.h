#pragma once

#include <cstdint>

namespace tabulon {

// Milliseconds since some fixed start, wrapping at 32 bits; only differences mean anything.
class TickCount {
public:
    virtual ~TickCount() = default;
    virtual std::uint32_t now() = 0;
};

} // namespace tabulon
