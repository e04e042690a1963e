// Level pass rules: steps reached, claimable counts, the claim and the season change.
#include <climits>

#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/pass/level_pass_state.h"
#include "game/progress/progress_test_util.h"

namespace {

using namespace game;

// Checks the pass arithmetic on plain records first, then the same rules through the stored
// record. Season, player level and the two collected counters decide which steps are reached and
// what is still claimable. A claim gathers both rows up to the reached step and moves both
// counters there, so repeating it gives nothing. The next season starts only after the season-over
// answer is recorded, and it sets the counters back to 0. This helper builds records whose reward
// counter equals the season; a vcollected of -1 still leaves step 0 claimable.
LevelPassRecord record(int season, int collected = 0, int vcollected = -1) {
    LevelPassRecord rec;
    rec.season = season;
    rec.rewardCounter = season;
    rec.collected = collected;
    rec.vcollected = vcollected;
    return rec;
}

TEST(LevelPassState, DerivedValuesByLevel) {
    struct Case {
        int season, level;
        int reached, claimable, block;
        bool over;
        const char* why;
    };
    // Steps reached are (level - 1 - 200 * season) / 10, held between 0 and 20. Level 221 in
    // season 1 gives (220 - 200) / 10 = 2, and level 4600 in season 0 gives 459, cut to 20. Block
    // progress is the wins within the current ten, where a just finished ten reads 10 (level 11)
    // but a finished season reads 0 (level 201).
    const Case cases[] = {
        {0, 1, 0, 0, 0, false, "nothing won"},
        {0, 10, 0, 0, 9, false, "one short of the first step"},
        {0, 11, 1, 2, 10, false, "first step: kind 3 on both rows"},
        {1, 211, 1, 8, 10, false, "set 1 first step: 1 + 7"},
        {1, 221, 2, 17, 10, false, "set 1 after step 2: 1 + 7 + 9"},
        {0, 201, 20, 32, 0, true, "season done, all 20 steps: 12 + 20"},
        {0, 4600, 20, 32, 9, true, "far beyond the end still 20 steps"},
        {3, 10, 0, 0, 9, false, "stored season ahead of the player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const LevelPassRecord rec = record(c.season);
        EXPECT_EQ(levelPassStepsReached(rec, c.level), c.reached);
        EXPECT_EQ(levelPassClaimableCount(rec, c.level), c.claimable);
        // Holds because these records have claimed nothing: any reached step then leaves something
        // to take.
        EXPECT_EQ(levelPassHasUnclaimed(rec, c.level), c.reached > 0);
        EXPECT_EQ(levelPassBlockProgress(c.level), c.block);
        EXPECT_EQ(levelPassSeasonOver(rec, c.level), c.over);
    }
}

TEST(LevelPassState, TablesAndLabels) {
    // A kind of -1 means no reward. It marks an empty first-row step, such as step 1, as well as
    // an index outside the table.
    EXPECT_EQ(levelPassFirstRow(1).kind, -1);
    EXPECT_EQ(levelPassFirstRow(19).kind, 0);
    EXPECT_EQ(levelPassFirstRow(20).kind, -1) << "past the table";
    // The arguments are the reward set, then the step. Sets run from 0 to 2, so set 3 has no
    // reward.
    EXPECT_EQ(levelPassSecondRow(2, 7).kind, 0);
    EXPECT_EQ(levelPassSecondRow(2, 7).amount, 3);
    EXPECT_EQ(levelPassSecondRow(3, 0).kind, -1);
    LevelPassRecord rec = record(0);
    rec.rewardCounter = -4;  // a bad stored counter still picks a set
    // The counter wraps over three sets and the result is kept non-negative: -4 = -2 * 3 + 2 picks
    // set 2.
    EXPECT_EQ(levelPassRewardSet(rec), 2);
    EXPECT_EQ(levelPassStepLabel(record(0), 0), 10);
    EXPECT_EQ(levelPassStepLabel(record(0), 19), 200);
    EXPECT_EQ(levelPassStepLabel(record(1), 0), 210);
    EXPECT_EQ(levelPassStepLabel(record(1), 19), 400);
    rec.rewardCounter = INT_MAX;  // corrupt store: no overflow
    // The label would be far above the int range, so it is held at INT_MAX instead of wrapping to
    // a negative number.
    EXPECT_EQ(levelPassStepLabel(rec, 19), INT_MAX);
    rec.season = INT_MAX;
    rec.reset = 1;
    // Moving on from season INT_MAX must not overflow either. A wrapped, negative season would
    // make level 4600 look far ahead and reach steps, so zero steps is the check.
    EXPECT_TRUE(levelPassStartNextSeasonIfAnswered(rec));
    EXPECT_EQ(levelPassStepsReached(rec, 4600), 0);
    // The target is the next multiple of ten above the wins: level 11 has 10 wins and already aims
    // at 20.
    EXPECT_EQ(levelPassBlockTarget(1), 10);
    EXPECT_EQ(levelPassBlockTarget(11), 20);
    EXPECT_EQ(levelPassBlockTarget(15), 20);
}

TEST(LevelPassState, ClaimTakesEverythingReachedOnce) {
    LevelPassRecord rec = record(0);
    const auto first = levelPassClaim(rec, 31);  // steps 0..2
    // Second rows 3x1, 5x1, 4x1; first rows 3 and 4.
    ASSERT_EQ(first.size(), 5u);
    // Five rewards with a total of 5 mean an amount of 1 each. Step 1 adds nothing from the first
    // row.
    int total = 0;
    for (const auto& r : first) total += r.amount;
    EXPECT_EQ(total, 5);
    EXPECT_EQ(rec.collected, 3);
    EXPECT_EQ(rec.vcollected, 3);
    EXPECT_FALSE(levelPassHasUnclaimed(rec, 31));
    EXPECT_EQ(levelPassClaimableCount(rec, 31), 0);
    EXPECT_TRUE(levelPassClaim(rec, 31).empty()) << "a second claim gathers nothing";
    // Step 3 has only a second-row reward.
    const auto next = levelPassClaim(rec, 41);
    // The counters stood at 3, so ten more wins add step 3 alone and the earlier steps are not
    // gathered again.
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].kind, 4);
    EXPECT_EQ(rec.collected, 4);
}

class LevelPassStoreTest : public progress_test::StateTest {};

TEST_F(LevelPassStoreTest, SeasonOverAnsweredThenClosedStartsTheNextSeason) {
    setPlayerLevel(201);
    EXPECT_TRUE(levelPassIconCanShow());
    EXPECT_TRUE(levelPassHasClaimPopup());
    EXPECT_EQ(levelPassClaimableCount(), 32);
    // Reaching the end of the season is not enough; without the stored answer the call changes
    // nothing and returns false.
    EXPECT_FALSE(levelPassStartNextSeasonIfAnswered()) << "closing without the answer keeps the season";
    EXPECT_EQ(loadLevelPass().season, 0);
    levelPassAnswerSeasonOver();
    EXPECT_TRUE(levelPassStartNextSeasonIfAnswered());
    const LevelPassRecord rec = loadLevelPass();
    EXPECT_EQ(rec.season, 1);
    EXPECT_EQ(levelPassRewardSet(rec), 1);
    EXPECT_EQ(rec.collected, 0);
    EXPECT_EQ(rec.vcollected, 0);
    EXPECT_EQ(rec.reset, 0);
    EXPECT_FALSE(levelPassHasClaimPopup());
    // The player level is still 201. The 32 claimable rewards are no longer counted, because
    // season 1 has no step reached before level 211.
    EXPECT_FALSE(levelPassHasUnclaimed());
    EXPECT_EQ(levelPassClaimableCount(), 0);
}

TEST_F(LevelPassStoreTest, ClaimStoresCountersAndOpensFromLevel36) {
    // Three steps are already reached at level 35, yet the icon stays hidden: opening depends on
    // the level, not on rewards waiting.
    setPlayerLevel(35);
    EXPECT_FALSE(levelPassIconCanShow());
    setPlayerLevel(36);
    EXPECT_TRUE(levelPassIconCanShow());
    EXPECT_EQ(levelPassClaim().size(), 5u);  // second rows of steps 0..2, first rows of 0 and 2
    EXPECT_EQ(getStoredInt("flower_collect_index"), 3);
    EXPECT_EQ(getStoredInt("flower_vcollect_index"), 3);
    EXPECT_FALSE(levelPassHasUnclaimed());
}

}  // namespace
