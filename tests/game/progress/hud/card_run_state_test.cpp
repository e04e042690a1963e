// Card-run rules: slot types, the cycle table, the run's steps and the reward multiplier.
#include "game/progress/hud/card_run_state.h"

#include <gtest/gtest.h>

namespace game::card_run {
namespace {

// Exercises the card-run rules as plain functions on a RunRecord, with no scene or widget. A
// card's kind becomes a slot type, advanceRun fills slots from the right until the bar is full,
// the filled types decide the multiplier, and nextCycle picks the following reward from the one
// before. Random rolls are passed in as arguments, so the tables need no seed.
TEST(CardRunState, SlotTypes) {
    const int kinds[] = {0, 1, 2, 3, 5, 4, -1, 6};
    // Kinds 0 to 3 map to the kind plus one and wild, 5, maps to 7. The rest give 0, which is also
    // the value of an empty slot.
    const int types[] = {1, 2, 3, 4, 7, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slotType(kinds[i]), types[i]) << kinds[i];
}

// Each cycle looks at one input at most: roll100 at k 0, previous at k 1, none at k 2 and roll3
// from k 3 on. The other fields of a row don't affect its result.
struct CycleCase { int k, previous, roll100, roll3, reward, slots; const char* why; };
constexpr CycleCase kCycles[] = {
    {0, 1, 89, 0, kExtraCardsReward, 5, "first cycle, roll at 89: extra cards"},
    {0, 1, 90, 0, kCoinsReward, 4, "first cycle, roll above 89: coins on four slots"},
    {1, kCoinsReward, 0, 0, kExtraCardsReward, 5, "after coins: extra cards"},
    {1, kExtraCardsReward, 0, 0, kCoinsReward, 4, "after cards: coins"},
    {2, kCoinsReward, 0, 0, kWildCardsReward, 5, "third reward is always wild cards"},
    {3, 0, 0, 0, kCoinsReward, 4, "later: by rand() % 3"},
    {7, 0, 0, 2, kWildCardsReward, 5, "later: wild"},
};

TEST(CardRunState, CycleTable) {
    for (const auto& c : kCycles) {
        SCOPED_TRACE(c.why);
        const Cycle got = cycleFor(c.k, c.previous, c.roll100, c.roll3);
        EXPECT_EQ(got.reward, c.reward);
        EXPECT_EQ(got.slots, c.slots);
    }
}

// Fills the bar through advanceRun, so the types the multiplier reads are made the same way as in
// play.
RunRecord fourSlotRun(std::array<int, 4> kinds) {
    RunRecord run;
    run.slots = 4;
    run.reward = kCoinsReward;
    for (int k : kinds) advanceRun(run, k);
    return run;
}

struct PayCase { std::array<int, 4> kinds; int coins; const char* why; };
// Kinds 0 and 1 share a colour, and so do 2 and 3. Wild cards are left out of the comparison, so
// {3, 5, 2, 5} is judged as 3 and 2 and pays 200.
constexpr PayCase kPays[] = {
    {{0, 0, 0, 0}, 400, "one suit"},
    {{0, 1, 1, 0}, 200, "one colour"},
    {{0, 0, 2, 2}, 100, "mixed colours"},
    {{5, 5, 5, 5}, 400, "wild cards only count as one suit"},
    {{5, 2, 5, 2}, 400, "wild cards take any suit"},
    {{3, 5, 2, 5}, 200, "wild cards in a one-colour run"},
};

TEST(CardRunState, FullBarPays) {
    for (const auto& c : kPays) {
        SCOPED_TRACE(c.why);
        RunRecord run = fourSlotRun(c.kinds);
        EXPECT_EQ(run.length, 4);
        EXPECT_EQ(rewardAmount(run.reward, multiplier(run)), c.coins);
    }
    // For wild cards the multiplier itself is the amount, where coins pay 100 times it.
    EXPECT_EQ(rewardAmount(kWildCardsReward, 4), 4);
}

TEST(CardRunState, StepsFillFromTheRightAndUndoBreakEmpty) {
    RunRecord run;
    run.slots = 5;
    Advance a = advanceRun(run, 0);
    // The slot is slots - 1 - length: the first card goes to 5 - 1 - 0 = 4 and the second to 3.
    EXPECT_EQ(a.slot, 4);
    a = advanceRun(run, 3);
    EXPECT_EQ(a.slot, 3);
    EXPECT_FALSE(a.full);
    EXPECT_EQ(run.types[4], 1);
    EXPECT_EQ(run.types[3], 4);

    EXPECT_EQ(undoRunStep(run), 3);  // only the last slot goes
    EXPECT_EQ(run.length, 1);
    EXPECT_EQ(run.types[3], 0);
    EXPECT_EQ(run.types[4], 1);

    breakRun(run);
    EXPECT_EQ(run.length, 0);
    EXPECT_EQ(run.types[4], 0);
    // With nothing to undo the call reports -1, and the length must not drop below 0.
    EXPECT_EQ(undoRunStep(run), -1);
    EXPECT_EQ(run.length, 0);

    for (int i = 0; i < 4; ++i) EXPECT_FALSE(advanceRun(run, 1).full);
    EXPECT_TRUE(advanceRun(run, 1).full);
    // Cards played while the reward is paid fill nothing and do not pay again.
    a = advanceRun(run, 1);
    EXPECT_EQ(a.slot, -1);
    EXPECT_FALSE(a.full);
    // Undo past the bar's end steps back without emptying a slot.
    EXPECT_EQ(undoRunStep(run), -1);
    EXPECT_EQ(run.length, 5);
    EXPECT_EQ(undoRunStep(run), 0);
}

TEST(CardRunState, NextCycleCountsRewardsAndUsesThePreviousOne) {
    RunRecord run;
    run.reward = kCoinsReward;
    run.slots = 4;
    // The array has six entries whatever the bar's size; with four slots the last two stay 0.
    run.types = {1, 1, 1, 1, 0, 0};
    run.length = 4;
    nextCycle(run);
    EXPECT_EQ(run.cycle, 1);
    EXPECT_EQ(run.length, 0);
    EXPECT_EQ(run.types[0], 0);
    EXPECT_EQ(run.reward, kExtraCardsReward);  // after coins
    // A restart sets the cycle up again from the same previous reward.
    resetRun(run);
    // The reset must work from the reward before this cycle, coins. Using the current one, extra
    // cards, would turn the result into coins.
    EXPECT_EQ(run.reward, kExtraCardsReward);
    nextCycle(run);
    EXPECT_EQ(run.reward, kWildCardsReward);
    EXPECT_EQ(run.slots, 5);
}

}  // namespace
}  // namespace game::card_run
