// Bingo's screens in the real scenes: the road panel, the grand prize road, the home icon, the level's
// pool and the win panel through the real deal and win screen.
#include <algorithm>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/bingo/bingo_cards.h"
#include "game/events/bingo/bingo_icon.h"
#include "game/events/bingo/bingo_level.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_popups.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/level/auto_player.h"
#include "game/level/card_node.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/hud/ticket_pool.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// A null pointer or a node of another type gives "?", so a wrong lookup fails as a readable text
// comparison instead of crashing the test.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// Runs the bingo screens at card level 35 in an open window with a reset record of 10 tickets, and
// keeps other features out of the way. Helpers put the record into a chosen stage and open the
// real panel, home or level; the tests then follow stored values and visible nodes while time
// advances.
class BingoScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 35);
        // The magic pair window just over, so the home queue does not open its panel here.
        setActivityEndTime(kActivityMagicPair, now() - 10);
        // The piggy bank bought out in a running period: no fill before the win screen, no icon.
        store().setDouble("piggy_endtime", static_cast<double>(now() + 400000));
        store().setInt("piggy_buy", 1);
        store().setInt("piggy_show", 4);
        openWindow();
        resetBingoEvent();
    }
    void TearDown() override {
        // The director ends first, so the scenes go while the state set up by the base fixture is
        // still in place.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    void openWindow() { setActivityEndTime(kBingoActivity, static_cast<int>(now() + 80000)); }
    void closeWindow() { setActivityEndTime(kBingoActivity, static_cast<int>(now() - 10)); }
    // The stored record at `stage` with every card of the stage dealt and done by its corners.
    void finishStage(int stage) {
        auto& v = const_cast<std::vector<std::int32_t>&>(bingoRecordValues());
        v[kBingoSlotStage] = stage;
        saveBingoRecord();
        BingoCardModel m;
        // The number of cards depends on the stage. Every one of them has to be done, otherwise
        // the stage would not count as finished.
        m.makeBingoCards(bingoCardCount(stage));
        for (int c = 0; c < bingoCardCount(stage); ++c)
            for (int cell : {0, 4, 20, 24}) setBingoCellMark(c, cell, 1);
    }
    BingoEventPanel* openPanel() {
        auto* p = openBingoEventPanel(scene());
        EXPECT_NE(p, nullptr);
        // Long enough for the opening and for popups that the panel offers at once. Tests that
        // need an earlier moment call openBingoEventPanel themselves.
        advance(0.9);
        return p;
    }
    HomeScene* enterHome() {
        // Chosen before the scene is created, since it describes how home is being entered.
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        return home.get();
    }
};

TEST_F(BingoScreens, RoadSitsByStageAndPlayTextFollowsTheDraws) {
    struct Case { int stage; float x; };
    // Stages are 294 apart: stage 5 gives 238 - 4 * 294 = -938. The formula alone would give 238
    // for stage 1 and -2408 for stage 10, both outside the road, so these rest at its start and
    // its end instead.
    for (const Case c : {Case{1, 0}, Case{5, 238 - 4 * 294}, Case{10, static_cast<float>(screenSize - 1280 - 2286)}}) {
        auto& v = const_cast<std::vector<std::int32_t>&>(bingoRecordValues());
        v[kBingoSlotStage] = c.stage;
        saveBingoRecord();
        auto* panel = openPanel();
        ASSERT_TRUE(panel && panel->road());
        EXPECT_FLOAT_EQ(panel->road()->getInnerContainerPosition().x, c.x) << c.stage;
        // The panel's stage list starts at 0, so c.stage - 1 is the current stage and c.stage the
        // one after it.
        EXPECT_TRUE(panel->stage(c.stage - 1).button->isEnabled());
        EXPECT_FALSE(panel->stage(c.stage).button->isEnabled()) << "only the current stage's button";
        panel->removeFromParent();
    }
    auto* panel = openPanel();
    EXPECT_EQ(textOf(panel->playText()), localizedString(247));
    // One stored call is enough for the stage to count as begun.
    setBingoCalledNumber(0, 17);
    panel->refreshBingoPanel();
    EXPECT_EQ(textOf(panel->playText()), localizedString(116)) << "a stage with a draw goes on";
    // A complete stage goes back to the first text, although its call is still stored.
    BingoCardModel::s_isComplete = true;
    panel->refreshBingoPanel();
    EXPECT_EQ(textOf(panel->playText()), localizedString(247));
    EXPECT_EQ(textOf(panel->ticketText()), "10");
}

TEST_F(BingoScreens, RewardLayoutByTheCountOfEntries) {
    auto* panel = openPanel();
    for (int stage : {1, 4, 12}) {
        const auto& s = panel->stage(stage - 1);
        // Two entries use the layout for two, any other count the layout for three. Exactly one of
        // the layouts may be visible.
        const bool two = bingoStageRewardEntries(stage) == 2;
        EXPECT_EQ(s.rewards2->isVisible(), two) << stage;
        EXPECT_EQ(s.rewards3->isVisible(), !two) << stage;
    }
}

TEST_F(BingoScreens, AStageFinishedButNeverClaimedIsPaidOnceWhenThePanelOpens) {
    // Leaves a finished stage 3 whose reward was never claimed, as if the game had ended before
    // the payout. Opening the panel must pay it and move on to stage 4.
    finishStage(3);
    store().setInt("gold_count", 0);
    // The count before opening is the base, because a reset of the event says nothing about items
    // already owned.
    const int boosters = getItemCount(5);
    auto* panel = openPanel();
    EXPECT_EQ(getCoins(), 5000);
    EXPECT_EQ(getItemCount(5), boosters + 1);
    EXPECT_EQ(bingoStage(), 4);
    advance(3);
    EXPECT_EQ(getCoins(), 5000) << "the flights only show it";
    // Index 2 is stage 3, now shown as done on the road.
    EXPECT_TRUE(panel->stage(2).label->isVisible());
    panel->removeFromParent();
    // The second opening finds stage 4 unfinished. Neither the opening nor the direct claim after
    // it may pay.
    panel = openPanel();
    panel->claimBingoStageReward();  // the board's call on a stage not done pays nothing
    EXPECT_EQ(getCoins(), 5000);
    EXPECT_EQ(bingoStage(), 4);
}

TEST_F(BingoScreens, StageTwelveStoresStageOneWithTheGrandPrizeAndTheRoadRestartsFromTheComplete) {
    finishStage(12);
    store().setInt("gold_count", 0);
    auto* panel = openPanel();
    // Everything is paid before any popup appears: 20000 + 77777 = 97777 coins. Stage 12 wraps to
    // stage 1 in the same step.
    EXPECT_EQ(getCoins(), 20000 + 77777) << "stage and grand prize with the stage change";
    EXPECT_EQ(bingoStage(), 1);
    // The grand prize popup comes only after the animation on the road.
    advance(3);
    auto* prize = dynamic_cast<BingoGrandPrizePopup*>(scene()->getChildByName(poolString(kBingoGrandPrizeName)));
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(panel->stage(11).label->isVisible()) << "stage 12 shown done until laid out again";
    // Counted by type over all children, because a lookup by name would hide a second popup.
    int prizes = 0;
    for (const auto& c : scene()->getChildren()) prizes += dynamic_cast<BingoGrandPrizePopup*>(c.get()) != nullptr;
    EXPECT_EQ(prizes, 1);

    ASSERT_TRUE(testsupport::tapNode(prize->claimButton()));
    // The button shuts at the first tap, so the claim cannot run twice while the rewards fly.
    EXPECT_FALSE(prize->claimButton()->isEnabled());
    advance(3);
    EXPECT_EQ(getCoins(), 20000 + 77777) << "the claim only flies";
    auto* done = dynamic_cast<BingoCompletePopup*>(scene()->getChildByName(poolString(kBingoCompleteName)));
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(testsupport::tapNode("Root/Panel_Main/Button_Action", done));
    advance(1);
    EXPECT_FALSE(scene()->getChildByName(poolString(kBingoCompleteName)));
    // Closing the complete popup lays the road out again, and only now does it follow the stored
    // stage 1.
    EXPECT_FALSE(panel->stage(11).label->isVisible());
    EXPECT_TRUE(panel->stage(0).button->isEnabled());
}

TEST_F(BingoScreens, AGrandPrizeOrRoadEndLostToAKillOrAClosedPanelIsOfferedAgainAndPaysNothing) {
    // What is still to be shown must outlive relaunch(), so the store needs its file here.
    useStoreFile();
    finishStage(12);
    store().setInt("gold_count", 0);
    // Opened without the helper, because its wait of 0.9 s would run too far into the payout.
    // After 0.3 s the prize is paid but its popup is not up yet.
    auto* panel = openBingoEventPanel(scene());
    ASSERT_NE(panel, nullptr);
    advance(0.3);
    EXPECT_EQ(bingoToShow(), BingoToShow::GrandPrize) << "stored with the paid grand prize";
    panel->removeFromParent();  // closed during the payout: its road animation never opens the popup
    advance(3);
    EXPECT_FALSE(scene()->getChildByName(poolString(kBingoGrandPrizeName)));
    relaunch();
    openWindow();
    // Read after the relaunch, so the check below also proves that the paid coins were stored.
    const int coins = getCoins();
    ASSERT_EQ(coins, 20000 + 77777);
    panel = openPanel();
    auto* prize = dynamic_cast<BingoGrandPrizePopup*>(scene()->getChildByName(poolString(kBingoGrandPrizeName)));
    ASSERT_NE(prize, nullptr) << "offered again at the next opening";
    advance(0.7);
    ASSERT_TRUE(testsupport::tapNode(prize->claimButton()));
    // The tap itself moves the stored step on to Complete. A kill during the flight therefore
    // loses neither popup and does not show the grand prize twice.
    EXPECT_EQ(bingoToShow(), BingoToShow::Complete);
    advance(0.1);
    relaunch();  // killed before the event complete popup
    openWindow();
    panel = openPanel();
    auto* done = dynamic_cast<BingoCompletePopup*>(scene()->getChildByName(poolString(kBingoCompleteName)));
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(scene()->getChildByName(poolString(kBingoGrandPrizeName)));
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Root/Panel_Main/Button_Action", done));
    advance(1);
    // Dismissing the complete popup ends the sequence; the opening after it must show neither
    // popup.
    EXPECT_EQ(bingoToShow(), BingoToShow::Nothing);
    EXPECT_EQ(getCoins(), coins) << "shows only";
    panel->removeFromParent();
    openPanel();
    advance(1);
    EXPECT_FALSE(scene()->getChildByName(poolString(kBingoCompleteName)));
    EXPECT_FALSE(scene()->getChildByName(poolString(kBingoGrandPrizeName)));
}

TEST_F(BingoScreens, HomeBuildsTheIconWhoseTapsOpenOnePanel) {
    HomeScene* home = enterHome();
    BingoEventIcon* icon = nullptr;
    // The icon has no name to look up here, so it is found by its type among the icons of the
    // column.
    for (const auto& c : home->eventIconColumn()->getChildren())
        if (auto* i = dynamic_cast<BingoEventIcon*>(c.get())) icon = i;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->badge()->isVisible());
    // The badge counts draws, not tickets: 10 tickets pay for one.
    EXPECT_EQ(textOf(icon->badgeText()), "1");
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    advance(0.1);
    int panels = 0;
    for (const auto& c : home->getChildren()) panels += dynamic_cast<BingoEventPanel*>(c.get()) != nullptr;
    EXPECT_EQ(panels, 1);
    // Called directly, because the open panel now lies over the icon and a tap might not reach it.
    icon->openScreen();
    panels = 0;
    for (const auto& c : home->getChildren()) panels += dynamic_cast<BingoEventPanel*>(c.get()) != nullptr;
    EXPECT_EQ(panels, 1) << "a second open adds none";
    addBingoTickets(-10);
    // Nothing tells the icon about the change. It picks up both the missing tickets and the closed
    // window by itself as time runs.
    advance(1.0);
    EXPECT_FALSE(icon->badge()->isVisible());
    closeWindow();
    advance(1.0);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

// ---- level ----

class BingoLevel : public BingoScreens {
protected:
    LevelScene* enterLevel() {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        return scene.get();
    }
    // Builds the real win screen on the level and returns the bingo panel it added, or null if it
    // added none. The win screen is kept in win_, so the returned child stays valid until the next
    // call.
    BingoWinPopup* winScreenPanel(LevelScene* level) {
        auto win = Popup::create<WinStreakPanel>(level, 100);
        EXPECT_TRUE(win);
        level->addChild(win.get(), 10);
        win_ = win;
        return dynamic_cast<BingoWinPopup*>(win->getChildByName(poolString(kBingoWinPanelName)));
    }
    // Cards refer to their event by its index in ticketEvents(), so the index is looked up by
    // name. It is -1 when bingo is not in the list.
    static int bingoEvent() {
        const auto& events = ticketEvents();
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].name == "bingo") return static_cast<int>(i);
        return -1;
    }
    engine::RefPtr<WinStreakPanel> win_;
};

TEST_F(BingoLevel, WinPanelBanksOnceAndRunsItsBar) {
    // The bar shows the tickets towards the next draw: 5 + 7 = 12 runs from 50 to 20 percent, with
    // one full draw on the badge. With 5 + 10 = 15 the percentage is 50 before and after, so no
    // movement is checked although a draw was gained.
    struct Case { int held, collected; float p0, p1; const char* badgeEnd; bool moves; };
    const Case kCases[] = {
        {5, 7, 50, 20, "1", true},
        {5, 10, 50, 50, "1", false},
        {13, 0, 30, 30, "1", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.collected);
        // The difference may be negative: after the first case 12 tickets are held, so the second
        // adds -7 to get back to 5.
        addBingoTickets(c.held - bingoTickets());
        LevelScene* level = enterLevel();
        BingoTicketPool::count = c.collected;
        BingoWinPopup* panel = winScreenPanel(level);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(bingoTickets(), c.held + c.collected);
        EXPECT_EQ(BingoTicketPool::count, 0) << "banked once";
        EXPECT_FLOAT_EQ(panel->oldPercent(), c.p0);
        EXPECT_FLOAT_EQ(panel->newPercent(), c.p1);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
        ASSERT_NE(bar, nullptr);
        if (c.moves) {
            // The bar waits 0.5 s and then rises by 100 percent a second. A quarter second after
            // the start it has gone from 50 to 75.
            advance(0.5 + 0.25);
            EXPECT_NEAR(bar->getPercent(), 75, 3) << "on its way to 100";
            // It reaches 100 at 1.0 s and starts again from zero, so at 1.1 s it stands near 10 on
            // its way to 20.
            advance(0.25 + 0.1);
            EXPECT_NEAR(bar->getPercent(), 10, 3) << "from zero on to the new";
        }
        advance(2);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.p1);
        EXPECT_EQ(textOf(panel->badgeText()), c.badgeEnd);
        EXPECT_TRUE(panel->badge()->isVisible());
        // A second panel of the same level banks nothing.
        auto again = BingoWinPopup::create();
        EXPECT_EQ(bingoTickets(), c.held + c.collected);
    }
}

TEST_F(BingoLevel, ClosedWindowAddsNoPanelAndHidesThePool) {
    LevelScene* level = enterLevel();
    ASSERT_NE(BingoTicketPool::pool().holder(), nullptr);
    EXPECT_TRUE(BingoTicketPool::pool().holder()->isVisible());
    closeWindow();
    // The pool does not follow the window by itself in this test; the refresh makes it read the
    // closed window.
    BingoTicketPool::pool().refreshVisibility();
    EXPECT_FALSE(BingoTicketPool::pool().holder()->isVisible());
    // Tickets collected before the window closed are not banked: with no bingo panel on the win
    // screen, the record stays at 10.
    BingoTicketPool::count = 6;
    EXPECT_EQ(winScreenPanel(level), nullptr);
    EXPECT_EQ(bingoTickets(), 10);
}

TEST_F(BingoLevel, TicketsOfTheRealDealReachTheRecordThroughAWonLevel) {
    LevelScene* level = enterLevel();
    int expected = 0;  // the pool's count and the tickets of the card about to be cleared
    // Plays the level through real taps. The limit of 3000 steps ends a deal that never finishes,
    // and the check after the loop then fails.
    for (int step = 0; step < 3000 && level->table().state() != TableState::Won; ++step) {
        // A guide that shows mid-level covers the table until the player taps it away.
        if (auto* guide = dynamic_cast<TutorialGuideLayer*>(level->guideOverlay()); guide && guide->isVisible()) {
            ASSERT_TRUE(guide->catcher()->isVisible());
            ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
            advance(0.05);
            // Starts the step over without choosing a move, because the table could not be tapped
            // under the guide.
            continue;
        }
        const int move = pickAutoplayMove(level->table());
        // No move left means the deal is lost; the check for a won table below reports it.
        if (move == kAutoNone) break;
        // Read again before every move, because the win empties the pool when its tickets are
        // banked. The last value read, plus the tickets of the card just tapped, is the total of
        // the level.
        expected = BingoTicketPool::count;
        if (move == kAutoDraw) {
            ASSERT_TRUE(testsupport::tapNode(level->hud()->stockButton()));
        } else {
            const CardData& c = level->table().cards()[static_cast<std::size_t>(move)];
            // A card can carry tickets of another event, and those must not be counted for bingo.
            if (c.ticketEvent == bingoEvent()) expected += c.ticketCount;
            ASSERT_TRUE(testsupport::tapNode(level->cardNode(move)->button()));
        }
        advance(0.05);
    }
    ASSERT_EQ(level->table().state(), TableState::Won);
    ASSERT_GT(expected, 0) << "the deal carried bingo tickets";
    // Time for the win screen to open by itself and bank the pool. The 10 in the next check are
    // the tickets held since the reset.
    advance(2);
    EXPECT_EQ(bingoTickets(), 10 + expected);
    EXPECT_EQ(BingoTicketPool::count, 0);
}

}  // namespace
}  // namespace game
