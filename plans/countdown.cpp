/*
 * Works out the time left from the ticks since the last start, and turns seconds into clock and
 * spoken text. Nothing runs in the background: each call reads the tick count anew.
 */
#include "countdown.h"

#include "platform/tick_count.h"

#include <algorithm>

namespace tabulon::plans {

Countdown::Countdown(TickCount& ticks, std::int32_t seconds)
    : m_ticks(ticks), m_seconds(seconds), m_startTick(ticks.now()) {}

void Countdown::restart() {
    m_startTick = m_ticks.now();
}

std::int64_t Countdown::remainingMs() const {
    // Unsigned difference: right across the tick count's wrap.
    const std::uint32_t elapsed = m_ticks.now() - m_startTick;
    // In 64 bits a late reading goes negative and is held at 0 instead of wrapping to a huge time
    // left.
    return std::max<std::int64_t>(0, std::int64_t{m_seconds} * 1000 - elapsed);
}

std::int32_t Countdown::secondsShown() const {
    // Rounds up: 200 ms gives 1199 / 1000 = 1, and only 0 ms gives 0.
    return static_cast<std::int32_t>((remainingMs() + 999) / 1000);
}

bool announcesSeconds(std::int32_t seconds) {
    return seconds > 0 && (seconds <= 10 || seconds % 30 == 0);
}

std::string clockText(std::int32_t seconds) {
    const std::int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string spokenTimeLeft(std::int32_t seconds, const ShownText& shown) {
    // English takes the first text for one, the second for any other count; a translation has
    // every plural form of its language under both.
    const auto counted = [&shown](std::int32_t n, const char* one, const char* many) {
        return shown(n == 1 ? one : many, n);
    };
    std::string minutes;
    std::string rest;
    if (seconds >= 60) {
        minutes = counted(seconds / 60, TABULON_TR_N("tabulon", "%n minute"),
                          TABULON_TR_N("tabulon", "%n minutes"));
    }
    // No time left still needs words, so 0 yields "0 seconds left"; 120 leaves this part empty.
    if (seconds % 60 != 0 || seconds == 0) {
        rest = counted(seconds % 60, TABULON_TR_N("tabulon", "%n second"),
                       TABULON_TR_N("tabulon", "%n seconds"));
    }
    // One of the two is empty here, so joining them gives the other alone.
    if (minutes.empty() || rest.empty()) {
        return fillIn(shown(TABULON_TR("tabulon", "%1 left"), -1), {minutes + rest});
    }
    return fillIn(shown(TABULON_TR("tabulon", "%1 %2 left"), -1), {minutes, rest});
}

} // namespace tabulon::plans
