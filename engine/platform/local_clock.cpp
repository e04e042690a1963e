// Local wall clock: the device's (system mode) or a fixed instant moved by frames (fixed mode).
#include "engine/platform/local_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/base/process_state.h"

namespace engine {
namespace {

// Serves local wall time as a count of seconds from one shared, mutex-guarded state. In system
// mode each read asks the device; in fixed mode it returns the stored whole seconds, plus the
// fraction for wallSecondsExact(), until advance() or a setter changes them. Both modes meet in
// the same calendar arithmetic: device fields and setFixed() go through toWallSeconds(), and now()
// turns wallSeconds() back into fields. A reset hook, registered during static initialization,
// switches to fixed mode.
constexpr std::int64_t kSecondsPerDay = 86400;
// Keeps the year of any converted instant inside an int.
constexpr std::int64_t kMaxAbsSeconds = 67'000'000'000'000'000;

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    // Whole seconds apart from the fraction, so that frame steps do not lose precision.
    std::int64_t fixedWhole = 0;
    double fixedFraction = 0.0;
};

// Never deleted, so calls made while static objects are being destroyed still find it.
ClockState& state() {
    static ClockState* s = new ClockState;
    return *s;
}

// Rounds down where C++ division truncates toward zero: -1 / 86400 gives -1 here, so the second
// before 1970 is second 86399 of day -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // The year is counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days make 400 years; 719468 is the day number of 1970-01-01 counted from 0000-03-01.
    return era * 146097 + doe - 719468;
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The zone and daylight-saving shift are already in the local fields, so the result can jump when
// that shift changes.
double systemWallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const time_t whole = ts.tv_sec;
    tm local{};
    localtime_r(&whole, &local);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
    return static_cast<double>(LocalClock::toWallSeconds(t)) + ts.tv_nsec * 1e-9;
}

const bool kResetRegistered = (addResetHook("local clock", [] { LocalClock::setFixedWallSeconds(LocalClock::kResetWallSeconds); }), true);

}  // namespace

std::int64_t LocalClock::toWallSeconds(const LocalDateTime& t) {
    // Months outside 1..12 roll into the year; days, hours, minutes and seconds add linearly.
    const std::int64_t months0 = static_cast<std::int64_t>(t.month) - 1;
    // Month 0 gives months0 = -1, hence December of the year before.
    const std::int64_t year = static_cast<std::int64_t>(t.year) + floorDiv(months0, 12);
    const std::int64_t month = months0 - floorDiv(months0, 12) * 12 + 1;
    // The day is added after the conversion, so 30 February 2026 becomes 2 March.
    const std::int64_t days = daysFromCivil(year, month, 1) + (static_cast<std::int64_t>(t.day) - 1);
    return days * kSecondsPerDay + static_cast<std::int64_t>(t.hour) * 3600 +
           static_cast<std::int64_t>(t.minute) * 60 + t.second;
}

LocalDateTime LocalClock::fromWallSeconds(std::int64_t seconds) {
    seconds = std::clamp(seconds, -kMaxAbsSeconds, kMaxAbsSeconds);
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secOfDay = seconds - days * kSecondsPerDay;

    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365; the last term keeps day 146096, the era's
    // final one, in year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doyMar = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doyMar + 2) / 153;
    const std::int64_t d = doyMar - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2);

    LocalDateTime t;
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(secOfDay / 3600);
    t.minute = static_cast<int>(secOfDay / 60 % 60);
    t.second = static_cast<int>(secOfDay % 60);
    static constexpr int kBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // For 1 March 2024 this is 59 + 1 - 1 + 1 = 60.
    t.dayOfYear = kBeforeMonth[m - 1] + static_cast<int>(d) - 1 + (m > 2 && isLeap(y) ? 1 : 0);
    const std::int64_t w = days + 4;  // 1970-01-01 was a Thursday
    t.weekday = static_cast<int>(w - floorDiv(w, 7) * 7);
    return t;
}

double LocalClock::wallSecondsExact() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return static_cast<double>(s.fixedWhole) + s.fixedFraction;
    }
    return systemWallSeconds();
}

std::int64_t LocalClock::wallSeconds() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return s.fixedWhole;
    }
    // A plain cast would round instants before 1970 up instead of down.
    return static_cast<std::int64_t>(std::floor(systemWallSeconds()));
}

LocalDateTime LocalClock::now() { return fromWallSeconds(wallSeconds()); }

void LocalClock::setFixed(const LocalDateTime& t) { setFixedWallSeconds(toWallSeconds(t)); }

void LocalClock::setFixedWallSeconds(std::int64_t seconds) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.fixedWhole = std::clamp(seconds, -kMaxAbsSeconds, kMaxAbsSeconds);
    s.fixedFraction = 0.0;
}

void LocalClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.fixed) return;
    // Bounds the step so that the cast to an integer and the sum below cannot overflow.
    seconds = std::clamp(seconds, -1e15, 1e15);
    double fraction = s.fixedFraction + seconds;
    // Sixty steps of 1/60 s must make exactly one second, not 0.99999999999999989.
    const double nearest = std::round(fraction);
    if (std::fabs(fraction - nearest) < 1e-6) fraction = nearest;
    // Floor keeps the fraction in [0, 1) for backward steps too: 0.25 - 0.5 gives whole -1 and
    // fraction 0.75.
    const double whole = std::floor(fraction);
    s.fixedWhole = std::clamp(s.fixedWhole + static_cast<std::int64_t>(whole), -kMaxAbsSeconds, kMaxAbsSeconds);
    s.fixedFraction = fraction - whole;
}

void LocalClock::useSystem() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
}

bool LocalClock::isFixed() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

}  // namespace engine
