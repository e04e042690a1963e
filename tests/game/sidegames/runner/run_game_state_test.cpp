// Run mini-game rules: the window and the automatic show, the forecast, stage pay and advance with
// chests, the restart, the packs and the win's stored record.
#include "game/sidegames/runner/run_game_state.h"

#include "engine/platform/random.h"
#include "game/app/popup_routing.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/runner/run_banana_state.h"

namespace game {
namespace {

// Checks the stored rules of the run mini-game without any scene: a case writes keys or calls
// setters, runs one rule and reads the state back. Tickets, stage, restarts, the finished mark and
// the show time sit in one store, so a table case either starts from freshState() or overwrites
// the keys it depends on. A win sets the finished mark, the advance uses it up while it moves the
// stage and pays the chest, and a pack goes through the bought mark and the purchase target.
class RunGameState : public progress_test::StateTest {
protected:
    // The end is set relative to the test's clock, so left is the number of seconds the event
    // still has.
    void open(int left) { setActivityEndTime(kActivityRunMiniGame, now() + left); }
};

TEST_F(RunGameState, NoEndTimeKeepsTheEventClosed) {
    EXPECT_EQ(runMiniGameTimeLeft(), -1);
    EXPECT_FALSE(canShowRunMiniGame());
    // One second past the window counts as no event at all, while an end exactly one window ahead
    // is accepted.
    open(kRunWindow + 1);
    EXPECT_EQ(runMiniGameTimeLeft(), -1) << "an end further than a window ahead";
    open(kRunWindow);
    EXPECT_EQ(runMiniGameTimeLeft(), kRunWindow);
}

TEST_F(RunGameState, AutomaticShow) {
    // A shownAgo of -1 means never shown: the key is then left unset.
    struct Case { int left, tickets; std::int64_t shownAgo; bool shows; const char* why; };
    const Case kCases[] = {
        {kRunWindow, 0, -1, true, "first second: tickets not asked"},
        {kRunWindow - 14, 0, -1, true, "fifteenth second"},
        {kRunWindow - 15, 0, -1, false, "past the first 15 s, too few tickets"},
        {1000, 30, -1, true, "enough tickets, never shown"},
        {1000, 29, -1, false, "one short"},
        {1000, 30, 480, false, "shown 480 s ago"},
        {1000, 30, 481, true, "shown 481 s ago"},
        {kRunWindow, 0, 100, false, "first seconds still keep the gap"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Wipes the show time and tickets of the case before. It has to come before open(), or the
        // end time would be wiped too.
        freshState();
        open(c.left);
        store().setInt("monkey_run_ticket", c.tickets);
        // The gap must be more than 480 s: 480 still keeps the panel back, 481 lets it show.
        if (c.shownAgo >= 0) store().setInt64("monkey_run_showtime", now() - c.shownAgo);
        EXPECT_EQ(canShowRunMiniGame(), c.shows);
    }
}

TEST_F(RunGameState, ForecastRunsPastStageEight) {
    // count is how many stages the balance pays in a row, rest is what remains, and next is the
    // cost of the first stage it can't pay.
    struct Case { int stage, balance, count, rest, next; };
    // Stage 1 with 95: 30 + 32 leaves 33, one short of 34, so two stages. Stage 8 with 350: 38
    // pays stage 8, 282 pays a whole track (30 + 32 + 34 + 36 + 36 + 38 + 38 + 38), and 30 pays
    // stage 1 again. That makes 1 + 8 + 1 = 10 stages, with 32 next.
    const Case kCases[] = {
        {1, 0, 0, 0, 30},  {1, 29, 0, 29, 30}, {1, 30, 1, 0, 32}, {1, 95, 2, 33, 34},
        {7, 38, 1, 0, 38}, {8, 37, 0, 37, 38},
        // Stage 8, then a restarted track: 38 | 30 32 34 ...
        {8, 38 + 30 + 32 + 5, 3, 5, 34}, {8, 38 + 282 + 30, 10, 0, 32},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " balance " << c.balance);
        store().setInt("monkey_level", c.stage);
        store().setInt("monkey_run_ticket", c.balance);
        const auto f = forecastRunMiniGameStages();
        EXPECT_EQ(f.count, c.count);
        EXPECT_EQ(f.rest, c.rest);
        EXPECT_EQ(f.nextCost, c.next);
    }
}

TEST_F(RunGameState, BalanceCostsAndStoredRangeFaults) {
    EXPECT_EQ(runMiniGameTickets(), 30) << "default";
    store().setInt("monkey_run_ticket", -40);
    EXPECT_EQ(runMiniGameTickets(), 0);
    // -40 is still stored at this point and must not pull the result down to 35.
    setRunMiniGameTickets(75);
    EXPECT_EQ(runMiniGameTickets(), 75) << "a negative balance counts as 0 and the packs add";
    // Entry s - 1 is the cost of stage s. The ninth entry asks for a stage past the last one,
    // which costs the same as stage 8.
    const int kCosts[] = {30, 32, 34, 36, 36, 38, 38, 38, 38};
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(runMiniGameStageCost(s), kCosts[s - 1]) << s;
    // Stored values on both sides of the range, at its edge and far out. Which valid stage they
    // turn into is left open.
    for (int stored : {0, -3, 9, 400}) {
        store().setInt("monkey_level", stored);
        const int stage = runMiniGameLevel();
        EXPECT_GE(stage, 1);
        EXPECT_LE(stage, 8) << "the run level must stay inside the 20 layouts";
    }
    store().setInt("monkey_restart_times", -2);
    EXPECT_EQ(runMiniGameRestartTimes(), 0);
}

TEST_F(RunGameState, PayingAStage) {
    // One ticket short: the payment is refused and takes nothing. The exact cost is enough and
    // leaves 0.
    store().setInt("monkey_run_ticket", 29);
    EXPECT_FALSE(payRunMiniGameStage());
    EXPECT_EQ(runMiniGameTickets(), 29);
    store().setInt("monkey_run_ticket", 30);
    EXPECT_TRUE(payRunMiniGameStage());
    EXPECT_EQ(runMiniGameTickets(), 0);
}

TEST_F(RunGameState, AdvanceMovesOnAndPaysTheChestInOneStep) {
    // A fixed seed makes the random chest goods the same on every run.
    engine::Random::seed(5);
    // coins is the growth of the balance and goods the number of entries in the chest. Odd stages
    // have neither.
    struct Case { int stage, nextStage, coins; std::size_t goods; };
    const Case kCases[] = {{1, 2, 0, 0}, {2, 3, 3000, 2}, {3, 4, 0, 0}, {4, 5, 5000, 2},
                           {6, 7, 7500, 2}, {8, 8, 10000, 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stage);
        freshState();
        store().setInt("monkey_level", c.stage);
        // The stage alone is not enough: without the finished mark the advance reports 0 and
        // changes nothing.
        EXPECT_EQ(advanceRunMiniGameStage().stageWon, 0) << "nothing without a finished stage";
        setRunMiniGameStageFinished(true);
        const int coins = getCoins();
        const RunStageAdvance a = advanceRunMiniGameStage();
        EXPECT_EQ(a.stageWon, c.stage);
        EXPECT_EQ(a.chest.size(), c.goods);
        EXPECT_EQ(runMiniGameLevel(), c.nextStage) << "stage 8 holds until the restart popup";
        EXPECT_FALSE(isRunMiniGameStageFinished());
        EXPECT_EQ(getCoins(), coins + c.coins);
        // The first advance used up the finished mark, so a repeated call can't pay the chest
        // again.
        EXPECT_EQ(advanceRunMiniGameStage().stageWon, 0) << "paid once";
        EXPECT_EQ(getCoins(), coins + c.coins);
    }
    freshState();
    store().setInt("monkey_level", 8);
    restartRunMiniGameTrack();
    // The second restart begins at stage 1 and still counts, so the total is 2.
    restartRunMiniGameTrack();
    EXPECT_EQ(runMiniGameLevel(), 1);
    EXPECT_EQ(runMiniGameRestartTimes(), 2);
}

TEST_F(RunGameState, ChestGoodsDrawOnlyTheirRanges) {
    engine::Random::seed(11);
    // The goods are random, so many draws are needed to catch one outside its range. Entry 1 of
    // the stage 8 chest is fixed.
    for (int i = 0; i < 60; ++i) {
        const auto two = runMiniGameChest(2);
        EXPECT_TRUE(two[1].item == 0 || two[1].item == 1);
        const auto eight = runMiniGameChest(8);
        EXPECT_EQ(eight[1].item, 4);
        EXPECT_GE(eight[2].item, 2);
        EXPECT_LE(eight[2].item, 5);
    }
}

TEST_F(RunGameState, PacksGoToTheStoredTarget) {
    setPurchaseTargetSelector(0);
    markItemBought(27, true);
    // The bought mark must survive this refusal, because the pack still has to reach its real
    // target.
    EXPECT_EQ(payRunMiniGamePack(), 0) << "the magic pair's while the selector is 0";
    EXPECT_TRUE(isItemBought(27));
    setPurchaseTargetSelector(1);
    // Both balances are read after the refused call, so the growth below belongs to the paid one.
    const int coins = getCoins();
    const int boosters = getItemCount(0);
    // Returns the item it paid and clears the bought mark, which is why the call at the end finds
    // nothing and returns 0.
    EXPECT_EQ(payRunMiniGamePack(), 27);
    EXPECT_FALSE(isItemBought(27));
    EXPECT_EQ(runMiniGameTickets(), 30 + 150);
    EXPECT_EQ(getCoins(), coins + 30000);
    EXPECT_EQ(getItemCount(0), boosters + 4);
    EXPECT_EQ(payRunMiniGamePack(), 0) << "paid once";
}

TEST_F(RunGameState, AWinStoresTheFinishWithItsBananas) {
    recordRunMiniGameWin(40);
    EXPECT_TRUE(isRunMiniGameStageFinished());
    EXPECT_EQ(storedBananas(), 40);
    // 40 - 100 would be -60; the count stops at 0.
    addStoredBananas(-100);
    EXPECT_EQ(storedBananas(), 0) << "never below 0";
}

}  // namespace
}  // namespace game
