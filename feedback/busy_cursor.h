#pragma once

namespace tabulon {

// The application-wide mouse cursor: the busy "application starting" one while a job runs.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    // Each show() is undone by one restore().
    virtual void show() = 0;
    virtual void restore() = 0;
};

} // namespace tabulon
