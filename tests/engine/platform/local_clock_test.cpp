// Local clock: calendar conversions, fixed mode and frame steps.
#include "engine/platform/local_clock.h"

#include <gtest/gtest.h>

#include "engine/base/process_state.h"

namespace {

using engine::LocalClock;
using engine::LocalDateTime;

// Checks LocalClock's conversions between calendar fields and wall seconds, and its two modes:
// fixed, where time moves by frame steps, and the device clock. Each table row is converted in
// both directions, so it pins the seconds, the fields and the derived day of year and weekday. The
// mode is process state, so the last test walks through fixed, system and reset in that order.
struct DateCase {
    int y, mo, d, h, mi, s;
    std::int64_t wall;
    // dayOfYear counts from 0, so the last day of 2000 is 365; weekday counts from Sunday as 0, so
    // the Thursday of the epoch is 4.
    int dayOfYear, weekday;
    const char* why;
};

constexpr DateCase kDates[] = {
    {1970, 1, 1, 0, 0, 0, 0, 0, 4, "epoch, a Thursday"},
    {1969, 12, 31, 23, 59, 59, -1, 364, 3, "the second before"},
    {2000, 2, 29, 6, 30, 0, 951805800, 59, 2, "leap day of a 400-year"},
    {2000, 12, 31, 23, 59, 59, 978307199, 365, 0, "last day of a leap year"},
    {1900, 3, 1, 0, 0, 0, -2203891200, 59, 4, "1900 is not leap"},
    {2024, 3, 1, 0, 0, 0, 1709251200, 60, 5, "after a leap February"},
    {2100, 2, 28, 0, 0, 0, 4107456000, 58, 0, "2100 is not leap"},
    {1, 1, 1, 0, 0, 0, -62135596800, 0, 1, "proleptic year 1"},
    {2026, 1, 1, 12, 0, 0, LocalClock::kResetWallSeconds, 0, 4, "the reset instant"},
};

TEST(LocalClock, ConvertsBothWays) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.why);
        LocalDateTime t;
        t.year = c.y, t.month = c.mo, t.day = c.d, t.hour = c.h, t.minute = c.mi, t.second = c.s;
        EXPECT_EQ(LocalClock::toWallSeconds(t), c.wall);
        const LocalDateTime back = LocalClock::fromWallSeconds(c.wall);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.mo);
        EXPECT_EQ(back.day, c.d);
        EXPECT_EQ(back.hour, c.h);
        EXPECT_EQ(back.minute, c.mi);
        EXPECT_EQ(back.second, c.s);
        EXPECT_EQ(back.dayOfYear, c.dayOfYear);
        EXPECT_EQ(back.weekday, c.weekday);
    }
}

TEST(LocalClock, OutOfRangeFieldsRollOver) {
    LocalDateTime t;
    t.year = 2025, t.month = 14, t.day = 0, t.hour = 25;  // 2026-02-00 25:00 = 2026-02-01 01:00
    const LocalDateTime n = LocalClock::fromWallSeconds(LocalClock::toWallSeconds(t));
    EXPECT_EQ(n.year, 2026);
    EXPECT_EQ(n.month, 2);
    EXPECT_EQ(n.day, 1);
    EXPECT_EQ(n.hour, 1);
    // Extremes stay inside the calendar instead of overflowing.
    EXPECT_GT(LocalClock::fromWallSeconds(INT64_MAX).year, 2'000'000'000);
    // The 64-bit limits are some 292 billion years away from the epoch, more than an int year can
    // hold, so the result has to stop near the int limits.
    EXPECT_LT(LocalClock::fromWallSeconds(INT64_MIN).year, -2'000'000'000);
}

TEST(LocalClock, FixedModeMovesOnlyByFrames) {
    LocalDateTime start;
    start.year = 2026, start.month = 6, start.day = 15, start.hour = 23, start.minute = 59, start.second = 59;
    LocalClock::setFixed(start);
    EXPECT_TRUE(LocalClock::isFixed());
    const std::int64_t t0 = LocalClock::wallSeconds();
    for (int i = 0; i < 60; ++i) LocalClock::advance(1.0 / 60.0);
    EXPECT_EQ(LocalClock::wallSeconds(), t0 + 1) << "sixty frames are one whole second";
    const LocalDateTime now = LocalClock::now();
    EXPECT_EQ(now.day, 16);
    EXPECT_EQ(now.hour, 0);
    // 60 * 3600 steps make 3600 seconds, 3601 with the one before. The float 1/60 is slightly off
    // the double one, and over this many frames the difference must not build up.
    for (int i = 0; i < 60 * 3600; ++i) LocalClock::advance(1.0f / 60.0f);
    EXPECT_EQ(LocalClock::wallSeconds(), t0 + 3601);
    LocalClock::advance(0.5);
    // This comparison allows only a few units in the last place, so no remainder of the earlier
    // frames may be left in the fraction.
    EXPECT_DOUBLE_EQ(LocalClock::wallSecondsExact(), static_cast<double>(t0 + 3601) + 0.5);

    LocalClock::useSystem();
    EXPECT_FALSE(LocalClock::isFixed());
    LocalClock::advance(1e6);  // ignored by the device clock
    EXPECT_GT(LocalClock::now().year, 2000);

    engine::resetProcessState();
    EXPECT_TRUE(LocalClock::isFixed());
    EXPECT_EQ(LocalClock::wallSeconds(), LocalClock::kResetWallSeconds);
}

}  // namespace
