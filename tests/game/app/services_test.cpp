// Clock, random, settings wrappers and sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/audio.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/random.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/app/sound.h"
#include "support/game_test.h"

namespace {

// Runs each service against state the test controls. The clock is pinned through LocalClock,
// settings go through the stored-value wrappers, and sound is judged by the calls the Audio
// singleton has recorded. The sound test therefore clears that record before each part whose calls
// it inspects.
class Services : public testsupport::GameTest {};

TEST_F(Services, GameClockFromLocalDate) {
    struct Case { int y, mo, d, h, mi, s; std::int64_t want; };
    // The clock counts from the start of 2000 and gives each year 366 days (31622400 s), so values
    // differ from real elapsed seconds but stay in order. For 2026-03-10 the day of the year is 31
    // + 28 + 9 = 68, counted from zero. The year 2100 gives 3162240000, above the signed 32-bit
    // maximum, hence the 64-bit want.
    constexpr Case kCases[] = {
        {2000, 1, 1, 0, 0, 0, 0},
        {2000, 1, 2, 0, 0, 1, 86401},
        {2026, 3, 10, 12, 30, 15, 26LL * 31622400 + 68 * 86400 + 12 * 3600 + 30 * 60 + 15},
        {2024, 12, 31, 23, 59, 59, 24LL * 31622400 + 365 * 86400 + 86399},  // leap year, day 365
        {2100, 1, 1, 0, 0, 0, 100LL * 31622400},                            // past 32 bits
    };
    for (const auto& c : kCases) {
        engine::LocalClock::setFixed(dateTime(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(game::gameClockSeconds(), c.want) << c.y << "-" << c.mo << "-" << c.d;
    }
    engine::LocalClock::setFixed(dateTime(2024, 2, 29, 7, 8, 9));
    EXPECT_EQ(game::clockMonth(), 2);
    EXPECT_EQ(game::clockDayOfMonth(), 29);
    // Day of year counts from zero, so February 29 is 31 + 28 = 59, while month and day of month
    // count from one.
    EXPECT_EQ(game::clockDayOfYear(), 59);
    EXPECT_EQ(game::clockHour(), 7);
    EXPECT_EQ(game::clockMinute(), 8);
    EXPECT_EQ(game::clockSecond(), 9);
    EXPECT_EQ(game::daysInCurrentMonth(), 29);
    // Century years are leap years only when divisible by 400, so 2100 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(game::daysInMonth(2100, 2), 28);
    EXPECT_EQ(game::daysInMonth(2000, 2), 29);
}

TEST_F(Services, DistinctRandomsArePermutationsAndRepeatable) {
    for (int n : {6, 10, 14}) {
        std::vector<int> a(n), b(n);
        // The last argument is an exclusive upper bound. With n = 6 and bound 7 there are exactly
        // six values for six places, so the sorted result must be 1 to 6.
        game::pickDistinctRandoms(a.data(), n, n + 1);
        game::pickDistinctRandoms(b.data(), n, n + 1);
        EXPECT_EQ(a, b) << "reseeded from the same fixed time";
        std::sort(a.begin(), a.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(a[i], i + 1);
    }
}

TEST_F(Services, DistinctRandomsNeverHang) {
    // The -1 prefill proves that the zeros checked after the third place were written by the call
    // and not left over.
    std::vector<int> out(8, -1);
    game::pickDistinctRandoms(out.data(), 8, 4);  // only 1..3 exist
    std::vector<int> first(out.begin(), out.begin() + 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(std::all_of(out.begin() + 3, out.end(), [](int v) { return v == 0; }));
    EXPECT_TRUE(logged("pickDistinctRandoms"));
    // A bound with no values and a null output have no result to compare; the test passes once
    // both calls return.
    game::pickDistinctRandoms(out.data(), 3, 0);
    game::pickDistinctRandoms(nullptr, 3, 10);
}

TEST_F(Services, SplitString) {
    using V = std::vector<std::string>;
    struct Case { const char* text; const char* seps; bool skip; V want; };
    // Each character of seps separates on its own. Without skip, "1**3*" keeps the empty piece
    // between the stars and the one after the last; with skip both go. Empty text gives one empty
    // piece, or none with skip.
    const Case kCases[] = {
        {"", "*", false, V{""}},          {"", "*", true, V{}},
        {"1*2*3", "*", false, V{"1", "2", "3"}},
        {"1**3*", "*", false, V{"1", "", "3", ""}},
        {"1**3*", "*", true, V{"1", "3"}},
        {"a,b;c", ",;", false, V{"a", "b", "c"}},
        {"abc", "", false, V{"abc"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(game::splitString(c.text, c.seps, c.skip), c.want) << c.text;
}

TEST_F(Services, SettingsWrappers) {
    EXPECT_EQ(game::getStoredInt("k", 7), 7);
    game::storeInt("k", 3);
    EXPECT_EQ(game::getStoredInt("k", 7), 3);
    EXPECT_FALSE(game::getStoredBool("b", false));
    game::storeBool("b", true);
    EXPECT_TRUE(game::getStoredBool("b", false));
    game::storeInt("idx", 99);
    // 99 is above the allowed 29 and reads as 0; it is not clamped to 29.
    EXPECT_EQ(game::getStoredIntInRange("idx", 0, 29, 0), 0);
}

TEST_F(Services, SoundFollowsTheSwitch) {
    auto& audio = engine::Audio::instance();
    audio.clearCalls();
    int id = game::playSoundEffect("glassIsLan_bro_wine");
    EXPECT_GE(id, 0);
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls()[0].path, "flexibility/glassIsLan_bro_wine.ogg");
    game::setSoundOn(false);
    // The stored value is inverted: 1 means off. The default of 0 shows that the switch really
    // wrote it.
    EXPECT_EQ(game::getStoredInt("sound", 0), 1);
    // Clearing here keeps calls made by the switch itself out of the check below.
    audio.clearCalls();
    EXPECT_EQ(game::playSoundEffect("glassIsLan_bro_wine"), -1);
    EXPECT_TRUE(std::none_of(audio.calls().begin(), audio.calls().end(),
                             [](const auto& c) { return c.what == "effect"; }));
    game::setMusicOn(false);
    game::playBackgroundMusic("glassIsLan_man_score.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    game::setMusicOn(true);
    // Music is requested again after the switch is turned on. Its name already carries an
    // extension and gains just the folder, whereas an effect name gains ".ogg" too.
    game::playBackgroundMusic("glassIsLan_man_score.mp3");
    EXPECT_EQ(audio.music(), "flexibility/glassIsLan_man_score.mp3");
}

}  // namespace
