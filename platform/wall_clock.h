#pragma once

#include <cstdint>

namespace tabulon {

// A moment as the practice history keeps it: milliseconds since 1970 (UTC) and the local
// calendar day it falls on, as YYYYMMDD.
struct WallTime {
    std::int64_t unixMs = 0;
    std::int32_t localDay = 0;
};

// The calendar clock; tests script it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual WallTime now() = 0;
};

// The system's clock in the time zone of the process.
class SystemWallClock final : public WallClock {
public:
    WallTime now() override;
};

} // namespace tabulon
