/*
 * Formats milliseconds as seconds with one decimal: 2449 gives "2.4 s", 49 gives "0.0 s".
 */
#include "seconds_text.h"

#include <cstdio>

namespace tabulon {

std::string secondsText(std::int32_t milliseconds) {
    if (milliseconds <= 0) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", milliseconds / 1000.0);
    return text;
}

} // namespace tabulon
