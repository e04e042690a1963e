// Number and duration texts shared by every screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// 5000 -> "5,000"; negative numbers keep their sign in front.
std::string formatThousands(std::int64_t n);
inline std::string formatGroupedNumber(std::int64_t n) { return formatThousands(n); }
// The same for a text of decimal digits (an optional leading '-'); any other text comes back as is.
std::string formatThousandsText(std::string_view digits);
inline std::string formatThousands(std::string_view digits) { return formatThousandsText(digits); }
// Below a day "HH:MM:SS"; from a day on "<d>d <h>h", or "<d>d <m>m" in the day's first hour.
// Negative spans read as 0.
std::string formatDuration(std::int64_t seconds);
// Whole days dropped: "MM:SS" below an hour of the day, else "HH:MM:SS".
std::string formatDurationCompact(std::int64_t seconds);
inline std::string formatDurationShort(std::int64_t seconds) { return formatDurationCompact(seconds); }
// An event icon's clock: "Nd HH:MM:SS" from a whole day on, else "HH:MM:SS"; negative reads 0.
std::string formatDayClock(std::int64_t seconds);
// a / b; 0 when b is 0.
float divideFloats(float a, float b);

}  // namespace game
