#pragma once

#include <cstdint>

namespace tabulon {

class TickCount;

// The memory behind a menu dropped down below a button: the click on the button that closes
// its open menu arrives just after the menu closed, and must not open it again. Outlives the
// windows whose buttons it remembers; the remembered button and menu are only compared.
class ButtonMenuMemory {
public:
    static constexpr std::uint32_t kReopenDelayMs = 100;

    explicit ButtonMenuMemory(TickCount& ticks) : m_ticks(ticks) {}

    // Whether a click on `button` may drop `menu` down. A click within 100 ms of that menu
    // closing below that button is refused, and the memory is cleared.
    bool mayOpen(const void* button, const void* menu);
    // The menu has just closed.
    void closed(const void* button, const void* menu);

private:
    TickCount& m_ticks;
    // Addresses only: the objects may be gone by the next call.
    std::uintptr_t m_button = 0;
    std::uintptr_t m_menu = 0;
    std::uint32_t m_closedAt = 0;
};

} // namespace tabulon
