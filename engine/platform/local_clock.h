// The device's local date and time; a test or the host fixes it, and then frames move it.
#pragma once
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 2000;    // e.g. 2026
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59
    int dayOfYear = 0;  // 0..365, 0 = 1 January
    int weekday = 0;    // 0 = Sunday
};

// The process starts in system mode; engine::resetProcessState() fixes it at kResetWallSeconds.
// Thread-safe.
class LocalClock {
public:
    // 2026-01-01 12:00:00, a Thursday.
    static constexpr std::int64_t kResetWallSeconds = 1767268800;

    // The current local time. In fixed mode: the fixed instant plus the frame time since.
    static LocalDateTime now();
    // Seconds since 1970-01-01 00:00:00 of the local wall clock (no zone shift applied).
    static std::int64_t wallSeconds();
    static double wallSecondsExact();

    // Fixed mode: the clock stands at this wall time and moves only by advance().
    static void setFixed(const LocalDateTime& t);
    static void setFixedWallSeconds(std::int64_t seconds);
    // The director calls it with each frame's dt in fixed mode. A sum within a microsecond of a whole
    // second snaps to it, so that 60 frames of 1/60 s make exactly one second.
    static void advance(double seconds);
    static void useSystem();              // back to the device clock
    static bool isFixed();

    // Conversions over the proleptic Gregorian calendar. toWallSeconds ignores dayOfYear and weekday;
    // a month outside 1..12 rolls into the year, other fields out of range add linearly.
    static std::int64_t toWallSeconds(const LocalDateTime& t);
    static LocalDateTime fromWallSeconds(std::int64_t seconds);
};

}  // namespace engine
