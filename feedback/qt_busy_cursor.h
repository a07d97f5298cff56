#pragma once

#include "busy_cursor.h"

namespace tabulon {

// Qt's busy cursor (an arrow with a small hourglass) over every window of the program.
class QtBusyCursor final : public BusyCursor {
public:
    void show() override;
    void restore() override;
};

} // namespace tabulon
