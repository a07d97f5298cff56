/*
 * Tests the sprint countdown on a clock set by hand, so no test waits: elapsed time, its rounding
 * and its end first, then which seconds are announced and how the time left is written and spoken.
 */
#include "plans/countdown.h"
#include "platform/tick_count.h"

#include <gtest/gtest.h>

namespace tabulon::plans {
namespace {

// Time stands still until a test changes value.
class SetTicks final : public TickCount {
public:
    std::uint32_t now() override { return value; }
    std::uint32_t value = 0;
};

TEST(Countdown, CountsDownShowsWholeSecondsAndEndsAtZero) {
    SetTicks ticks;
    // 4096 ms before the wrap. After 59,800 ms the counter reads 55,704, less than at the start,
    // and unsigned subtraction still gives 59,800.
    ticks.value = 0xFFFFF000u; // across the 32-bit wrap
    Countdown countdown(ticks, 60);
    EXPECT_EQ(countdown.secondsShown(), 60);
    ticks.value += 200;
    EXPECT_EQ(countdown.secondsShown(), 60);
    ticks.value += 59'600;
    EXPECT_EQ(countdown.remainingMs(), 200);
    // Seconds round up, so 200 ms still shows 1.
    EXPECT_EQ(countdown.secondsShown(), 1);
    EXPECT_FALSE(countdown.over());
    ticks.value += 200;
    EXPECT_TRUE(countdown.over());
    ticks.value += 5000;
    EXPECT_EQ(countdown.remainingMs(), 0);
    countdown.restart();
    EXPECT_EQ(countdown.secondsShown(), 60);
}

// Zero is a multiple of 30 but is not announced.
TEST(Countdown, AnnouncesEachHalfMinuteAndTheLastTenSeconds) {
    std::vector<std::int32_t> announced;
    for (std::int32_t s = 120; s >= 0; --s) {
        if (announcesSeconds(s)) {
            announced.push_back(s);
        }
    }
    EXPECT_EQ(announced,
              (std::vector<std::int32_t>{120, 90, 60, 30, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// Zero seconds are left out after whole minutes, yet spoken when nothing else remains.
TEST(Countdown, TimeLeftAsShownAndAsSpoken) {
    const std::vector<std::tuple<std::int32_t, std::string, std::string>> cases{
        {300, "5:00", "5 minutes left"},        {90, "1:30", "1 minute 30 seconds left"},
        {61, "1:01", "1 minute 1 second left"}, {9, "0:09", "9 seconds left"},
        {1, "0:01", "1 second left"},           {0, "0:00", "0 seconds left"},
    };
    for (const auto& [seconds, shown, spoken] : cases) {
        EXPECT_EQ(clockText(seconds), shown);
        EXPECT_EQ(spokenTimeLeft(seconds), spoken);
    }
}

} // namespace
} // namespace tabulon::plans
