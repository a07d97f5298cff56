/*
 * Asks Windows for its default alert sound, without waiting for it to finish.
 */
#include "windows_beeper.h"

#include <windows.h>

namespace tabulon {

void WindowsBeeper::beep() {
    MessageBeep(0);
}

} // namespace tabulon
