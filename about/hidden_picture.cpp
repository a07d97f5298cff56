/*
 * Works out the hidden picture's timing and panel positions from its arguments alone, keeping no
 * state.
 */
#include "about/hidden_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tabulon {

int eggTimerInterval(int screenDpi, int windowDpi) {
    const std::int64_t numerator = std::int64_t{screenDpi} * 5;
    std::int64_t quotient = numerator / windowDpi;
    const std::int64_t twiceRemainder = 2 * (numerator % windowDpi);
    // 96 over 192 gives 480 / 192 = 2, remainder 96: an exact half, so the even 2 stays.
    if (twiceRemainder > windowDpi || (twiceRemainder == windowDpi && quotient % 2 != 0)) {
        ++quotient;
    }
    // A QTimer with interval 0 would fire on every pass of the event loop.
    return static_cast<int>(std::max<std::int64_t>(quotient, 1));
}

int slidPanelLeft(int startLeft, int ticks, double pixelRatio) {
    // At ratio 1.5, 3 ticks make 15 device pixels, or 10 logical ones.
    return startLeft + static_cast<int>(std::lround(ticks * kPanelSlideStep / pixelRatio));
}

int centredLeft(int clientWidth, int panelWidth) {
    return (clientWidth - panelWidth) / 2;
}

} // namespace tabulon
