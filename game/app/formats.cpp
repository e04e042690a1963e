// Number and duration formatting.
#include "game/app/formats.h"

#include <cstdio>

namespace game {

// Turns numbers and second counts into display text, with no state between calls. Grouping works
// on the digit string, so values too long for an integer also format, and text containing a
// non-digit comes back ungrouped. The duration functions treat negative input as 0 and differ in
// how they present whole days.
std::string formatThousandsText(std::string_view digits) {
    std::string_view sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = digits.substr(0, 1);
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::string(sign);
    for (char c : digits)
        if (c < '0' || c > '9') return std::string(sign) + std::string(digits);
    std::string out(sign);
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before
        // index 1 and index 4, giving 1,234,567.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Going through text avoids negating the value, which would overflow for the smallest 64-bit
// integer.
std::string formatThousands(std::int64_t n) { return formatThousandsText(std::to_string(n)); }

std::string formatDuration(std::int64_t s) {
    if (s < 0) s = 0;
    char buf[48];
    if (s < 86400) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    } else {
        long long days = s / 86400, rest = s % 86400;
        // From one day up, a single smaller unit is shown: 90000 gives 1d 1h, while 88200 has
        // under an hour left over and gives 1d 30m.
        if (rest >= 3600)
            std::snprintf(buf, sizeof buf, "%lldd %dh", days, int(rest / 3600));
        else
            std::snprintf(buf, sizeof buf, "%lldd %dm", days, int(rest / 60));
    }
    return buf;
}

std::string formatDurationCompact(std::int64_t s) {
    if (s < 0) s = 0;
    // Whole days are dropped, so 90061 becomes 3661 and prints 01:01:01. Below an hour the hours
    // field is left out.
    int day = int(s % 86400);
    char buf[16];
    if (day < 3600)
        std::snprintf(buf, sizeof buf, "%02d:%02d", day / 60, day % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", day / 3600, day / 60 % 60, day % 60);
    return buf;
}

// A zero divisor yields 0, so no infinity or NaN arises from dividing by zero.
float divideFloats(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

std::string formatDayClock(std::int64_t seconds) {
    const std::int64_t s = seconds < 0 ? 0 : seconds;
    char buf[48];
    const int h = static_cast<int>(s % 86400 / 3600), m = static_cast<int>(s % 3600 / 60), sec = static_cast<int>(s % 60);
    // The day prefix starts at exactly 86400 seconds: 90061 gives 1d 01:01:01, and 86399 gives
    // 23:59:59.
    if (s > 86399)
        std::snprintf(buf, sizeof buf, "%lldd %02d:%02d:%02d", static_cast<long long>(s / 86400), h, m, sec);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
    return buf;
}

}  // namespace game
