// The dice dash's stored keys and board rules: tickets, layout, rolls, landing, bar, levels, timed gift.
#include <set>

#include "engine/base/process_state.h"
#include "support/ui_helpers.h"

#include "../../progress/progress_test_util.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/app/popup_routing.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace {

// Shared fixture for the cases below. The expectations rely on its starting state: three dice,
// cell 0, cycle 1 and level 0, with a clock that moves only when a test advances it.
class DiceDashTest : public progress_test::StateTest {
protected:
    // Sets the end of activity 6 relative to the test clock, so 0 gives a window that is already
    // over, and anything above 432000 gives an end further off than one whole window.
    void openWindow(int secondsLeft) { game::setActivityEndTime(6, now() + secondsLeft); }
    // Both the event and the timed gift are gated on this key, and 31 is the first value that
    // passes.
    void setPlayerLevel(int level) { store().setInt("card_level", level); }
    // A stop and a new launch on the same settings file: every process-wide value starts again.
    void useSettingsFile() { ASSERT_TRUE(store().open(tempDir() + "/settings.db")); }
    // The order matters: pending writes are flushed to the file before the process-wide state is
    // dropped, and the store is reopened last. The path must match the one in useSettingsFile, so
    // that call has to come first. The clock returns to the default start time, so any earlier
    // advance is lost.
    void relaunch() {
        store().flush();
        engine::resetProcessState();
        engine::LocalClock::setFixed(defaultStartTime());
        ASSERT_TRUE(store().open(tempDir() + "/settings.db"));
    }
};

// Only whole dozens are exchanged, and the remainder stays. With 25 tickets, 25 / 12 gives 2
// exchanges, so 6 dice join the starting 3 and 1 ticket is left; with 11 nothing changes.
TEST_F(DiceDashTest, OpeningTurnsEachTwelveTicketsIntoThreeDice) {
    struct Case { int tickets, dice, ticketsLeft; };
    for (const Case c : {Case{25, 3 + 6, 1}, Case{11, 3, 11}, Case{12, 3 + 3, 0}, Case{0, 3, 0}}) {
        freshState();
        store().setInt("dream_ticket", c.tickets);
        game::diceDashOnOpen();
        EXPECT_EQ(game::getDiceDashDice(), c.dice) << c.tickets;
        EXPECT_EQ(game::diceDashTickets(), c.ticketsLeft) << c.tickets;
        // The show time is stamped on every opening, even with no tickets to exchange. This is the
        // key the auto-show cooldown is measured from.
        EXPECT_EQ(store().getInt("dream_showtime"), now());
    }
}

TEST_F(DiceDashTest, AddingDiceNeverGoesBelowZeroAndPosts) {
    progress_test::PostRecorder posts({"add_dice_num"});
    // Taking 10 from the starting 3 stops at 0 instead of -7, so the next addition of 4 gives
    // exactly 4.
    game::diceDashAddDice(-10);
    EXPECT_EQ(game::getDiceDashDice(), 0);
    game::diceDashAddDice(4);
    EXPECT_EQ(game::getDiceDashDice(), 4);
    // The clamped change posts as well, so two calls give two posts.
    EXPECT_EQ(posts.posts.size(), 2u);
    // Item kind 18 is the die itself: granting it through the general inventory call raises the
    // dice count, here from 4 to 6.
    game::addItemCount(18, 2);
    EXPECT_EQ(game::getDiceDashDice(), 6);
}

// Two separate reasons can show the event: the window has just begun, or the player holds exactly
// 12 tickets. The first holds while 431986 seconds or more remain, that is 14 seconds into a
// 432000 second window. For tickets, the last showing must lie more than 1020 seconds back.
TEST_F(DiceDashTest, AutoShowInFirstSecondsOrAtTwelveTicketsWithCooldown) {
    struct Case { int left; int tickets; int shownAgo; bool show; };
    const Case cases[] = {
        {432000, 0, -1, true},   // first seconds, never shown
        {431986, 0, -1, true},
        {431985, 0, -1, false},
        {1000, 12, -1, true},
        {1000, 13, -1, false},
        {1000, 12, 1020, false},  // shown too recently
        {1000, 12, 1021, true},
        {0, 12, -1, false},      // window over
        {432001, 12, -1, false}, // end further than a window away
    };
    for (const Case& c : cases) {
        freshState();
        openWindow(c.left);
        store().setInt("dream_ticket", c.tickets);
        // A shownAgo of -1 leaves the key unset, which stands for never shown. Writing a value
        // here would bring the cooldown into those cases.
        if (c.shownAgo >= 0) store().setInt("dream_showtime", static_cast<int>(now() - c.shownAgo));
        EXPECT_EQ(game::canShowDiceDash(), c.show) << c.left << " " << c.tickets << " " << c.shownAgo;
    }
}

TEST_F(DiceDashTest, ActiveNeedsLevelAboveThirtyAndAnOpenWindow) {
    openWindow(100);
    setPlayerLevel(30);
    EXPECT_FALSE(game::isDiceDashActive());
    setPlayerLevel(31);
    EXPECT_TRUE(game::isDiceDashActive());
    openWindow(0);
    EXPECT_FALSE(game::isDiceDashActive());
    // A finished window reads as -1, not 0, so callers can't treat the result as a plain count of
    // seconds.
    EXPECT_EQ(game::diceDashTimeLeft(), -1);
}

TEST_F(DiceDashTest, LayerIsTheLevelMapUntilItsGuideWasShown) {
    EXPECT_EQ(game::diceDashLayer(), 2);
    store().setBool("showDreamDashLevelGuide", true);
    EXPECT_EQ(game::diceDashLayer(), 1);
}

TEST_F(DiceDashTest, ResetStartsTheFirstCycleAndKeepsOtherCycles) {
    // The level is stored per cycle under dice_level_ plus the cycle number. Starting in cycle 3
    // shows that the reset moves back to cycle 1 and clears that cycle's level, while dice_level_3
    // keeps its 2.
    store().setInt("dice_index", 3);
    store().setInt("dice_level_1", 4);
    store().setInt("dice_level_3", 2);
    store().setInt("m_arrowIndex", 17);
    store().setInt("show_reward_times", 2);
    store().setBool("initDeamData", true);
    store().setInt("dice_count", 40);
    store().setInt("collect_money", 900);
    store().setBool("showDiceLevelAni", true);
    store().setInt("gold_star_0", 3000);
    game::diceDashReset();
    EXPECT_EQ(game::diceDashCycle(), 1);
    EXPECT_EQ(game::diceDashLevel(), 0);
    EXPECT_EQ(store().getInt("dice_level_3"), 2);
    EXPECT_EQ(game::diceDashCell(), 0);
    EXPECT_EQ(game::diceDashStagesPaid(), 0);
    EXPECT_FALSE(store().getBool("initDeamData"));
    // The dice go back to the starting 3, not to 0, and the 40 held before are dropped.
    EXPECT_EQ(game::getDiceDashDice(), 3);
    EXPECT_EQ(game::diceDashCollectedMoney(), 0);
    EXPECT_FALSE(store().getBool("showDiceLevelAni"));
    EXPECT_EQ(game::diceDashGoldStars(0), 0);
    // One reset starts two clocks at the current time: the 600 second gift window and the 432000
    // second event window.
    EXPECT_EQ(store().getInt("giftTime_endTime"), now() + 600);
    EXPECT_EQ(game::diceDashTimeLeft(), 432000);
}

TEST_F(DiceDashTest, FirstLayoutIsFixedAndLaterLayoutsDrawFromThePool) {
    game::diceDashLayOutLevel();
    // Kinds by spot order for the very first layout. Index i here belongs to the i-th cell of
    // level 0's spot list, so reordering either list breaks the pairing.
    const int fixed[] = {2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
    auto spots = game::diceDashSpots();
    ASSERT_EQ(spots.size(), 10u);
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i].cell, game::diceDashSpotCells(0)[i]);
        EXPECT_EQ(spots[i].kind, fixed[i]);
    }
    // Laid out once per level.
    store().setInt("show_dash_tool_0", 18);
    // The second call must leave the board alone. Spot 0 sits on cell 2, so the 18 written over
    // its tool would vanish if the level were laid out again.
    game::diceDashLayOutLevel();
    EXPECT_EQ(game::diceDashToolAt(2), 18);

    // Setting firstDashTool marks the fixed layout as used, and clearing initDeamData allows a new
    // one. Both are needed to reach the random draw; level 4 is chosen because it has 12 spots
    // instead of 10.
    store().setBool("firstDashTool", true);
    store().setInt("dice_level_1", 4);
    store().setBool("initDeamData", false);
    game::diceDashLayOutLevel();
    spots = game::diceDashSpots();
    ASSERT_EQ(spots.size(), 12u);
    std::multiset<int> kinds;
    for (const auto& s : spots) kinds.insert(s.kind);
    // The draw is random, so only its guarantees are checked: kinds 22, 11, 21 and 19 appear at
    // least once, kind 24 one to three times, and nothing comes from outside the allowed set.
    for (int k : {22, 11, 21, 19}) EXPECT_GE(kinds.count(k), 1u) << k;
    EXPECT_GE(kinds.count(24), 1u);
    const std::set<int> allowed{22, 24, 11, 21, 19, 0, 2, 3, 4, 5, 1, 6, 18, 20};
    for (int k : kinds) EXPECT_TRUE(allowed.count(k)) << k;
    EXPECT_LE(kinds.count(24), 3u);
    EXPECT_EQ(game::diceDashToolAt(27), spots[10].kind);
    // A cell without a spot reads as -1. Zero could not serve for that, since 0 is a valid tool
    // kind.
    EXPECT_EQ(game::diceDashToolAt(28), -1);
}

// One roll costs one die from the stock although it shows two faces. The opening roll is fixed at
// 2 and 4; later ones are random, so only the range 1 to 6 can be checked.
TEST_F(DiceDashTest, RollSpendsADieAndTheFirstRollIsTwoAndFour) {
    auto roll = game::diceDashRoll();
    ASSERT_TRUE(roll.rolled);
    EXPECT_EQ(roll.first, 2);
    EXPECT_EQ(roll.second, 4);
    EXPECT_EQ(game::getDiceDashDice(), 2);
    for (int i = 0; i < 2; ++i) {
        roll = game::diceDashRoll();
        ASSERT_TRUE(roll.rolled);
        EXPECT_GE(roll.first, 1);
        EXPECT_LE(roll.first, 6);
        EXPECT_GE(roll.second, 1);
        EXPECT_LE(roll.second, 6);
    }
    EXPECT_EQ(game::getDiceDashDice(), 0);
    // With no dice left the roll is refused and the stock stays at 0 instead of going negative.
    EXPECT_FALSE(game::diceDashRoll().rolled);
    EXPECT_EQ(game::getDiceDashDice(), 0);
    EXPECT_DOUBLE_EQ(game::diceDashDiceStay(12), 3.5);
    EXPECT_DOUBLE_EQ(game::diceDashDiceStay(3), 1.7);
}

TEST_F(DiceDashTest, StepsWrapAfterTheLastCellAndAreStored) {
    store().setInt("m_arrowIndex", 27);
    int cell = 0;
    // The board has cells 0 to 29, so five steps from 27 pass 28, 29, 0 and 1 and end on 2. The
    // stored index follows the steps.
    for (int i = 0; i < 5; ++i) cell = game::diceDashStep();
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(store().getInt("m_arrowIndex"), 2);
    EXPECT_EQ(game::diceDashNextCell(99), 0);  // a corrupt cell reads as the last
}

TEST_F(DiceDashTest, LandingPaysTheToolAndTheToolStays) {
    game::diceDashLayOutLevel();  // cells 2, 6, 9, 12, 14, 19, ... hold 2, 22, 19, 4, 11, 23, ...
    const int coins = game::getCoins();
    const int undo = game::getItemCount(2);
    EXPECT_EQ(game::diceDashLand(2).reward.kind, 2);
    EXPECT_EQ(game::getItemCount(2), undo + 1);
    // Tools 22 and 23 give board money, 200 and 400. Landing only reports the amount; the caller
    // has to add it to the bar, which is why the collected money is still 0 at the end.
    EXPECT_EQ(game::diceDashLand(6).money, 200);
    EXPECT_EQ(game::diceDashLand(19).money, 400);
    game::diceDashLand(9);
    // The second landing on cell 9 pays another 1500 gold stars, giving 3000, because a tool isn't
    // used up by a landing.
    game::diceDashLand(9);
    EXPECT_EQ(game::diceDashGoldStars(0), 3000);
    game::diceDashLand(14);
    EXPECT_EQ(game::getCoins(), coins + 4000);
    // Cell 29 pays 2000 coins of its own, on top of the 4000 from the tool on cell 14, which makes
    // the 6000 checked next.
    EXPECT_EQ(game::diceDashLand(29).reward.count, 2000);
    EXPECT_EQ(game::getCoins(), coins + 6000);
    const auto none = game::diceDashLand(1);
    EXPECT_EQ(none.tool, -1);
    EXPECT_EQ(none.reward.kind, -1);
    EXPECT_EQ(game::diceDashCollectedMoney(), 0);  // money waits for its token
}

TEST_F(DiceDashTest, ALandingChestIsKeptToShowWithItsPrizeAndADamagedMarkIsNotShown) {
    game::diceDashLayOutLevel();
    // Moves spot 0 to cell 4 and turns it into a chest, tool 24, so the landing is certain to open
    // one whatever the layout holds.
    store().setInt("show_dash_tool_pos_0", 4);
    store().setInt("show_dash_tool_0", 24);
    const auto box = game::diceDashLand(4);
    ASSERT_GE(box.reward.kind, 0);
    const auto kept = game::diceDashChestToShow();
    EXPECT_EQ(kept.kind, box.reward.kind);
    EXPECT_EQ(kept.count, box.reward.count);
    game::clearDiceDashChestToShow();
    game::diceDashLand(2);  // a plain item tool: its flight is no chest
    EXPECT_EQ(game::diceDashChestToShow().kind, -1);
    // The mark is a kind and a count joined by an asterisk. Missing parts, a zero or huge count, a
    // negative kind, a kind that isn't accepted and trailing letters must each read as no chest,
    // while 11*4500 below is valid.
    for (const char* text : {"", "6", "6*0", "21*1", "6*x", "-1*3", "6*1000000", "*2"}) {
        store().setString("dice_dash_chest_show", text);
        EXPECT_EQ(game::diceDashChestToShow().kind, -1) << text;
    }
    store().setString("dice_dash_chest_show", "11*4500");
    EXPECT_EQ(game::diceDashChestToShow().count, 4500);
    game::diceDashReset();
    EXPECT_FALSE(store().has("dice_dash_chest_show")) << "a new window shows no old chest";
}

// Level 0 needs 2400 money in three stages of 800. Each settle call pays at most one stage, so a
// large gain takes several calls to work off.
TEST_F(DiceDashTest, BarPaysEachStageRewardAtOnceThenCompletesTheLevel) {
    game::diceDashAddMoney(799);
    EXPECT_EQ(game::diceDashSettleBar().stage, 0);
    game::diceDashAddMoney(1);
    // 800 of 2400 is 33.3 percent, cut to a whole 33.
    EXPECT_EQ(game::diceDashBarPercent(), 33);
    const int dice = game::getDiceDashDice();
    auto bar = game::diceDashSettleBar();
    EXPECT_EQ(bar.stage, 1);
    ASSERT_EQ(bar.rewards.size(), 3u);
    EXPECT_EQ(bar.rewards[0].kind, 19);
    EXPECT_EQ(bar.rewards[0].count, 1500);
    EXPECT_EQ(bar.rewards[1].kind, 18);
    // Paid with the stage, not by the popup that shows it.
    EXPECT_EQ(game::diceDashGoldStars(0), 1500);
    EXPECT_EQ(game::getDiceDashDice(), dice + bar.rewards[1].count);
    EXPECT_EQ(game::diceDashStagesPaid(), 1);
    EXPECT_EQ(game::diceDashSettleBar().stage, 0);  // nothing twice for one stage
    game::diceDashAddMoney(1600);
    // The money is now 2400, enough for stages 2 and 3 together, yet this call settles only stage
    // 2. The next one reports stage 3.
    EXPECT_EQ(game::diceDashSettleBar().stage, 2);
    EXPECT_EQ(game::diceDashGoldStars(0), 3000);
    bar = game::diceDashSettleBar();
    EXPECT_EQ(bar.stage, 3);
    EXPECT_TRUE(bar.levelComplete);
    // The last stage has no rewards of its own. It marks the level as complete, and its prize is
    // the payout: a base of 12000 plus the 3000 stars from the first two stages.
    EXPECT_TRUE(bar.rewards.empty());
    EXPECT_EQ(game::diceDashLevelPayout(), 12000 + 3000);
}

TEST_F(DiceDashTest, ACompletedLevelWaitsStoredAndPaysOnce) {
    useSettingsFile();
    game::diceDashAddMoney(2400);
    // Three calls, because each settles one stage; fewer would leave the level unfinished and
    // nothing pending.
    for (int i = 0; i < 3; ++i) game::diceDashSettleBar();
    ASSERT_TRUE(game::diceDashLevelPending());
    const int stars = game::diceDashGoldStars(0);
    // A stop before collecting: the bar is still full, yet no stage pays again.
    relaunch();
    EXPECT_TRUE(game::diceDashLevelPending());
    const auto again = game::diceDashSettleBar();
    EXPECT_TRUE(again.levelComplete);
    EXPECT_EQ(again.stage, 0);
    EXPECT_TRUE(again.rewards.empty());
    EXPECT_EQ(game::diceDashGoldStars(0), stars);
    // The stage counter is already back at 0 while the bar is still full. The stored pending state
    // is therefore what keeps stage 1 from being paid a second time.
    EXPECT_EQ(game::diceDashStagesPaid(), 0);

    const int coins = game::getCoins();
    // Collecting pays the base and the stars as coins, 12000 + 3000, and moves on to the next
    // level in the same call, so a repeated collect finds nothing pending and returns 0.
    EXPECT_EQ(game::diceDashCollectLevel(), 12000 + stars);
    EXPECT_EQ(game::getCoins(), coins + 12000 + stars);
    EXPECT_FALSE(game::diceDashLevelPending());
    EXPECT_EQ(game::diceDashLevel(), 1);
    EXPECT_EQ(game::diceDashCollectLevel(), 0) << "a second collect pays nothing";
    EXPECT_EQ(game::getCoins(), coins + 12000 + stars);
    EXPECT_EQ(game::diceDashLevelPayout(), 15000);  // the new level's stars start at 0
    EXPECT_EQ(game::diceDashSettleBar().stage, 0);
}

TEST_F(DiceDashTest, ARollIsStoredWholeAtThePressWithItsStageRewardToShow) {
    useSettingsFile();
    store().setBool("firstDashTool", true);
    // Marks the level as laid out, so the spots written below are not replaced when the roll is
    // played.
    store().setBool("initDeamData", true);
    // Level 2's eleven spots on cells 1..11 hold 400 board money; from 29 any roll lands on one.
    store().setInt("dice_level_1", 2);
    // A roll sums to 2 to 12, which from cell 29 ends on cells 1 to 11. Covering exactly those
    // cells makes the 400 certain for a random roll.
    for (int i = 0; i < 11; ++i) {
        store().setInt("show_dash_tool_pos_" + std::to_string(i), i + 1);
        store().setInt("show_dash_tool_" + std::to_string(i), 23);
    }
    store().setInt("m_arrowIndex", 29);
    store().setInt("collect_money", 780);
    const int dice = game::getDiceDashDice();
    // Spends the die, walks, lands, adds the money and settles the bar in one call. The returned
    // play only describes what has already been stored.
    const game::DiceDashPlay play = game::diceDashPlayRoll();
    ASSERT_TRUE(play.roll.rolled);
    // Nothing is left for the walk to store: a stop right after the press finds the whole roll.
    relaunch();
    // One die is spent, and the stage reward at index 1 gives dice back. The size check keeps the
    // index valid if no stage was paid.
    EXPECT_EQ(game::getDiceDashDice(), dice - 1 + (play.bar.rewards.size() > 1 ? play.bar.rewards[1].count : 0));
    ASSERT_EQ(play.path.size(), static_cast<std::size_t>(play.roll.sum()));
    // The first step from 29 goes to cell 0, so a sum of 7 visits cells 0 to 6: the path has 7
    // entries and ends on sum - 1.
    EXPECT_EQ(play.path.back(), play.roll.sum() - 1);
    EXPECT_EQ(game::diceDashCell(), play.path.back());
    // The total is the earlier 780, the 400 of the landing and whatever the single steps brought.
    // Even without step money that is 1180, enough for the first stage.
    int money = 780 + 400;
    for (int m : play.stepMoney) money += m;
    EXPECT_EQ(game::diceDashCollectedMoney(), money);
    EXPECT_EQ(play.bar.stage, 1);
    EXPECT_EQ(game::diceDashStagesPaid(), 1);
    EXPECT_EQ(game::diceDashGoldStars(2), 1500);
    // The stage popup's content waits stored until its collect; it pays nothing itself.
    const auto unseen = game::diceDashStageRewardToShow();
    ASSERT_EQ(unseen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(unseen[i].kind, play.bar.rewards[i].kind);
        EXPECT_EQ(unseen[i].count, play.bar.rewards[i].count);
    }
    game::clearDiceDashStageRewardToShow();
    EXPECT_TRUE(game::diceDashStageRewardToShow().empty());
    // A damaged marker shows what parses and nothing more.
    store().setString("dice_dash_stage_show", "19*1500*x*");
    // Entries are kind and count pairs, each value followed by an asterisk. The pair 19 and 1500
    // is read, then the x ends the list.
    EXPECT_EQ(game::diceDashStageRewardToShow().size(), 1u);
    // This kind does not fit a 32-bit int, so the entry must be dropped, not wrapped into some
    // other kind.
    store().setString("dice_dash_stage_show", "99999999999*5*");
    EXPECT_TRUE(game::diceDashStageRewardToShow().empty());
}

TEST_F(DiceDashTest, CompletingLevelsAdvancesAndWrapsIntoANewCycle) {
    game::diceDashAddMoney(2400);
    store().setBool("initDeamData", true);
    game::diceDashCompleteLevel();
    EXPECT_EQ(game::diceDashLevel(), 1);
    EXPECT_EQ(store().getInt("dice_level_old"), 0);
    EXPECT_EQ(game::diceDashCollectedMoney(), 0);
    // Clearing the layout flag lets the next level draw its own board; left set, the old spots
    // would stay in place.
    EXPECT_FALSE(store().getBool("initDeamData"));
    EXPECT_TRUE(store().getBool("showDiceLevelAni"));
    EXPECT_FALSE(store().getBool("bCompleteAllBoards"));

    // Level 4 is the last of five. Completing it opens cycle 2 at level 0 and leaves cycle 1's
    // level stored as 4.
    store().setInt("dice_level_1", 4);
    store().setInt("gold_star_0", 700);
    game::diceDashCompleteLevel();
    EXPECT_EQ(store().getInt("dice_index"), 2);
    EXPECT_EQ(store().getInt("dice_level_2"), 0);
    EXPECT_EQ(store().getInt("dice_level_1"), 4);
    EXPECT_EQ(store().getInt("dice_level_old"), 4);
    EXPECT_TRUE(store().getBool("bCompleteAllBoards"));
    // Gold stars are keyed by level alone, not by cycle. The 700 left on level 0 must go, or they
    // would count towards the same level's payout in the new cycle.
    EXPECT_EQ(game::diceDashGoldStars(0), 0);
}

TEST_F(DiceDashTest, LevelRewardCountUpReachesItsTarget) {
    int shown = 0;
    int ticks = 0;
    // The loop ends only on exact equality, so a step past the target would fail here. The tick
    // limit stops a count that never arrives.
    while (shown != 12000 && ticks < 200) {
        const int next = game::diceDashCountUp(shown, 12000);
        EXPECT_GT(next, shown);
        shown = next;
        ++ticks;
    }
    EXPECT_EQ(shown, 12000);
    // Near the target the count moves by 2, from 11996 to 11998 to 12000.
    EXPECT_EQ(game::diceDashCountUp(11996, 12000), 11998);
    EXPECT_EQ(game::diceDashCountUp(11998, 12000), 12000);
}

TEST_F(DiceDashTest, TimedGiftWindowsAndPlayerLevel) {
    setPlayerLevel(30);
    EXPECT_EQ(game::giftSecondsLeft(), -1);
    EXPECT_FALSE(game::diceDashPlaceTimedGift());
    EXPECT_FALSE(store().getBool("showGiftTime"));

    setPlayerLevel(31);
    // Asking for the time left opens the window when none is running, so this read also stores an
    // end time 600 seconds ahead.
    EXPECT_EQ(game::giftSecondsLeft(), 600);
    advanceClock(100);
    EXPECT_EQ(game::giftSecondsLeft(), 500);
    advanceClock(500);
    EXPECT_EQ(game::giftSecondsLeft(), -1);
    // The 600 second gift is followed by a pause of equal length: 599 seconds after the end there
    // is still none, and one second later a new window starts.
    advanceClock(599);
    EXPECT_EQ(game::giftSecondsLeft(), -1);
    advanceClock(1);
    EXPECT_EQ(game::giftSecondsLeft(), 600);
    // A clock set back leaves an end too far off: a fresh window, not a longer one.
    store().setInt("giftTime_endTime", static_cast<int>(now() + 5000));
    EXPECT_EQ(game::giftSecondsLeft(), 600);
}

TEST_F(DiceDashTest, TimedGiftIsPlacedOncePerWindowAndPaysInTurn) {
    setPlayerLevel(40);
    // An end at 0 lies far in the past, so the pause is over and placing the gift can open a new
    // window at once.
    store().setInt("giftTime_endTime", 0);
    ASSERT_TRUE(game::diceDashPlaceTimedGift());
    EXPECT_FALSE(game::diceDashPlaceTimedGift());
    const int cell = store().getInt("timeGiftPos");
    const std::set<int> cells{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
    EXPECT_TRUE(cells.count(cell));
    advanceClock(10);
    EXPECT_TRUE(game::diceDashTimedGiftStillOut());

    const int wild = game::getItemCount(0);
    const auto landing = game::diceDashLand(cell);
    EXPECT_TRUE(landing.timedGift);
    EXPECT_EQ(landing.reward.kind, 0);
    EXPECT_EQ(game::getItemCount(0), wild + 1);
    EXPECT_TRUE(store().getBool("getGiftTime"));
    // The cell alone doesn't decide: getGiftTime is set by the first landing, so returning to the
    // same cell within the window gives no second gift.
    EXPECT_FALSE(game::diceDashLand(cell).timedGift);  // collected once
    EXPECT_FALSE(game::diceDashTimedGiftStillOut());

    // The next window's gift pays the next item of the list.
    advanceClock(1200);
    game::diceDashSettleBar();  // gift over: its keys are cleared
    EXPECT_FALSE(store().getBool("showGiftTime"));
    // 1210 seconds have passed since the window opened, which is 610 after its end and so beyond
    // the pause. With the old gift's keys cleared, a new one can be placed, and the list moves on
    // from kind 0 to kind 1.
    ASSERT_TRUE(game::diceDashPlaceTimedGift());
    EXPECT_EQ(game::diceDashLand(store().getInt("timeGiftPos")).reward.kind, 1);
}

TEST_F(DiceDashTest, RollGuideCountsItsFirstThreeRolls) {
    // Five dice are needed because each roll spends one; the starting three would run out before
    // the guide could be seen to stop.
    store().setInt("dice_count", 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game::diceDashShowRollGuide(), i <= 2) << i;
        game::diceDashRoll();
    }
    // The counter stops at 3 although five rolls were made.
    EXPECT_EQ(store().getInt("showDiceGuideTimes"), 3);
}

TEST_F(DiceDashTest, QueueTurnNeedsAnEntryKindAndARoutedScreen) {
    openWindow(432000);
    game::PopupQueueContext context;
    EXPECT_FALSE(game::diceDashQueueCandidate(context));  // entry kind 0
    context.entryKind = 1;
    // The expected result depends on whether a screen is registered for the layer. Without a route
    // the candidate must be refused before the show time is stamped, or the cooldown would run for
    // a popup nobody saw.
    if (!game::popupLayerRoute(game::diceDashLayer())) {
        EXPECT_FALSE(game::diceDashQueueCandidate(context));
        EXPECT_EQ(store().getInt("dream_showtime"), 0);  // nothing opened, nothing stamped
    } else {
        EXPECT_TRUE(game::diceDashQueueCandidate(context));
        // Layer 2 is expected because the guide flag isn't set in this test. The window has only
        // just opened, so it is the fresh stamp that makes the auto-show check below fail.
        EXPECT_EQ(game::storedLayerId(), 2);
        EXPECT_FALSE(game::canShowDiceDash());  // shown: the cooldown runs
    }
}

TEST_F(DiceDashTest, FirstGiftPaysFiveAfterAPurchaseElseOne) {
    EXPECT_EQ(game::collectDiceDashFirstGift(), 1);
    game::setDiceDashFirstBuy(true);
    EXPECT_EQ(game::collectDiceDashFirstGift(), 5);
    // Collecting uses up the purchase flag, so the larger gift of 5 is paid once per time it is
    // set.
    EXPECT_FALSE(game::diceDashFirstBuy());
    EXPECT_EQ(game::getDiceDashDice(), 3 + 1 + 5);
}

TEST_F(DiceDashTest, PacksGrantTheirDiceAndItems) {
    struct Case { int pack, dice; std::vector<std::pair<int, int>> items; };
    const Case cases[] = {{0, 6, {{1, 5}, {2, 9}}}, {1, 12, {{3, 9}, {0, 9}}}, {2, 20, {{6, 15}, {1, 11}, {0, 11}}}};
    for (const auto& c : cases) {
        freshState();
        std::vector<int> before;
        // Counts are taken after the fresh start and compared as differences, so the check doesn't
        // depend on how many items a new player holds.
        for (auto [kind, n] : c.items) before.push_back(game::getItemCount(kind));
        game::diceDashGrantPack(c.pack);
        EXPECT_EQ(game::getDiceDashDice(), 3 + c.dice) << c.pack;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(game::getItemCount(c.items[i].first), before[i] + c.items[i].second) << c.pack << " item " << i;
    }
}

TEST_F(DiceDashTest, TheDeliveryArmsTheDailyGiftAndMarksItsPopupWhichTheOkAnnounces) {
    struct Case { long long sinceLast; bool gift; };
    // The daily gift needs a full 86400 seconds since the last one. The limit itself counts, and
    // one second less does not.
    for (const Case c : {Case{86399, false}, Case{86400, true}}) {
        freshState();
        useSettingsFile();
        // Both cases open the same settings file, so the first one's values must be wiped before
        // the second starts.
        store().clearAll();
        const long long last = now() - c.sinceLast;
        store().setInt("intervalFirstBuyTime", static_cast<int>(last));
        testsupport::NotificationRecorder posts;
        EXPECT_EQ(game::diceDashDeliverPack(1), c.gift) << c.sinceLast;
        EXPECT_EQ(game::getDiceDashDice(), 3 + 12);
        // The time moves forward only when the gift is armed. A purchase made too early keeps the
        // old time and doesn't push the next gift further away.
        EXPECT_EQ(store().getInt("intervalFirstBuyTime"), c.gift ? now() : last);
        EXPECT_EQ(posts.count("dream_dash_first_gift"), 0u) << "announced by the popup, not the delivery";
        // Killed while the delivered popup is up: the gift and the popup's mark were stored with the dice.
        relaunch();
        EXPECT_EQ(game::diceDashFirstBuy(), c.gift);
        EXPECT_EQ(game::diceDashPackToShow(), 1);
        // A second recorder counts only what is posted from here on, which ties both notifications
        // to the acknowledgement.
        testsupport::NotificationRecorder after;
        EXPECT_EQ(game::diceDashPackAcknowledged(1), c.gift);
        EXPECT_EQ(after.count("add_dice_num"), 1u);
        EXPECT_EQ(after.count("dream_dash_first_gift"), c.gift ? 1u : 0u);
        // Acknowledging clears the mark, so the popup won't be shown again on a later launch.
        EXPECT_EQ(game::diceDashPackToShow(), -1);
        EXPECT_EQ(game::getDiceDashDice(), 3 + 12) << "the popup pays nothing";
    }
}

}  // namespace
