// Game clock and local-date helpers over engine::LocalClock.
#include "game/app/game_clock.h"

#include <cmath>

#include "engine/platform/local_clock.h"

namespace game {

// Reads the device's local clock afresh on each call and turns it into one running count of
// seconds, single date parts, month lengths or milliseconds. The count takes all its fields from
// one snapshot, so they agree; two separate part getters may fall on either side of a tick.
std::int64_t gameClockSeconds() {
    auto t = engine::LocalClock::now();
    // After a 365-day year the count skips a day: day 364 of one year to day 0 of the next adds 2
    // x 86,400, not 86,400.
    return std::int64_t(t.year - 2000) * kGameClockYearSeconds + std::int64_t(t.dayOfYear) * 86400 +
           std::int64_t(t.hour) * 3600 + std::int64_t(t.minute) * 60 + t.second;
}

int clockSecond() { return engine::LocalClock::now().second; }
int clockMinute() { return engine::LocalClock::now().minute; }
int clockHour() { return engine::LocalClock::now().hour; }
int clockDayOfYear() { return engine::LocalClock::now().dayOfYear; }
int clockMonth() { return engine::LocalClock::now().month; }
int clockDayOfMonth() { return engine::LocalClock::now().day; }
int clockYear() { return engine::LocalClock::now().year; }
int clockWeekday() { return engine::LocalClock::now().weekday; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index within 0 to 11.
    if (month < 1 || month > 12) return 0;
    // February 1900 gets 28 days, February 2000 gets 29.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int daysInCurrentMonth() {
    auto t = engine::LocalClock::now();
    return daysInMonth(t.year, t.month);
}

std::int64_t clockMilliseconds() {
    return static_cast<std::int64_t>(std::floor(engine::LocalClock::wallSecondsExact() * 1000.0));
}

}  // namespace game
