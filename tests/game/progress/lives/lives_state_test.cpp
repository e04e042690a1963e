// Lives: the clamp and clock of setLives, regeneration, the boosted period and unlimited lives.
#include "game/progress/lives/lives_state.h"

#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"

namespace {

// Both values are written straight to the store, past setLives and its clock rule, so a test can
// begin from any pair, even one that normal play would not produce.
class LivesTest : public progress_test::StateTest {
protected:
    void setState(int lives, std::int64_t clock) {
        store().setInt("livesNum", lives);
        store().setInt64("lose_lives_time", clock);
    }
    // The default of -99 keeps a missing clock apart from a stored 0, which means a stopped one.
    std::int64_t clock() { return store().getInt64("lose_lives_time", -99); }
};

TEST_F(LivesTest, SetLivesClampsAndStartsTheClockOnlyOnADropToFour) {
    // The clock starts only when the count lands on 4 from above. A drop from 5 to 3 skips that
    // value and leaves the clock as it was, as does a rise from 3 to 4. Values outside 0 to 5 are
    // clamped before they are stored.
    const struct {
        int from, to, stored;
        bool clockStarts;
        const char* why;
    } cases[] = {
        {5, -1, 0, false, "below 0"},        {5, 9, 5, false, "above 5"},
        {5, 4, 4, true, "first life spent"}, {5, 3, 3, false, "drop past 4 leaves the clock"},
        {4, 3, 3, false, "clock already running"}, {3, 4, 4, false, "a rise to 4 is no drop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // 77 is an arbitrary old clock, easy to tell from now() when checking that it was left
        // alone.
        setState(c.from, 77);
        game::setLives(c.to);
        EXPECT_EQ(game::livesCount(), c.stored);
        EXPECT_EQ(clock(), c.clockStarts ? now() : 77);
    }
}

TEST_F(LivesTest, NextLifeSecondsCreditsWholePeriods) {
    // A life is credited only after more than a full period. With 3700 s gone, 3700 / 1800 gives
    // two lives, 2 + 2 = 4, and the spare 100 s are dropped. After exactly 1800 s nothing is
    // credited yet and the result is already -1. Reaching 5 sets the clock to now, while stopping
    // below 5 stores 0.
    const struct {
        int lives;
        std::int64_t clockAgo;  // the clock started this long before now; <= -1: in the future
        int result, livesAfter;
        std::int64_t clockAfterAgo;  // -1: stored 0
        const char* why;
    } cases[] = {
        {2, 3700, -1, 4, -1, "two periods credited, 100 s lost, clock stopped"},
        {4, 1800, -1, 4, 1800, "exactly one period credits nothing"},
        {4, 1801, -1, 5, 0, "one life credited to full re-arms the clock at now"},
        {4, 1000, 800, 4, 1000, "mid-period"},
        {3, 0, 1800, 3, 0, "period just started"},
        {0, 900000, -1, 5, 0, "many periods stop at 5"},
        {3, -50, -1, 3, -50, "clock in the future"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setState(c.lives, now() - c.clockAgo);
        EXPECT_EQ(game::nextLifeSeconds(), c.result);
        EXPECT_EQ(game::livesCount(), c.livesAfter);
        EXPECT_EQ(clock(), c.clockAfterAgo == -1 ? 0 : now() - c.clockAfterAgo);
    }
    setState(3, 0);
    EXPECT_EQ(game::nextLifeSeconds(), -1) << "no clock running";
    game::restartLivesClock();
    EXPECT_EQ(clock(), now()) << "the counter restarts a stopped clock below 5";
}

TEST_F(LivesTest, PeriodShrinksWithTheBoostInSinglePrecision) {
    // The period is 1800 / (1 + boost / 100), cut to whole seconds: a boost of 1 gives 1782.18, so
    // 1782, and 300 gives 1800 / 4 = 450. The last row would come out as 0 and is raised to 1.
    const struct {
        int boost, period;
    } cases[] = {{0, 1800}, {1, 1782}, {50, 1200}, {100, 900}, {300, 450}, {2000000000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boost);
        store().setInt("booster_count27", c.boost);
        EXPECT_EQ(game::lifePeriodSeconds(), c.period);
    }
    store().setInt("booster_count27", 2000000000);
    // Ten seconds at a period of 1 s are worth ten lives, so the count goes from 1 to the limit of
    // 5.
    setState(1, now() - 10);
    EXPECT_EQ(game::nextLifeSeconds(), -1) << "a huge boost divides by 1, never by 0";
    EXPECT_EQ(game::livesCount(), 5);
}

TEST_F(LivesTest, UnlimitedLivesExtendFromTheRunningEnd) {
    setState(2, 0);
    game::addUnlimitedLives(3600);
    EXPECT_EQ(game::unlimitedLivesEndTime(), now() + 3600);
    // Starting an unlimited period also fills the lives, here from 2 to 5.
    EXPECT_EQ(game::livesCount(), 5);
    EXPECT_TRUE(game::isUnlimitedLives());
    advanceClock(600);
    game::addUnlimitedLives(3600);
    // The running end is extended: 3,000 s left plus 3,600.
    EXPECT_EQ(game::unlimitedLivesEndTime(), now() + 6600);
    EXPECT_EQ(game::unlimitedLivesLeft(), 6600);
    game::addItemCount(game::kItemUnlimitedLives, 10);
    // Ten minutes are 600 s, added to the 6600 still left.
    EXPECT_EQ(game::unlimitedLivesLeft(), 7200) << "the item is in minutes";
    // Moves the clock exactly to the end. The end second itself no longer counts as unlimited.
    advanceClock(7200);
    EXPECT_FALSE(game::isUnlimitedLives());
    EXPECT_EQ(game::unlimitedLivesLeft(), 0);
}

}  // namespace
