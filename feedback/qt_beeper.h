/*
 * Declares a Beeper that leaves the sound to Qt.
 */
#pragma once

#include "beeper.h"

namespace tabulon {

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace tabulon
