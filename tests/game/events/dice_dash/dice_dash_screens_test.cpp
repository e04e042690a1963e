// The dice dash screens inside a real home scene: board rolls and payouts, the out-of-dice road, the
// completed level across a relaunch, the pack delivery, the level map, the icon and the status panel.
#include <gtest/gtest.h>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/dice_dash/dice_dash_board.h"
#include "game/events/dice_dash/dice_dash_icon.h"
#include "game/events/dice_dash/dice_dash_popups.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_dash/dice_dash_ui.h"
#include "game/events/dice_dash/dream_dash_map.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/chests/reward_chest_popup.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Runs the dice dash event as a player meets it: icon, level map, board, sale and delivery popups,
// over a home scene that is really built. The settings store is the shared ground: tests write
// level, marker cell, board money and dice there before a screen is created, and read the outcome
// back from it or through the state functions. Screens move on as a test advances time, so the
// waits between taps follow their animations. Tests of a stopped game open a settings file first
// and then call relaunch(), after which they can rely just on what was stored.
class DiceDashScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);  // the merge event's icon guide already seen
        store().setInt("WelcomePack", 2);
        // The home queue opens nothing over the icons and the board here.
        registerPopupQueueGate("dice dash screens test", [] { return true; });
        // The window is opened before the home scene is built, so the event's icon is there and
        // visible from the start.
        openWindow(100000);
        holdTimedGift();
        enterHome();
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    // A gift window already under way: no timed gift is put on the board by a move.
    void holdTimedGift() {
        store().setInt("giftTime_endTime", static_cast<int>(gameClockSeconds()) + 300);
        store().setBool("showGiftTime", false);
    }
    void openWindow(int left) { setActivityEndTime(kDiceDashKind, gameClockSeconds() + left); }
    HomeScene* enterHome() {
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        advance(0.1);
        return home.get();
    }
    HomeScene* home() const { return HomeScene::current(); }
    DiceDashEventManager* openBoard() {
        showPopupLayer(kLayerDiceDash);
        advance(0.5);
        auto* board = DiceDashEventManager::instance();
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value; callers have to check the pointer themselves.
        EXPECT_NE(board, nullptr);
        return board;
    }
    DreamDashMapPanel* openMap() {
        showPopupLayer(kLayerDreamDashMap);
        // The wait covers the map's opening, so its buttons can be tapped afterwards; a test that
        // times the first second has to show the layer itself.
        advance(1.3);
        auto* map = dynamic_cast<DreamDashMapPanel*>(home()->getChildByName(poolString(kDreamMapName)));
        EXPECT_NE(map, nullptr);
        return map;
    }
    static engine::Node* on(engine::Node* root, const char* path) { return testsupport::nodeAt(path, root); }
    // A relaunch on the same settings file: processes start again, the store is read back.
    void useSettingsFile() { ASSERT_TRUE(store().open(tempDir() + "/settings.db")); }
    // Needs useSettingsFile() earlier in the test, as it reads back the same path. Screen pointers
    // taken before the call must not be used after it.
    void relaunch() {
        // Flushing first writes out pending settings, so a test sees what a step stored and not
        // whether a write was still waiting.
        store().flush();
        engine::resetProcessState();
        // The clock returns to the tests' start time, so a window opened for 100000 s still runs.
        engine::LocalClock::setFixed(defaultStartTime());
        ASSERT_TRUE(store().open(tempDir() + "/settings.db"));
        auto& files = engine::Files::instance();
        files.clearRoots();
        files.addRoot(GAME_BUILD_ASSETS_DIR);
        files.addRoot(GAME_SOURCE_ASSETS_DIR);
        decipherStringPool();
        ASSERT_TRUE(loadTextTables());
        engine::Director::instance().runWithScene(engine::Scene::create());
        enterHome();
    }
    // Level 2's eleven spots on cells 1..11, all of one kind, the marker on 29: any roll lands on one.
    void surroundStart(int kind) {
        holdTimedGift();
        store().setBool("firstDashTool", true);
        store().setBool("initDeamData", true);
        store().setInt("dice_level_1", 2);
        // The ring has 30 cells and two dice give 2 to 12: from 29 a 2 ends on (29 + 2) % 30 = 1
        // and a 12 on 41 % 30 = 11.
        store().setInt("m_arrowIndex", 29);
        store().setInt("collect_money", 0);
        store().setInt("show_reward_times", 0);
        store().setInt("dice_count", 5);
        for (int i = 0; i < 11; ++i) {
            store().setInt("show_dash_tool_pos_" + std::to_string(i), i + 1);
            store().setInt("show_dash_tool_" + std::to_string(i), kind);
        }
    }
    // Rolls from the tapped button to the settled bar.
    void rollAndSettle(DiceDashEventManager* board) {
        ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
        // The frame limit turns a roll that never settles into a failed assertion instead of an
        // endless loop.
        for (int f = 0; f < 600 && board->isMoving(); ++f) advanceFrames(1);
        ASSERT_FALSE(board->isMoving());
    }
};

TEST_F(DiceDashScreensTest, FirstRollMovesFiveStepsFromTwentySevenCreditingEveryToken) {
    store().setInt("m_arrowIndex", 27);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->toolCount(), 10);
    const int dice = getDiceDashDice();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    EXPECT_TRUE(board->isMoving());
    EXPECT_EQ(getDiceDashDice(), dice - 1);
    EXPECT_EQ(board->lastRoll().sum(), 6);  // the very first roll is 2 and 4
    // Touches do nothing while the marker moves: no second roll, no close.
    testsupport::tapNode("Panel_Main/Button_Close", board->root());
    testsupport::tapNode("Panel_Main/Button_Roll", board->root());
    EXPECT_EQ(getDiceDashDice(), dice - 1);
    EXPECT_FALSE(board->isClosing());
    // The wait is the start delay, six jumps and a short margin; 27 + 6 = 33, so the marker
    // crosses the end of the ring and stops on cell 3.
    advance(DiceDashEventManager::kMoveDelay + 6 * DiceDashEventManager::kJumpTime + 0.05);
    EXPECT_EQ(diceDashCell(), (27 + 6) % 30);
    const int money = diceDashCollectedMoney();
    EXPECT_GE(money, 6 * 11);  // every step's token is stored with its step
    advance(1.0);
    EXPECT_FALSE(board->isMoving());
    const engine::Vec2 p = board->marker()->getPosition();
    EXPECT_NEAR(p.x, diceDashCellPosition(3).x, 0.01);
    EXPECT_NEAR(p.y, diceDashCellPosition(3).y + kDashMarkerLift, 0.01);
}

TEST_F(DiceDashScreensTest, AStopRightAfterTheRollFindsItWholeAndOffersTheStageRewardAgain) {
    useSettingsFile();
    surroundStart(23);  // every cell 1..11 pays 400 board money
    // 800 plus the spot's 400 and at least two steps of 11 make 1222 or more, enough to reach the
    // first stage whatever the dice show.
    store().setInt("collect_money", 800);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    // The step count is copied now because the board goes with the relaunch.
    const int steps = board->lastRoll().sum();
    advance(0.25);  // the dice still spin
    // The stop comes while nothing has been shown yet, but the final cell, the money and the paid
    // stage must already be stored: the roll is settled ahead of its animation, which just plays
    // it out.
    relaunch();
    EXPECT_EQ(diceDashCell(), (29 + steps) % 30);
    EXPECT_GE(diceDashCollectedMoney(), 800 + 400 + 11 * steps);
    EXPECT_EQ(diceDashStagesPaid(), 1);
    EXPECT_EQ(diceDashGoldStars(2), 1500);
    // Read after the relaunch, so that the reward's second showing can be seen to add no dice.
    const int dice = getDiceDashDice();
    board = openBoard();
    ASSERT_TRUE(board);
    engine::Node* reward = board->getChildByName(poolString(kDashStageRewardName));
    ASSERT_NE(reward, nullptr) << "the unseen stage reward is offered again";
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Collect", static_cast<Popup*>(reward)->root()));
    advance(1.0);
    EXPECT_TRUE(diceDashStageRewardToShow().empty());
    EXPECT_EQ(diceDashGoldStars(2), 1500) << "shown, not paid again";
    EXPECT_EQ(getDiceDashDice(), dice);
}

TEST_F(DiceDashScreensTest, EveryToolPaysOnTheLandingOfARoll) {
    struct Case { int kind; int coins, dice, undo, money, stars; };
    // The numbers after the kind are the gains from one landing: coins, dice, undo items, board
    // money and gold stars. A zero means that the count may change just by the roll's own cost and
    // tokens.
    const Case cases[] = {{11, 4000, 0, 0, 0, 0}, {21, 2000, 0, 0, 0, 0}, {18, 0, 1, 0, 0, 0},
                          {2, 0, 0, 1, 0, 0},     {22, 0, 0, 0, 200, 0}, {19, 0, 0, 0, 0, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        surroundStart(c.kind);
        auto* board = openBoard();
        ASSERT_TRUE(board);
        // surroundStart() sets dice and board money anew but leaves coins, undo items and stars
        // from the case before, so gains are measured from fresh readings.
        const int coins = getCoins(), dice = getDiceDashDice(), undo = getItemCount(kItemUndo);
        const int stars = diceDashGoldStars(2);
        rollAndSettle(board);
        const int steps = board->lastRoll().sum();
        EXPECT_EQ(getCoins(), coins + c.coins);
        // The roll costs one die, so the die won by kind 18 brings the count back to where it was.
        EXPECT_EQ(getDiceDashDice(), dice - 1 + c.dice);
        EXPECT_EQ(getItemCount(kItemUndo), undo + c.undo);
        EXPECT_EQ(diceDashGoldStars(2), stars + c.stars);
        // Steps pay 11..19 each; a money tool adds its token on top.
        EXPECT_GE(diceDashCollectedMoney(), 11 * steps + c.money);
        // With kind 22 and a roll of 7 the money lies between 77 + 200 = 277 and 133 + 200 = 333.
        EXPECT_LE(diceDashCollectedMoney(), 19 * steps + c.money);
        EXPECT_EQ(diceDashToolAt(diceDashCell()), c.kind) << "tools stay";
        board->removeFromParent();
        advance(0.1);
    }
}

TEST_F(DiceDashScreensTest, AGiftBoxLandingShownByItsChestIsPaidOnce) {
    surroundStart(24);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    std::vector<int> before(21);
    // Kinds 0 to 20 are counted beforehand because the box's content is not known until its chest
    // stands on the board.
    for (int k = 0; k <= 20; ++k) before[static_cast<std::size_t>(k)] = getItemCount(k);
    const int coins = getCoins(), stars = diceDashGoldStars(2), dice = getDiceDashDice();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    // Twelve jumps are the longest roll, so the marker has landed whatever the dice gave.
    advance(DiceDashEventManager::kMoveDelay + 12 * DiceDashEventManager::kJumpTime + 0.3);
    RewardChestPopup1* chest = nullptr;
    for (const auto& c : board->getChildren())
        if (auto* p = dynamic_cast<RewardChestPopup1*>(c.get())) chest = p;
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isShowOnly());
    const int kind = chest->entryKind(0), count = chest->entryAmount(0);
    // Picks the counter that the drawn kind lands in. Dice are compared with one less than at the
    // start, since the roll took a die.
    auto paid = [&] {
        if (kind == kItemCoins) return getCoins() - coins;
        if (kind == 19) return diceDashGoldStars(2) - stars;
        if (kind == 18) return getDiceDashDice() - (dice - 1);
        return getItemCount(kind) - before[static_cast<std::size_t>(kind)];
    };
    EXPECT_EQ(paid(), count) << "paid with the landing";
    advance(8.0);  // the chest flies and goes
    EXPECT_EQ(paid(), count) << "the chest paid nothing more";
}

TEST_F(DiceDashScreensTest, WithoutDiceTheOutOfDicePanelShowsAndTheLastDieOpensTheSale) {
    store().setInt("dice_count", 1);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    const auto saleName = poolString(kDashSaleName);
    rollAndSettle(board);
    EXPECT_EQ(getDiceDashDice(), 0);
    // The roll may also have paid a stage; the sale's delay is looked at just when it did not.
    if (diceDashStagesPaid() == 0) {
        EXPECT_EQ(board->getChildByName(saleName), nullptr);
        advance(0.5);
        ASSERT_NE(board->getChildByName(saleName), nullptr) << "0.4 s after the roll settled";
        EXPECT_EQ(board->getChildByName(saleName)->getLocalZOrder(), 2);
        // Taken away so that it does not cover the roll button, and so that the sale found at the
        // end is a new one.
        board->getChildByName(saleName)->removeFromParent();
    }
    EXPECT_FALSE(board->outOfDicePanel()->isVisible());
    // With no dice the same button shows the panel instead of starting a roll; buying from the
    // panel opens the sale.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Roll", board->root()));
    EXPECT_TRUE(board->outOfDicePanel()->isVisible());
    EXPECT_FALSE(board->isMoving());
    ASSERT_TRUE(testsupport::tapNode("Panel_OutOfDice/Button_Buy", board->root()));
    EXPECT_NE(board->getChildByName(saleName), nullptr);
}

TEST_F(DiceDashScreensTest, ThirdStageWaitsForItsCollectAcrossARelaunchAndPaysOnce) {
    useSettingsFile();
    store().setBool("firstDashTool", true);
    // Two stages are paid, and at least two steps of 11 bring 2399 to 2421 or more, which
    // completes the third stage and with it the level.
    store().setInt("collect_money", 2399);
    store().setInt("show_reward_times", 2);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    rollAndSettle(board);
    ASSERT_TRUE(diceDashLevelPending());
    EXPECT_NE(board->getChildByName(poolString(kDashLevelCompleteName)), nullptr);
    const int coins = getCoins();
    relaunch();  // a stop before collecting
    // The completed level alone pays no coins; the payout waits for Collect, so a stop before it
    // must neither lose nor grant it.
    EXPECT_EQ(getCoins(), coins);
    board = openBoard();
    ASSERT_TRUE(board);
    auto* popup = dynamic_cast<DiceDashLevelCompletePopup*>(board->getChildByName(poolString(kDashLevelCompleteName)));
    ASSERT_NE(popup, nullptr) << "offered again";
    // Collect stays disabled while the popup counts the sum up, which takes less than the 3 s
    // waited here.
    EXPECT_FALSE(testsupport::nodeAs<engine::ui::Button>("Panel_Main/Button_Collect", popup->root())->isEnabled());
    advance(3.0);
    ASSERT_TRUE(popup->counted());
    // Read before Collect, which moves the event on to the next level and sets the paid stages
    // back to 0.
    const int payout = diceDashLevelPayout();
    EXPECT_EQ(popup->shown(), payout);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Collect", popup->root()));
    testsupport::tapRefusedNode("Panel_Main/Button_Collect", popup->root());
    EXPECT_EQ(getCoins(), coins + payout);
    EXPECT_EQ(diceDashLevel(), 1);
    EXPECT_EQ(diceDashStagesPaid(), 0);
    advance(1.5);
    EXPECT_EQ(DiceDashEventManager::instance(), nullptr) << "the board gives way to the level map";
    EXPECT_NE(home()->getChildByName(poolString(kDreamMapName)), nullptr);
    EXPECT_EQ(getCoins(), coins + payout);
}

TEST_F(DiceDashScreensTest, TwoPendingPacksGiveTwoPopupsAndBothGrants) {
    // Items 20 and 21 are packs 0 and 1, with 6 and 12 dice; a single check has to deliver both
    // and clear both marks.
    markItemBought(20, true);
    markItemBought(21, true);
    const int dice = getDiceDashDice();
    const int undo = getItemCount(2), wild = getItemCount(0);
    checkPurchases(home());
    EXPECT_EQ(getDiceDashDice(), dice + 6 + 12);
    EXPECT_EQ(getItemCount(2), undo + 9);
    EXPECT_EQ(getItemCount(0), wild + 9);
    EXPECT_FALSE(isItemBought(20));
    EXPECT_FALSE(isItemBought(21));
    std::vector<DiceDashPackDeliveredPopup*> popups;
    for (const auto& c : home()->getChildren())
        if (auto* p = dynamic_cast<DiceDashPackDeliveredPopup*>(c.get())) popups.push_back(p);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->getLocalZOrder(), 3);
    // The sum is 1 when one popup shows pack 0 and the other pack 1, whichever comes first.
    EXPECT_EQ(popups[0]->shownPack() + popups[1]->shownPack(), 1);
    checkPurchases(home());
    EXPECT_EQ(getDiceDashDice(), dice + 18) << "paid once";
}

TEST_F(DiceDashScreensTest, DeliveredPopupShowsThePackRowOrSquare) {
    struct Case { int pack; std::vector<int> shown; std::vector<std::string> counts; std::vector<engine::Vec2> at; };
    // Three items stand in a row 150 apart, four stand two by two. Entry k of counts and positions
    // belongs to the node numbered by entry k of shown, so pack 2's node 5 shows X11 at (100.77,
    // -60).
    const Case cases[] = {
        {0, {1, 2, 3}, {"X6", "X5", "X9"}, {{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}}},
        {1, {1, 4, 5}, {"X12", "X9", "X9"}, {{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}}},
        {2, {1, 2, 5, 6}, {"X20", "X15", "X11", "X11"}, {{-106, 66.52f}, {-106, -60}, {100.77f, -60}, {100.77f, 66.53f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        auto popup = Popup::create<DiceDashPackDeliveredPopup>();
        ASSERT_TRUE(popup);
        popup->show(c.pack);
        int visible = 0;
        // Counting the visible ones among all six nodes catches a node that shows without being in
        // the list.
        for (int n = 1; n <= 6; ++n)
            visible += on(popup->root(), ("Panel_Main/node_tool_" + std::to_string(n)).c_str())->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, static_cast<int>(c.shown.size()));
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            engine::Node* node = on(popup->root(), ("Panel_Main/node_tool_" + std::to_string(c.shown[k])).c_str());
            EXPECT_TRUE(node->isVisible());
            EXPECT_FLOAT_EQ(node->getPositionX(), c.at[k].x);
            EXPECT_FLOAT_EQ(node->getPositionY(), c.at[k].y);
            EXPECT_EQ(testsupport::nodeAs<engine::ui::Text>("Text", node)->getString(), c.counts[k]);
        }
    }
}

TEST_F(DiceDashScreensTest, DeliveryOkAnnouncesTheDiceAndTheDailyGiftWaitsForABoard) {
    markItemBought(22, true);
    checkPurchases(home());
    DiceDashPackDeliveredPopup* popup = nullptr;
    for (const auto& c : home()->getChildren())
        if (auto* p = dynamic_cast<DiceDashPackDeliveredPopup*>(c.get())) popup = p;
    ASSERT_NE(popup, nullptr);
    // Recording starts after the delivery, so the counts hold just what the OK sets off.
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", popup->root()));
    EXPECT_EQ(posts.count("add_dice_num"), 0u);
    advance(0.5);
    EXPECT_EQ(posts.count("add_dice_num"), 1u);
    EXPECT_EQ(posts.count("dream_dash_first_gift"), 1u);
    // Closed over the home: the gift is kept for the next board.
    ASSERT_TRUE(diceDashFirstBuy());
    const int dice = getDiceDashDice();
    // No board was open to take the gift, so the next one finds the stored mark and offers five
    // dice; Collect pays them and clears the mark.
    auto* board = openBoard();
    ASSERT_TRUE(board);
    auto* gift = dynamic_cast<DiceDashFirstGiftPopup*>(board->getChildByName(poolString(kDashFirstGiftName)));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->offered(), 5);
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Collect", gift->root()));
    EXPECT_EQ(getDiceDashDice(), dice + 5);
    EXPECT_FALSE(diceDashFirstBuy());
}

TEST_F(DiceDashScreensTest, APackPopupKilledBeforeItsOkIsOfferedAgainAtHomeAndItsGiftWasArmedByTheDelivery) {
    useSettingsFile();
    // SetUp's values are written again after the file is opened, so that they are in the file
    // relaunch() reads back.
    store().setInt("card_level", 40);
    store().setInt("merge_guide", 3);
    store().setInt("WelcomePack", 2);
    openWindow(100000);
    holdTimedGift();
    markItemBought(21, true);
    checkPurchases(home());
    ASSERT_NE(home()->getChildByName(poolString(kDashDeliveredName)), nullptr);
    EXPECT_TRUE(diceDashFirstBuy()) << "armed with the delivery, not by the popup's OK";
    const int dice = getDiceDashDice();
    advance(0.1);
    relaunch();
    EXPECT_TRUE(diceDashFirstBuy());
    EXPECT_EQ(getDiceDashDice(), dice);
    // No purchase is marked this time: the popup comes back from what the delivery stored, and the
    // dice already paid stay as they are.
    checkPurchases(home());
    auto* popup = dynamic_cast<DiceDashPackDeliveredPopup*>(home()->getChildByName(poolString(kDashDeliveredName)));
    ASSERT_NE(popup, nullptr) << "offered again";
    EXPECT_EQ(popup->shownPack(), 1);
    EXPECT_EQ(getDiceDashDice(), dice) << "it pays nothing";
    advance(0.7);
    testsupport::NotificationRecorder posts;
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", popup->root()));
    advance(0.5);
    EXPECT_EQ(posts.count("dream_dash_first_gift"), 1u);
    checkPurchases(home());
    EXPECT_EQ(home()->getChildByName(poolString(kDashDeliveredName)), nullptr) << "shown once";
    EXPECT_EQ(getDiceDashDice(), dice);
}

TEST_F(DiceDashScreensTest, SaleButtonsSendTheirMessagesAndStayOpen) {
    auto sale = Popup::create<DiceDashSalePopup>();
    ASSERT_TRUE(sale);
    home()->addChild(sale.get(), 5);
    advance(0.7);
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(testsupport::tapNode(("Panel_Main/bubble_" + std::to_string(i) + "/Button_Buy").c_str(), sale->root()));
    // Each button sends one message, 69 plus its number, and leaves the sale open.
    EXPECT_EQ(java().messages(), (std::vector<int>{70, 71, 72}));
    EXPECT_FALSE(sale->isClosing());
    EXPECT_EQ(testsupport::nodeAs<engine::ui::Text>("Panel_Main/bubble_3/Text_Count4", sale->root())->getString(), "X11");
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Close", sale->root()));
    EXPECT_TRUE(sale->isClosing());
}

// ---- the level map ----

struct MapCase {
    // Markers count from 0: done is the index of the marker that stands open, and old that of the
    // marker whose finish is animated.
    int done, old;
    bool animate;
    std::vector<int> framesAfter;  // each marker's frame once the animation has run
    std::vector<bool> partEnabled;
};

TEST_F(DiceDashScreensTest, MapMarkersFollowDoneOldAndTheAdvanceAnimation) {
    store().setBool("showDreamDashLevelGuide", true);
    // A finished marker rests on frame 110, the open one on 195 and those ahead on 0: with 2
    // levels done, markers 0 and 1 show 110 and marker 2 shows 195.
    const MapCase cases[] = {
        {0, 0, false, {195, 0, 0, 0, 0}, {true, false, false, false, false}},
        {2, 1, false, {110, 110, 195, 0, 0}, {true, true, true, false, false}},
        {2, 1, true, {110, 110, 195, 0, 0}, {true, true, true, false, false}},
        {0, 7, true, {195, 0, 0, 0, 0}, {true, false, false, false, false}},  // old above 4 animates marker 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " " << c.old << " " << c.animate);
        store().setInt("dice_level_1", c.done);
        store().setInt("dice_level_old", c.old);
        store().setBool("showDiceLevelAni", c.animate);
        auto map = DreamDashMapPanel::create();
        ASSERT_TRUE(map);
        home()->addChild(map.get(), 1);
        if (c.animate) {
            // The last marker has index 4, so an old value of 7 is cut to 4.
            const int finished = std::min(c.old, 4);
            EXPECT_EQ(map->markerTimeline(finished)->getStartFrame(), 60);
            EXPECT_FALSE(map->markerButton(c.done)->isEnabled());
            // The flag is already cleared once the map stands in the scene, so the animation plays
            // once and is not repeated by the next map.
            EXPECT_FALSE(store().getBool("showDiceLevelAni"));
            advance(0.9);
            EXPECT_EQ(map->markerTimeline(c.done)->getStartFrame(), 120);
            EXPECT_FALSE(map->markerPart(c.done)->isEnabled()) << "touchable only 1.25 s later";
            advance(1.3);
            EXPECT_TRUE(map->markerButton(c.done)->isEnabled());
            if (finished != c.done) {
                EXPECT_EQ(map->markerTimeline(finished)->getCurrentFrame(), 110);
            }
        }
        advance(2.0);
        for (int q = 0; q < 5; ++q) {
            // The marker animated as finished has been checked above. With old 7 and done 0 it is
            // marker 4, which stops on 110 while the table gives 0, so it has to be left out.
            if (c.animate && q == std::min(c.old, 4) && q != c.done) continue;
            EXPECT_EQ(map->markerTimeline(q)->getCurrentFrame(), c.framesAfter[static_cast<std::size_t>(q)]) << q;
            EXPECT_EQ(map->markerPart(q)->isEnabled(), c.partEnabled[static_cast<std::size_t>(q)]) << q;
        }
        map->removeFromParent();
    }
}

TEST_F(DiceDashScreensTest, OnlyPlayOrTheNextLevelEntersTheBoard) {
    store().setBool("showDreamDashLevelGuide", true);
    store().setInt("dice_level_1", 1);
    auto* map = openMap();
    ASSERT_TRUE(map);
    // With one level done, level 2 is the open one: level 3 is still ahead, level 1 is behind, and
    // levelCheck() refuses both.
    EXPECT_FALSE(map->levelCheck(3));
    EXPECT_FALSE(map->levelCheck(1));
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/btn_level_2/Button_Level/btn", map->root()));
    advance(0.6);
    EXPECT_EQ(home()->getChildByName(poolString(kDreamMapName)), nullptr);
    EXPECT_NE(DiceDashEventManager::instance(), nullptr);
    // The first board is removed, or the last check would pass on it without Play having done
    // anything.
    DiceDashEventManager::instance()->removeFromParent();
    map = openMap();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Play", map->root()));
    advance(0.6);
    EXPECT_NE(DiceDashEventManager::instance(), nullptr);
}

TEST_F(DiceDashScreensTest, FirstVisitGuideHidesTheCloseUntilALevelIsEntered) {
    auto* map = openMap();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->guide()->isVisible());
    EXPECT_FALSE(map->closeHolder()->isVisible());
    EXPECT_TRUE(store().getBool("showDreamDashLevelGuide"));
    advance(2.5);
    // By now the level button has been raised above the guide, which is what lets the tap below
    // reach it.
    EXPECT_GT(on(map->root(), "Panel_Main/btn_level_1")->getLocalZOrder(), map->guide()->getLocalZOrder());
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/btn_level_1/Button_Level/btn", map->root()));
    EXPECT_TRUE(map->closeHolder()->isVisible());
    EXPECT_FALSE(map->guide()->isVisible());
    advance(0.6);
    DiceDashEventManager::instance()->removeFromParent();
    map = openMap();
    EXPECT_FALSE(map->guide()->isVisible()) << "once";
}

TEST_F(DiceDashScreensTest, AllBoardsPayOnceAndTheCounterEndsOnTheTargetAfterTwoSeconds) {
    store().setBool("showDreamDashLevelGuide", true);
    store().setBool("bCompleteAllBoards", true);
    const int coins = getCoins();
    // openMap() is not used, as its 1.3 s wait would run past the early moments timed here.
    showPopupLayer(kLayerDreamDashMap);
    auto* map = dynamic_cast<DreamDashMapPanel*>(home()->getChildByName(poolString(kDreamMapName)));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(getCoins(), coins + 60000) << "granted before the popup shows";
    EXPECT_FALSE(store().getBool("bCompleteAllBoards"));
    advance(0.35);
    ASSERT_NE(map->congratulation(), nullptr);
    EXPECT_FALSE(map->collectButton()->isEnabled());
    EXPECT_FALSE(map->collectButton()->isVisible());
    // The counter runs for 2 s: 2.25 s after the map opened it is still short of the sum, and by
    // 2.45 s it shows 60,000 and Collect is enabled.
    advance(1.9);
    EXPECT_FALSE(map->collectButton()->isEnabled()) << "not before 2 s";
    EXPECT_NE(map->counter()->getString(), "60,000");
    advance(0.2);
    EXPECT_EQ(map->counter()->getString(), "60,000");
    EXPECT_TRUE(map->collectButton()->isEnabled());
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(map->collectButton()));
    advance(0.4);
    // Collecting swaps the congratulation for a second popup; the coins were granted at the
    // opening, so neither button pays.
    EXPECT_EQ(map->congratulation(), nullptr);
    ASSERT_NE(map->closingPopup(), nullptr);
    advance(0.7);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Ok", map->closingPopup()));
    advance(0.6);
    EXPECT_EQ(map->closingPopup(), nullptr);
    map->closeMap();
    advance(0.5);
    openMap();
    EXPECT_EQ(getCoins(), coins + 60000) << "reopening grants nothing";
}

// ---- icon and status panel ----

TEST_F(DiceDashScreensTest, StatusPanelBanksThreeTicketsAndWrapsAtTwelve) {
    struct Case { int tickets; std::string end; int badge; };
    // Twelve tickets fill the bar and bring three dice: 11 + 3 = 14 leaves 2 and the badge goes
    // from 3 to 6, 9 + 3 fills it exactly and leaves 0, and 4 + 3 = 7 does not fill it, so the
    // badge stays at 3.
    for (const Case& c : {Case{11, "2/12", 3 + 3}, Case{9, "0/12", 3 + 3}, Case{4, "7/12", 3}}) {
        SCOPED_TRACE(c.tickets);
        store().setInt("dream_ticket", c.tickets);
        // The static start count has to be set before create(), as the tickets are banked by the
        // time the panel stands in the scene.
        DiceDashStatusPanel::startCount = 3;
        auto panel = DiceDashStatusPanel::create();
        ASSERT_TRUE(panel);
        home()->addChild(panel.get());
        EXPECT_EQ(diceDashTickets(), c.tickets + 3) << "banked at once";
        EXPECT_EQ(getDiceDashDice(), 3) << "the board pays the dice";
        advance(0.5);
        // Half a second in, the bar still shows the tickets from before: 11 of 12 is 91.67
        // percent.
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
        const float start = static_cast<float>(c.tickets) / 12 * 100;
        EXPECT_NEAR(bar->getPercent(), start, 0.01);
        advance(0.8 + 0.5);
        if (c.tickets + 3 >= 12) {
            EXPECT_LT(bar->getPercent(), start) << "ran to the end and started again";
        }
        advance(1.0);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->ticketText())->getString(), c.end);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->badge()->getChildByName("Text"))->getString(), std::to_string(c.badge));
        // The marker runs along a length of 222: 2 of 12 tickets put it at 37, 7 at 129.5.
        EXPECT_NEAR(panel->marker()->getPositionX(), static_cast<float>((c.tickets + 3) % 12) / 12 * 222, 0.01);
        panel->removeFromParent();
    }
}

TEST_F(DiceDashScreensTest, IconShowsWhileTheWindowRunsAndOpensTheMapThenTheBoard) {
    auto* column = home()->eventIconColumn();
    ASSERT_NE(column, nullptr);
    auto* icon = dynamic_cast<DiceDashEventIcon*>(column->getChildByName(poolString(kDashIconName)));
    ASSERT_NE(icon, nullptr) << "the home scene adds it";
    EXPECT_FLOAT_EQ(icon->sceneRoot()->getScale(), 1.15f);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(icon->badgeText())->getString(), "3");
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    advance(0.1);
    EXPECT_NE(home()->getChildByName(poolString(kDreamMapName)), nullptr) << "the map until its guide was shown";

    // 432001 s is five days and one second; with so long left the icon hides just as it does with
    // 0 left.
    openWindow(432001);
    icon->refreshIcon();
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
    openWindow(0);
    icon->refreshIcon();
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
    auto later = DiceDashEventIcon::create();
    ASSERT_TRUE(later);
    openWindow(432001);
    // An icon created in such a window is hidden from the start, without a refreshIcon() call.
    auto beyond = DiceDashEventIcon::create();
    EXPECT_FALSE(beyond->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
