#pragma once

#include "beeper.h"

namespace tabulon {

// The system's default beep (MessageBeep with 0).
class WindowsBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace tabulon
