#include "countdown.h"

#include "platform/tick_count.h"

#include <algorithm>

namespace tabulon::plans {

namespace {

std::string counted(std::int32_t n, const char* unit) {
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

} // namespace

Countdown::Countdown(TickCount& ticks, std::int32_t seconds)
    : m_ticks(ticks), m_seconds(seconds), m_startTick(ticks.now()) {}

void Countdown::restart() {
    m_startTick = m_ticks.now();
}

std::int64_t Countdown::remainingMs() const {
    // Unsigned difference: right across the tick count's wrap.
    const std::uint32_t elapsed = m_ticks.now() - m_startTick;
    return std::max<std::int64_t>(0, std::int64_t{m_seconds} * 1000 - elapsed);
}

std::int32_t Countdown::secondsShown() const {
    return static_cast<std::int32_t>((remainingMs() + 999) / 1000);
}

bool announcesSeconds(std::int32_t seconds) {
    return seconds > 0 && (seconds <= 10 || seconds % 30 == 0);
}

std::string clockText(std::int32_t seconds) {
    const std::int32_t rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string spokenTimeLeft(std::int32_t seconds) {
    std::string text;
    if (seconds >= 60) {
        text = counted(seconds / 60, "minute");
    }
    if (seconds % 60 != 0 || seconds == 0) {
        text += (text.empty() ? "" : " ") + counted(seconds % 60, "second");
    }
    return text + " left";
}

} // namespace tabulon::plans
