// Number and duration texts.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/app/formats.h"

namespace {

// INT64_MIN is here because its positive counterpart does not fit in 64 bits: a formatter that
// simply negates its input would overflow on it.
TEST(Formats, Thousands) {
    struct Case { std::int64_t n; const char* text; };
    constexpr Case kCases[] = {{0, "0"},          {999, "999"},          {1000, "1,000"},
                               {5000, "5,000"},   {77777, "77,777"},     {120000, "120,000"},
                               {1234567, "1,234,567"}, {-1250, "-1,250"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : kCases) EXPECT_EQ(game::formatThousands(c.n), c.text) << c.n;
}

// The text form groups digits without going through a number: the 20-digit case is larger than
// INT64_MAX. Input that is not all digits, such as "12a45", comes back unchanged, and so does an
// empty text.
TEST(Formats, ThousandsText) {
    struct Case { const char* in; const char* out; };
    constexpr Case kCases[] = {{"", ""}, {"7", "7"}, {"1250", "1,250"}, {"12345678901234567890", "12,345,678,901,234,567,890"},
                               {"-600", "-600"}, {"12a45", "12a45"}};
    for (const auto& c : kCases) EXPECT_EQ(game::formatThousandsText(c.in), c.out) << c.in;
    EXPECT_EQ(game::formatThousands(std::string_view("77777")), "77,777");
    // A literal 0 could also convert to a null character pointer, so this pins that the call picks
    // the number form and not the text one.
    EXPECT_EQ(game::formatThousands(0), "0");
}

// From one day on, the full form keeps two units and the compact form drops the days. For 86400 +
// 125 s the full form has no whole hour to show and gives "1d 2m", while the compact one shows the
// 125 s as "02:05". Negative times count as zero.
TEST(Formats, Durations) {
    struct Case { std::int64_t s; const char* full; const char* compact; };
    constexpr Case kCases[] = {
        {0, "00:00:00", "00:00"},          {59, "00:00:59", "00:59"},
        {3599, "00:59:59", "59:59"},       {3600, "01:00:00", "01:00:00"},
        {3725, "01:02:05", "01:02:05"},    {86399, "23:59:59", "23:59:59"},
        {86400, "1d 0m", "00:00"},         {90000, "1d 1h", "01:00:00"},
        {86400 + 125, "1d 2m", "02:05"},   {10 * 86400 + 23 * 3600, "10d 23h", "23:00:00"},
        {-5, "00:00:00", "00:00"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(game::formatDuration(c.s), c.full) << c.s;
        EXPECT_EQ(game::formatDurationCompact(c.s), c.compact) << c.s;
    }
}

// A zero divisor gives 0 instead of the infinity that float division would produce.
TEST(Formats, DivideByZeroIsNeutral) {
    EXPECT_FLOAT_EQ(game::divideFloats(3, 2), 1.5f);
    EXPECT_FLOAT_EQ(game::divideFloats(3, 0), 0.0f);
}

}  // namespace
