// Adventure pass rules: runs and task draws, counting and applying gains, points to levels, claims and cycles.
#include "game/events/adventurepass/adventure_pass_state.h"

#include <set>

#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/level/auto_player.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Each test starts at card level 40 with the pass window open for 100,000 s and a freshly reset
// record. The helpers write record slots directly, so a test can put the pass into any state
// without playing up to it, and then checks what the rule functions make of that state.
class AdventurePassState : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        open();
        resetAdventurePass();
    }
    // Also called after every simulated relaunch in the kill test, because task counting needs
    // time left on the activity.
    void open() { setActivityEndTime(kActivityAdventurePass, now() + 100000); }
    void slot(int s, int v) { setAdventurePassSlot(s, v); }
    // Tasks of the given types at level 0, no progress.
    void tasks(int a, int b, int c) {
        // Only the three type slots are written. Level 0 and no progress come from the reset in
        // SetUp, so calling this after progress was made would keep that progress under the new
        // types.
        slot(kPassSlotTaskType, a);
        slot(kPassSlotTaskType + 1, b);
        slot(kPassSlotTaskType + 2, c);
    }
};

TEST_F(AdventurePassState, ARunDrawsThreeDifferentTasksAndKeepsTheGuide) {
    // Set once before the loop and read after it: sixty new runs must leave the guide step alone,
    // while each run puts the pass back to level 1.
    setAdventurePassGuideStep(3);
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        startAdventurePassRun();
        // A set drops duplicates, so a size of 3 proves that the three slots hold different types.
        const std::set<int> types{adventurePassTaskType(0), adventurePassTaskType(1), adventurePassTaskType(2)};
        EXPECT_EQ(types.size(), 3u);
        // The valid task levels depend on the type, so each level is checked against the count of
        // its own type.
        for (int s = 0; s < 3; ++s) EXPECT_LT(adventurePassTaskLevel(s), taskLevelCount(adventurePassTaskType(s)));
    }
    EXPECT_EQ(adventurePassGuideStep(), 3);
    EXPECT_EQ(adventurePassLevel(), 1);
}

TEST_F(AdventurePassState, TwoOthersOfOneTypeNeverDrawTheLastType) {
    // Slots 1 and 2 hold the same type, so slot 0 has one type to avoid instead of two. A draw
    // that counted the others without looking for duplicates would get its range wrong here.
    tasks(4, 4, 4);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        const int t = drawTaskType(0);
        EXPECT_NE(t, 4);
        // Type 12 is still accepted when it is read from a stored record, as the damaged record
        // test shows; only the draw leaves it out.
        EXPECT_NE(t, 12) << "the twelfth entry of the list is never drawn";
    }
}

TEST_F(AdventurePassState, OnlyCurrentTypesCountAndOnlyWhileThePassRuns) {
    // Gains are indexed by slot, not by type: type 8 sits in slot 1, so its two counts appear as
    // the second number. Type 5 is in no slot and its count vanishes.
    tasks(0, 8, 2);
    countAdventurePassTask(5, 1);
    countAdventurePassTask(8, 1);
    countAdventurePassTask(8, 1);
    countAdventurePassTask(0, 1);
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{1, 2, 0}));
    // An end time equal to now already means no time left. Gains counted before that stay pending
    // until they are applied or discarded.
    setActivityEndTime(kActivityAdventurePass, now());
    countAdventurePassTask(0, 1);
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{1, 2, 0})) << "no time left: nothing counted";
    discardAdventurePassGains();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0}));
}

TEST_F(AdventurePassState, PlayedLevelsCountTheTasksAndALostOneDropsThem) {
    tasks(0, 1, 7);
    store().setInt("card_level", 40);
    const AutoplayResult r = autoplayLevel();
    ASSERT_TRUE(r.loaded);
    const PassGains g = adventurePassPendingGains();
    // The automatic player may win or lose the deal, so both outcomes are checked. A win gives 1
    // to each of the first two slots, and type 7 in the third gains the stock that was left over.
    if (r.won) {
        EXPECT_EQ(g[0], 1);
        EXPECT_EQ(g[1], 1);
        EXPECT_EQ(g[2], r.stockLeft);
    } else {
        EXPECT_EQ(g, (PassGains{0, 0, 0}));
    }
    // Puts at least one gain in place whichever way the played level ended, so the check after the
    // loss has something to drop.
    countAdventurePassTask(0, 1);
    loseLevel(playerLevel(), 100);
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0})) << "a lost level drops every unapplied gain";
}

TEST_F(AdventurePassState, AWinKeepsItsGainsThroughAKillAndALevelInPlayDoesNot) {
    // The store has to be backed by a file, otherwise nothing could come back after relaunch().
    useStoreFile();
    tasks(0, 1, 2);
    // Imitates a kill between frames: what was in the store by then is committed and read back,
    // while gains held only in memory are lost.
    auto killed = [&] {
        engine::Settings::instance().commit();  // the last frame ended
        relaunch();
        open();
    };
    countAdventurePassTask(0, 1);
    countAdventurePassTask(1, 1);
    killed();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0})) << "a level killed before its win counts nothing";

    countAdventurePassTask(0, 1);
    countAdventurePassTask(1, 1);
    keepAdventurePassGains();  // the win
    // Counted after the keep and therefore not part of it. The next relaunch brings back 1 and 1
    // from the win, but not these 3.
    countAdventurePassTask(2, 3);  // the next level, killed in play
    killed();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{1, 1, 0})) << "kept with the win";

    // The gains brought back by the relaunch are the base for the next keep: 1 + 1 gives 2 in the
    // second slot.
    countAdventurePassTask(1, 1);
    keepAdventurePassGains();
    killed();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{1, 2, 0})) << "wins add up";
    EXPECT_EQ(applyAdventurePassGains(), (PassGains{1, 2, 0}));
    killed();
    // Applying must clear the stored copy as well as the one in memory, or each launch would apply
    // the same gains again.
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0})) << "applied once";
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress + 1), 2);

    countAdventurePassTask(0, 1);
    keepAdventurePassGains();
    loseLevel(playerLevel(), 100);
    killed();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0})) << "a lost level drops the kept gains too";

    // The fields are split at the asterisks. -5 is raised to 0, 99999999 is cut to 1,000,000 and
    // the unreadable x becomes 0.
    store().setString("adventure_pass_gains", "-5*99999999*x");
    killed();
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 1000000, 0})) << "a damaged store is kept in range";
}

TEST_F(AdventurePassState, ApplyingCapsAtTheTargetKeepsTheShownProgressAndEmptiesTheGains) {
    tasks(0, 1, 2);  // targets 1, 5, 20
    slot(kPassSlotProgress + 2, 5);
    // Three gained against a target of 1. The returned gain stays 3, while the stored progress
    // stops at 1.
    addAdventurePassProgress(0, 3);
    addAdventurePassProgress(2, 4);
    const PassGains moved = applyAdventurePassGains();
    EXPECT_EQ(moved, (PassGains{3, 0, 4}));
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress), 1) << "capped at the target";
    // Applying copies the old progress, 5, to the shown slot before it adds the gain. The pair 5
    // and 9 tells the screen where its bar starts and ends.
    EXPECT_EQ(adventurePassSlot(kPassSlotShownProgress + 2), 5);
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress + 2), 9);
    EXPECT_TRUE(openAdventurePassFromIcon());
    EXPECT_TRUE(adventurePassShowLayerPending());
    EXPECT_EQ(adventurePassPendingGains(), (PassGains{0, 0, 0}));
    // The gains were emptied by the first apply, so this one returns zeros, leaves the progress at
    // 9, and the next opening from the icon reports nothing to show.
    EXPECT_EQ(applyAdventurePassGains(), (PassGains{0, 0, 0})) << "a second build applies nothing";
    EXPECT_FALSE(openAdventurePassFromIcon());
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress + 2), 9);
}

TEST_F(AdventurePassState, ACompletedTaskStoresItsPointsWithItsReplacement) {
    tasks(0, 1, 2);
    slot(kPassSlotProgress, 1);
    slot(kPassSlotShownProgress, 0);
    // Type 1 has target 5 and no progress yet, so nothing is paid and the task stays.
    EXPECT_EQ(completeAdventurePassTask(1), 0) << "not at its target";
    engine::Random::seed(5);
    // One step does it all: 10 points are stored, the progress goes back to 0 and a new task is
    // drawn that differs from the types in the other two slots.
    EXPECT_EQ(completeAdventurePassTask(0), 10);
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints), 10);
    EXPECT_EQ(adventurePassSlot(kPassSlotProgress), 0);
    EXPECT_NE(adventurePassTaskType(0), 1);
    EXPECT_NE(adventurePassTaskType(0), 2);
    // The replacement starts at progress 0 and a target is at least 1, so a repeated call finds an
    // unfinished task and pays nothing.
    EXPECT_EQ(completeAdventurePassTask(0), 0) << "paid once";
    EXPECT_EQ(adventurePassSlot(kPassSlotPoints), 10);
}

TEST_F(AdventurePassState, StoredPointsSettleIntoLevels) {
    // Each case writes cycle, level and points anew. In cycle 1 level 1 costs 20 and level 2 costs
    // 40, so 60 points lead from level 1 to level 3 with 0 left. In cycle 2 the same two levels
    // cost 150 together, so 160 leaves 10.
    struct Case { int cycle, level, points, level2, rest; const char* why; };
    for (const Case& c : {Case{1, 1, 20, 2, 0, "exactly the threshold"}, Case{1, 1, 19, 1, 19, "one short"},
                          Case{1, 1, 60, 3, 0, "two levels at once"}, Case{1, 10, 500, 10, 500, "cycle 1 at 10 stays"},
                          Case{2, 1, 160, 3, 10, "cycle 2 thresholds"}, Case{2, 12, 5000, 12, 5000, "past 10: only the bar"}}) {
        SCOPED_TRACE(c.why);
        slot(kPassSlotCycle, c.cycle);
        slot(kPassSlotLevel, c.level);
        slot(kPassSlotPoints, c.points);
        settleAdventurePassPoints();
        EXPECT_EQ(adventurePassLevel(), c.level2);
        EXPECT_EQ(adventurePassSlot(kPassSlotPoints), c.rest);
        // Settling also brings the shown points in line with the stored ones, so no bar movement
        // is left over.
        EXPECT_EQ(adventurePassSlot(kPassSlotShownPoints), c.rest);
    }
}

TEST_F(AdventurePassState, TheLevelBarStepRaisesLevelsAndChests) {
    slot(kPassSlotLevel, 9);
    // The argument is the number of points the bar has reached, and the excess is what remains
    // after the level is paid. Level 10 ends cycle 1, so the excess is dropped there instead of
    // being carried on.
    auto s = stepAdventurePassLevel(250);
    EXPECT_TRUE(s.levelled);
    EXPECT_EQ(adventurePassLevel(), 10);
    EXPECT_TRUE(adventurePassCycleDone());
    EXPECT_EQ(s.excess, 0) << "cycle 1 drops the excess at 10";

    slot(kPassSlotCycle, 2);
    slot(kPassSlotLevel, 10);
    slot(kPassSlotShownPoints, 0);
    // Past level 10 in cycle 2 each step takes 1,000 points: 2500 leaves 1500, then 500. The third
    // step is short of 1,000, so it raises no level and stores 500 as the shown points.
    s = stepAdventurePassLevel(2500);
    EXPECT_EQ(adventurePassLevel(), 11);
    EXPECT_EQ(s.excess, 1500);
    s = stepAdventurePassLevel(s.excess);
    EXPECT_EQ(adventurePassLevel(), 12);
    s = stepAdventurePassLevel(s.excess);
    EXPECT_FALSE(s.levelled);
    EXPECT_EQ(adventurePassSlot(kPassSlotShownPoints), 500);
    EXPECT_EQ(adventurePassSlot(kPassSlotChests), 2) << "a chest per 1,000 past level 10";
}

TEST_F(AdventurePassState, ClaimsNeedAReachedRowAndPayWithTheirFlag) {
    // A level of L reaches the rows 0 to L - 1, so level 0 reaches none. A refused claim is
    // reported by item -1.
    slot(kPassSlotLevel, 0);
    EXPECT_EQ(countClaimableRewards(), 0) << "a level below 1 reaches no row";
    EXPECT_EQ(claimAdventurePassReward(0, false).item, -1);
    slot(kPassSlotLevel, 2);
    EXPECT_EQ(claimAdventurePassReward(2, false).item, -1) << "row 2 is not reached at level 2";
    slot(kPassSlotChests, 1);
    // Rows 0 and 1 each offer a normal and an extra reward, and the one chest counts as well: 5 in
    // all.
    EXPECT_EQ(countClaimableRewards(), 2 + 2 + 1);
    const int coins = getCoins();
    // The second argument picks the extra reward of the row. The coins arrive within the claim
    // itself, together with the flag that refuses the second one.
    const PassReward r = claimAdventurePassReward(0, true);
    EXPECT_EQ(r.count, 5000);
    EXPECT_EQ(getCoins(), coins + 5000);
    EXPECT_EQ(claimAdventurePassReward(0, true).item, -1) << "once";
    EXPECT_EQ(getCoins(), coins + 5000);
}

TEST_F(AdventurePassState, CollectingAllTwentyStartsCycleTwo) {
    slot(kPassSlotLevel, 10);
    slot(kPassSlotCycleDone, 1);
    // Takes the normal rewards of rows 0 to 8. The normal reward of row 9 and all ten extra ones
    // stay open, so the cycle may not change yet.
    for (int r = 0; r < 9; ++r) claimAdventurePassReward(r, false);
    EXPECT_FALSE(advanceAdventurePassCycle()) << "extra rewards still open";
    const auto all = collectAllAdventurePassRewards();
    EXPECT_FALSE(all.empty());
    // Strictly rising item numbers also prove that no item is listed twice.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].item, all[i].item) << "summed, in item order";
    // The cycle changes in the step of the last claims, not when the screen shows it.
    EXPECT_FALSE(advanceAdventurePassCycle()) << "already in cycle 2";
    EXPECT_EQ(adventurePassCycle(), 2);
    EXPECT_EQ(adventurePassLevel(), 1);
    EXPECT_FALSE(adventurePassCycleDone());
    // The claim flags were cleared with the cycle change: level 1 reaches row 0, whose two rewards
    // are open again.
    EXPECT_EQ(countClaimableRewards(), 2);
    slot(kPassSlotLevel, 1);
    const auto row0 = collectAllAdventurePassRewards();
    // Both rewards of the row are the same item, so they are merged into a single entry.
    ASSERT_EQ(row0.size(), 1u);
    EXPECT_EQ(row0[0].item, 11);
    EXPECT_EQ(row0[0].count, 12000) << "2,000 normal and 10,000 extra in cycle 2";
}

TEST_F(AdventurePassState, ChestsGiveTheirEntryAndAreUsedUpOnce) {
    // The argument of openAdventurePassChest selects the reward entry, not a chest. Each opening
    // uses up one of the two chests, so the third call is refused whatever entry it names.
    slot(kPassSlotChests, 2);
    EXPECT_EQ(openAdventurePassChest(0).count, 15000);
    const PassReward r = openAdventurePassChest(2);
    EXPECT_EQ(r.item, 5);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(openAdventurePassChest(1).item, -1) << "no chest left";
    EXPECT_EQ(adventurePassSlot(kPassSlotChests), 0);
}

TEST_F(AdventurePassState, TheRunEndIsStoredExactlyAndADamagedRecordStaysInItsTables) {
    startAdventurePassRun();
    const std::int64_t end = now() + kAdventurePassRunSeconds;
    // Between 2^29 and 2^30 a float moves in steps of 64, so rounding could shift a time of this
    // size by up to 32 s. A double holds it exactly.
    ASSERT_GT(end, 820'000'000);
    EXPECT_EQ(static_cast<std::int64_t>(store().getDouble("refresh_run_endtime")), end);
    // Both the loaded records and the remembered run end have to go, so that the next read really
    // comes from the store.
    PackedRecord::unloadAll();
    forgetAdventurePassRunEnd();
    EXPECT_EQ(adventurePassRunEnd(), end);
    EXPECT_EQ(adventurePassRunTimeLeft(), kAdventurePassRunSeconds) << "a float would have moved it by up to 32 s";
    advanceClock(kAdventurePassRunSeconds);
    // Exactly at the end the time left is already -1, not 0.
    EXPECT_EQ(adventurePassRunTimeLeft(), -1);

    // Every value out of range is pulled back when it is read: type 99 becomes 12, type -5 becomes
    // 0, and the task levels of 9 are brought below the count of their type, so that each task
    // still has a target.
    store().setString("adventure_pass_config", "2*7*-3*0*0*0*0*0*0*0*99*-5*6*9*9*9");
    PackedRecord::unloadAll();
    EXPECT_EQ(adventurePassCycle(), 1) << "a cycle neither 1 nor 2 reads 1";
    EXPECT_EQ(adventurePassTaskType(0), 12);
    EXPECT_EQ(adventurePassTaskType(1), 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_LT(adventurePassTaskLevel(s), taskLevelCount(adventurePassTaskType(s)));
        EXPECT_GE(adventurePassTaskTarget(s), 1);
    }
    EXPECT_EQ(countClaimableRewards(), 0);
}

}  // namespace
}  // namespace game
