// The monopoly screens inside a real home scene: rolls and closes, a building, the gift box, the pack
// delivery, width adaptation, the icon and the win ticket panel.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/events/monopoly/monopoly_board.h"
#include "game/events/monopoly/monopoly_icon.h"
#include "game/events/monopoly/monopoly_popups.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/events/monopoly/monopoly_ui.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/hud/star_progress.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Drives the monopoly board, its popups, the home icon and the win panel through real taps and
// simulated time in a home scene. SetUp opens the event window and then builds the scene; the
// tests write stored keys, open the board, tap a button and compare the store with what the screen
// shows. The pattern throughout is that a touch stores its whole result at once and the animation
// only replays it, so balances are checked right after the tap and again once time has passed.
// Tests that roll wait for the board to fall idle before they touch it again.
class MonopolyScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        store().setInt("card_level", 40);
        store().setInt("WelcomePack", 2);
        registerPopupQueueGate("monopoly screens test", [] { return true; });
        // Opened before the scene is built, because the icon test looks for the event icon in this
        // very scene without adding it.
        openWindow(100000);
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    void TearDown() override {
        // The width is a global that one test sets to 1080, so it is put back here for the tests
        // that follow.
        screenSize = 1280;
        GameTest::TearDown();
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    // Seconds from the game clock's present time; 0 ends the window at once.
    void openWindow(int left) { setActivityEndTime(kMonopolyKind, gameClockSeconds() + left); }
    HomeScene* home() const { return HomeScene::current(); }
    MonopolyBoardPanel* openBoard() {
        auto* board = openMonopolyBoard(home());
        // A fatal assertion cannot be used in a function that returns a value, so a null board is
        // reported here and the callers check the pointer again.
        EXPECT_NE(board, nullptr);
        // Gives the board time to finish opening before a test taps it.
        advance(1.5);
        return board;
    }
    bool waitIdle(MonopolyBoardPanel* board, double seconds = 20) {
        // Goes frame by frame and stops as soon as the board is idle; the default of 20 seconds
        // allows 1,200 frames. The result tells a finished move from a timeout, so callers assert
        // it.
        for (int f = 0; f < seconds * 60 && board->isBusy(); ++f) advanceFrames(1);
        return !board->isBusy();
    }
};

TEST_F(MonopolyScreensTest, ARollMovesTheTokenStepByStepAndCloseWaitsForTheLanding) {
    store().setInt("monopoly_user_pos", 7);  // no plane ahead: cells 8..19 hold no overlay but 12 and 14
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->rollButton()->isVisible());
    ASSERT_TRUE(testsupport::tapNode("Panel_Action/Button_Roll", board->root()));
    // A fresh store holds three dice, and the press itself takes one.
    EXPECT_EQ(monopolyDiceCount(), 2);
    const int steps = board->lastRoll().steps();
    // Far enough into the walk for the close tap to arrive while the token is still moving.
    advance(1.5);
    EXPECT_TRUE(board->isBusy());
    ASSERT_TRUE(testsupport::tapNode("Panel_Right/Button_Close", board->root()));
    advance(1.0);
    EXPECT_EQ(findMonopolyBoard(home()), board) << "close waits while the token moves";
    ASSERT_TRUE(waitIdle(board));
    EXPECT_EQ(monopolyPosition(), (7 + steps) % 24) << "every step of the spent die was taken";
    // A step pays at least 185, so four steps give 740 or more. It is a lower bound because the
    // amounts are random and the landing can add cash.
    EXPECT_GE(monopolyCash(), 185 * steps);
    // The landing may have opened an overlay, for example the gift box on cell 12 after a roll of
    // five. It is taken off so that the close below acts on a bare board.
    for (auto* name : {"LayerMonopolyGiftBox"})
        if (engine::Node* p = board->getChildByName(name)) p->removeFromParent();
    if (engine::Node* lucky = board->getChildByName(kMonoLuckyName)) lucky->removeFromParent();
    advance(3.0);
    board->close();
    // The board stays for the close delay after close() and is gone just past it.
    advance(MonopolyBoardPanel::kCloseDelay + 0.1);
    EXPECT_EQ(findMonopolyBoard(home()), nullptr);
}

TEST_F(MonopolyScreensTest, ABuildingIsStoredAtTheTouchAndItsRewardOnlyShows) {
    // Enough for the first building at 3,000, with 500 left over to show that just the price is
    // taken.
    store().setInt("monopoly_cash_count", 3500);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    ASSERT_NE(board->buildCard(), nullptr);
    EXPECT_FALSE(board->rollButton()->isVisible()) << "dice and cash: the build card is the only action";
    const int coins = getCoins(), dice = monopolyDiceCount();
    ASSERT_TRUE(testsupport::tapNode("Button_Build", board->buildCard()));
    // No frame has run since the tap, so the price, the count, the coins and the die were all
    // stored by the touch handler itself.
    EXPECT_EQ(monopolyCash(), 500);
    EXPECT_EQ(monopolyBuildingsBuilt(), 1) << "stored with the touch";
    EXPECT_EQ(getCoins(), coins + 2000);
    EXPECT_EQ(monopolyDiceCount(), dice + 1);
    board->close();  // ignored while it goes up
    // The reward popup comes up late in the building animation, so the wait is taken from the
    // board's own constant.
    advance(MonopolyBoardPanel::kRewardPopupAt + 0.2);
    auto* reward = dynamic_cast<MonopolyRewardItemsPopup*>(board->getChildByName(poolString(kMonoRewardItemsName)));
    ASSERT_NE(reward, nullptr);
    advance(0.6);
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Claim", reward->root()));
    advance(3.0);
    // Compared with the balance from before the tap: the claim and its flights must leave the
    // 2,000 coins paid at the touch unchanged.
    EXPECT_EQ(getCoins(), coins + 2000) << "the flights paid nothing more";
    EXPECT_EQ(board->getChildByName(poolString(kMonoRewardItemsName)), nullptr);
    EXPECT_FALSE(monopolyIsMonopoly());
}

TEST_F(MonopolyScreensTest, TwelveBuildingsOpenTheBigRewardWhichPaysOnceAcrossAClaim) {
    // Writes a finished run straight into the store, as if the player had left before claiming, so
    // the board has to offer the reward on opening.
    store().setInt("monopoly_finish_count", 12);
    store().setInt("monopoly_extra_coin", 5000);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    engine::Node* overlay = board->getChildByName(kMonoBigRewardName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(board->buildCard(), nullptr) << "no price with twelve built";
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Claim", overlay));
    // The fixed 40,000 plus the 5,000 extra coins saved during the run, paid within the tap.
    EXPECT_EQ(getCoins(), coins + 45000);
    EXPECT_EQ(monopolyBuildingsBuilt(), 0);
    advance(0.5);
    EXPECT_EQ(board->getChildByName(kMonoBigRewardName), nullptr);
    // Time for any late flight to land, so a second payment would show in the balance.
    advance(3.0);
    EXPECT_EQ(getCoins(), coins + 45000);
}

TEST_F(MonopolyScreensTest, ARollIsStoredWholeAtItsPressAndTheBoardOnlyReplaysIt) {
    store().setInt("monopoly_user_pos", 7);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    const int cash = monopolyCash();
    ASSERT_TRUE(testsupport::tapNode("Panel_Action/Button_Roll", board->root()));
    const int steps = board->lastRoll().steps();
    // A quarter second on the token has not moved, yet the store holds the whole roll.
    advance(0.25);
    EXPECT_EQ(monopolyPosition(), (7 + steps) % 24);
    EXPECT_GE(monopolyCash() - cash, 185 * steps);
    EXPECT_EQ(monopolyDiceCount(), 2);
    // Taken while the token still stands on its old cell, to compare with the balance after the
    // replay.
    const int stored = monopolyCash();
    ASSERT_TRUE(waitIdle(board));
    EXPECT_GE(monopolyCash(), stored) << "the replay takes nothing back";
    EXPECT_EQ(monopolyPosition(), (7 + steps) % 24);
}

TEST_F(MonopolyScreensTest, APlaneRollShowsBothLegsAndLandsWhereTheStoreSays) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // From cell 0 a six lands on the plane; try seeds until one rolls it.
    bool plane = false;
    for (std::uint32_t seed = 1; seed < 60 && !plane; ++seed) {
        // Puts the same start back for each try: cell 0, dice to spend, and no cash, since 3,000
        // would bring the build card in place of the roll button.
        store().setInt("monopoly_user_pos", 0);
        store().setInt("monopoly_dice_count", 3);
        store().setInt("monopoly_cash_count", 0);
        // The keys were written behind the board's back, so it has to work out its buttons again
        // before the tap.
        board->refreshMonopolyActions();
        advance(1.0);
        // Seeded right before the press, so that nothing drawn during the wait above comes between
        // the seed and the roll.
        engine::Random::seed(seed);
        ASSERT_TRUE(testsupport::tapNode("Panel_Action/Button_Roll", board->root()));
        plane = board->lastRoll().steps() == 6;
        if (plane) {
            // Six steps to the plane on cell 6 and twelve more in flight make 18.
            EXPECT_EQ(monopolyPosition(), 18) << "the plane's twelve steps stored with the press";
        }
        // Longer than the default, because a plane roll replays up to 18 steps.
        ASSERT_TRUE(waitIdle(board, 30));
        // Seeds that miss the plane land elsewhere, for example on the lucky cell after a three,
        // and what opens there would cover the roll button in the next try.
        for (const char* name : {"LayerMonopolyGiftBox", "LayerMonopolyPackShop"})
            if (engine::Node* p = board->getChildByName(name)) p->removeFromParent();
        if (engine::Node* lucky = board->getChildByName(kMonoLuckyName)) lucky->removeFromParent();
        advance(1.0);
    }
    ASSERT_TRUE(plane);
    EXPECT_EQ(monopolyPosition(), 18);
    EXPECT_EQ(board->stepsLeft(), 0);
    EXPECT_TRUE(board->rollButton()->isEnabled()) << "the landing came after both legs";
}

TEST_F(MonopolyScreensTest, GiftBoxOpensThreeBoxesAndPaysTheOpenOnes) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // A draw whose second box holds a counted item (not timed boosters or lives).
    engine::RefPtr<MonopolyGiftBoxPopup> box;
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        // A stored gift box is given back unchanged until its claim, so without this every seed
        // would show the first draw.
        store().remove("monopoly_gift_box");
        engine::Random::seed(seed);
        box = Popup::create<MonopolyGiftBoxPopup>();
        ASSERT_TRUE(box);
        const int kind = box->boxes()[1].kind;
        if (kind <= 6 || kind == kItemCoins || kind == 14) break;
    }
    board->addChild(box.get(), 1, poolString(kMonoGiftBoxName));
    advance(1.2);
    // Captures the pointer by reference, so it reads the new popup after box is replaced below.
    auto counter = [&] { return testsupport::nodeAs<engine::ui::Text>("Panel_Main/Text_Counter", box->root())->getString(); };
    EXPECT_EQ(counter(), "(0/3)");
    // The nodes are numbered from 1 and the boxes from 0: Node_2 is box 1.
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Node_2/Box/Button_Box", box->root()));
    EXPECT_EQ(counter(), "(1/3)");
    EXPECT_FALSE(box->openBox(1)) << "an open box takes no more touches";
    const MonopolyGoods prize = box->boxes()[1];
    // The popup lost (a stop): the next one holds the same boxes with the same one open.
    box->removeFromParent();
    box = Popup::create<MonopolyGiftBoxPopup>();
    ASSERT_TRUE(box);
    board->addChild(box.get(), 1, poolString(kMonoGiftBoxName));
    advance(1.2);
    EXPECT_EQ(box->boxes()[1].kind, prize.kind);
    EXPECT_EQ(box->boxes()[1].count, prize.count);
    EXPECT_EQ(counter(), "(1/3)");
    EXPECT_FALSE(box->openBox(1));
    // Dice, coins and items live in different counters, so the prize kind picks which balance to
    // compare.
    auto held = [&] {
        if (prize.kind == 14) return monopolyDiceCount();
        return prize.kind == kItemCoins ? getCoins() : getItemCount(prize.kind);
    };
    const int before = held();
    ASSERT_TRUE(testsupport::tapNode("Panel_Main/Button_Claim", box->root()));
    // No time has passed since the tap, so the claim itself paid.
    EXPECT_EQ(held() - before, prize.count) << "paid at the claim; the flights only show it";
    EXPECT_FALSE(monopolyGiftBoxPending());
    advance(5.0);
    EXPECT_EQ(held() - before, prize.count) << "the one open box alone, once";
    EXPECT_EQ(board->getChildByName(poolString(kMonoGiftBoxName)), nullptr);

    // The claim ended the stored gift box, so this popup starts a new one with all boxes closed.
    auto second = Popup::create<MonopolyGiftBoxPopup>();
    board->addChild(second.get(), 1);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(second->openBox(k));
    EXPECT_FALSE(second->openBox(3)) << "a fourth box does not open";
    EXPECT_EQ(second->openCount(), 3);
}

TEST_F(MonopolyScreensTest, ADeliveredPackIsGrantedWithItsCounterAndShown) {
    auto* board = openBoard();
    ASSERT_TRUE(board);
    // Item 90 is the report for pack 1, the middle one of the three.
    markItemBought(90, true);
    const int dice = monopolyDiceCount(), wild = getItemCount(0), boosters = getItemCount(3);
    checkPurchases(home());
    EXPECT_EQ(monopolyDiceCount(), dice + 9);
    EXPECT_EQ(getItemCount(0), wild + 8);
    EXPECT_EQ(getItemCount(3), boosters + 9);
    auto* popup = dynamic_cast<MonopolyPackDeliveredPopup*>(home()->getChildByName(poolString(kMonoDeliveredName)));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shownPack(), 1);
    // The panel's items count from 1, so pack 1 shows Item_2.
    EXPECT_TRUE(testsupport::nodeAt("Panel_Main/Item_2", popup->root())->isVisible());
    EXPECT_FALSE(testsupport::nodeAt("Panel_Main/Item_1", popup->root())->isVisible());
    // The first check used the report up, so a second one finds nothing to pay.
    checkPurchases(home());
    EXPECT_EQ(monopolyDiceCount(), dice + 9) << "once";
}

TEST_F(MonopolyScreensTest, ShopIconsAndMessages) {
    auto shop = Popup::create<MonopolyPackShopPopup>();
    ASSERT_TRUE(shop);
    home()->addChild(shop.get(), 5);
    // One icon for each kind of item in the pack besides its dice: two, two and three.
    EXPECT_EQ(shop->iconCount(0), 2);
    EXPECT_EQ(shop->iconCount(1), 2);
    EXPECT_EQ(shop->iconCount(2), 3);
    advance(0.6);
    for (int p = 1; p <= 3; ++p)
        ASSERT_TRUE(testsupport::tapNode(("Panel_Main/Item_" + std::to_string(p) + "/Button_Buy").c_str(), shop->root()));
    // Compares the whole list, so the taps must send these three messages in this order and no
    // others.
    EXPECT_EQ(java().messages(), (std::vector<int>{139, 140, 141}));
}

TEST_F(MonopolyScreensTest, WidthAndDiceScale) {
    // Set before the board is created, which then centres its main group at half the width, 540.
    screenSize = 1080;
    store().setInt("monopoly_dice_count", 10);
    auto* board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_FLOAT_EQ(board->mainGroup()->getPositionX(), 540);
    // A count of two digits is drawn smaller, at 0.7, and a single digit at 0.8.
    EXPECT_FLOAT_EQ(board->diceText()->getScaleX(), 0.7f);
    store().setInt("monopoly_dice_count", 9);
    board->updateMonopolyDiceText(0);
    EXPECT_FLOAT_EQ(board->diceText()->getScaleX(), 0.8f);
}

TEST_F(MonopolyScreensTest, WinTicketPanelBanksTheLevelsTicket) {
    struct Case { int tickets, earned; std::string end; int badge; };
    // 11 + 1 fills the twelve: the text starts over at 0/12 and the badge goes from 3 dice to 6.
    // With 5 tickets the badge stays at 3, whether a ticket is earned or not.
    for (const Case& c : {Case{11, 1, "0/12", 3 + 3}, Case{5, 0, "5/12", 3}, Case{5, 1, "6/12", 3}}) {
        SCOPED_TRACE(c.tickets);
        store().setInt("monopoly_ticket", c.tickets);
        LevelStarProgress::starsCount = c.earned;
        // Creating the panel already banks the ticket, so both inputs are set before it and the
        // store is checked before any time passes.
        auto panel = MonopolyWinTicketPanel::create();
        ASSERT_TRUE(panel);
        home()->addChild(panel.get());
        EXPECT_EQ(monopolyTickets(), c.tickets + c.earned);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
        // The bar starts from the tickets held before this level: 5 of 12 is about 41.67 percent,
        // and it has not moved after half a second.
        const float start = static_cast<float>(c.tickets) / 12 * 100;
        advance(0.5);
        EXPECT_NEAR(bar->getPercent(), start, 0.01);
        advance(2.5);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->ticketText())->getString(), c.end);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(panel->badge()->getChildByName("Text"))->getString(), std::to_string(c.badge));
        if (c.earned == 0) {
            EXPECT_NEAR(bar->getPercent(), start, 0.01) << "nothing moves";
        }
        panel->removeFromParent();
    }
    // From 91.66 percent, eleven tickets, to an end of 0 the bar wraps; the counted numbers still
    // finish on 12 rather than on 0.
    EXPECT_EQ(monopolyTicketCounts(91.66f, 0).back(), 12) << "a wrap counts up to 12";
}

TEST_F(MonopolyScreensTest, IconOpensTheBoardAndHidesAtTheEnd) {
    auto* icon = dynamic_cast<MonopolyEventIcon*>(home()->eventIconColumn()->getChildByName(poolString(kMonoIconName)));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    ASSERT_TRUE(testsupport::tapNode(icon->button()));
    EXPECT_NE(findMonopolyBoard(home()), nullptr);
    // Ending the window is followed by an explicit refresh, and the icon hides in that call.
    openWindow(0);
    icon->refreshIcon();
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

}  // namespace
}  // namespace game
