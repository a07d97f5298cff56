#pragma once

#include "text/translatable.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tabulon {
class TickCount;
}

namespace tabulon::plans {

// The clock of a sprint or of one question's time, over the injected tick count.
class Countdown {
public:
    Countdown(TickCount& ticks, std::int32_t seconds);

    // From now, the whole time again.
    void restart();
    std::int64_t remainingMs() const;
    bool over() const { return remainingMs() == 0; }
    // As the learner reads it: a second shows until it is wholly gone (0.2 s left reads 1).
    std::int32_t secondsShown() const;

private:
    TickCount& m_ticks;
    std::int32_t m_seconds;
    std::uint32_t m_startTick = 0;
};

// A screen reader hears the time left at every half minute and in each of the last ten seconds.
bool announcesSeconds(std::int32_t seconds);
// "2:00", "0:09".
std::string clockText(std::int32_t seconds);
// "2 minutes left", "1 minute 30 seconds left", "9 seconds left"; `shown` gives each marked
// text in the learner's language.
std::string spokenTimeLeft(std::int32_t seconds, const ShownText& shown = untranslated);

} // namespace tabulon::plans
