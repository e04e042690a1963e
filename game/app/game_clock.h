// The game clock over the device's local date and time; no server time.
#pragma once
#include <cstdint>

namespace game {

constexpr std::int64_t kGameClockYearSeconds = 31'622'400;  // 366 days: every year counts as long

// (year - 2000) x 31,622,400 + day of year x 86,400 + h x 3,600 + m x 60 + s.
std::int64_t gameClockSeconds();
int clockSecond();
int clockMinute();
int clockHour();
int clockDayOfYear();    // 0..365
int clockMonth();        // 1..12
int clockDayOfMonth();   // 1..31
int clockYear();
int clockWeekday();      // 0 = Sunday
int daysInCurrentMonth();
int daysInMonth(int year, int month);
// Milliseconds of the local wall clock (seconds x 1000 + sub-second), the seed of time-of-day draws.
std::int64_t clockMilliseconds();

}  // namespace game
