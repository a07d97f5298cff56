/*
 * Checks a click's button and menu against the pair and time stored by the last closed() call.
 */
#include "about/button_menu_memory.h"

#include "platform/tick_count.h"

namespace tabulon {

namespace {

std::uintptr_t address(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

} // namespace

bool ButtonMenuMemory::mayOpen(const void* button, const void* menu) {
    // Unsigned difference: the tick count wraps every 49.7 days.
    if (address(button) == m_button && address(menu) == m_menu &&
        m_ticks.now() - m_closedAt < kReopenDelayMs) {
        // Forgetting the pair makes the refusal work once: a second click within the delay opens
        // the menu.
        m_button = 0;
        m_menu = 0;
        return false;
    }
    return true;
}

void ButtonMenuMemory::closed(const void* button, const void* menu) {
    m_closedAt = m_ticks.now();
    m_button = address(button);
    m_menu = address(menu);
}

} // namespace tabulon
