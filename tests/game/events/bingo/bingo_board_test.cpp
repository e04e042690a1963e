// The bingo board, its draw chain, the shop and the gift chain in the running scene.
#include <algorithm>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/app/string_pool.h"
#include "game/events/bingo/bingo_board.h"
#include "game/events/bingo/bingo_gifts.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_shop.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/app/popup_routing.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

using Touch = engine::ui::Widget::TouchEventType;

// Each test starts at card level 35 in an open bingo window with a reset record: stage 1 and 10
// tickets, the price of one draw. Popups are added to the running scene under their pool names,
// and time moves only when a test advances it, so animations can be checked at exact moments.
class BingoBoard : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 35);
        setActivityEndTime(kBingoActivity, static_cast<int>(now() + 80000));
        resetBingoEvent();
        setBingoGuideStep(5);
    }
    void setStage(int stage) {
        // The record is handed out read-only, so the stage is written through a cast and then
        // saved. No cards are dealt and no reward is paid by this.
        auto& v = const_cast<std::vector<std::int32_t>&>(bingoRecordValues());
        v[kBingoSlotStage] = stage;
        saveBingoRecord();
    }
    BingoBoardPanel* openBoard() {
        auto board = Popup::create<BingoBoardPanel>();
        EXPECT_TRUE(board);
        scene()->addChild(board.get(), 0, poolString(kBingoBoardName));
        // Lets the opening animation finish, since a busy board ignores input such as its close
        // button.
        advance(0.9);
        // The scene keeps the board alive after the local reference is gone. A test that lets the
        // board close needs a reference of its own.
        return board.get();
    }
    // Gives null when no child has the name, and also when the child found is of another type.
    template <class T>
    T* named(int entry) { return dynamic_cast<T*>(scene()->getChildByName(poolString(entry))); }
};

TEST_F(BingoBoard, CardsByStageBallsOfTheStoredCallsAndBannersOfDoneCards) {
    setStage(8);
    auto* one = openBoard();
    EXPECT_EQ(one->cardCount(), 1);
    EXPECT_FLOAT_EQ(one->cardPanel(0)->getPositionX(), 0);
    EXPECT_FALSE(one->cardPanel(1)->isVisible());
    one->removeFromParent();

    setStage(9);
    BingoCardModel m;
    m.makeBingoCards(2);
    // Cells run row by row through a 5 by 5 card, so 0, 4, 20 and 24 are its corners. Marking all
    // four completes the card.
    for (int cell : {0, 4, 20, 24}) setBingoCellMark(1, cell, 1);
    // The calls are 40 to 69 in the order they were drawn, so the ball list, newest first, starts
    // with 69.
    for (int i = 0; i < 30; ++i) setBingoCalledNumber(i, 40 + i);
    auto* two = openBoard();
    EXPECT_FLOAT_EQ(two->cardPanel(0)->getPositionX(), -220);
    EXPECT_FLOAT_EQ(two->cardPanel(1)->getPositionX(), 220);
    EXPECT_FALSE(two->banner(0)->isVisible());
    EXPECT_TRUE(two->banner(1)->isVisible()) << "a done card's banner at once";
    ASSERT_EQ(two->balls().size(), 30u);
    EXPECT_EQ(two->balls()[0]->number(), 69) << "newest first";
    EXPECT_FLOAT_EQ(two->balls()[0]->getPositionX(), 0);
    const auto shown = std::count_if(two->balls().begin(), two->balls().end(), [](const auto& b) { return b->isVisible(); });
    // All 30 balls exist as nodes, but only the eleven newest can be seen.
    EXPECT_EQ(shown, 11);
}

TEST_F(BingoBoard, ADrawHidesTheTenthNewestBallAndKeepsTheEleventh) {
    for (int i = 0; i < 12; ++i) setBingoCalledNumber(i, 60 + i);
    addBingoTickets(100);
    auto* board = openBoard();
    ASSERT_EQ(board->balls().size(), 12u);
    // Both balls are taken out before the draw, because the new ball joins at the front and moves
    // every index up by one.
    auto tenth = board->balls()[9];
    auto eleventh = board->balls()[10];
    const float eleventhX = eleventh->getPositionX();
    ASSERT_TRUE(testsupport::tapNode(board->drawButton()));
    // The two waits stop on either side of the arrival at 3.8 s: 3.3 s is before it, 3.85 s just
    // after.
    advance(3.3);
    ASSERT_EQ(board->balls().size(), 12u) << "the ball still rolls";
    advance(0.55);
    ASSERT_EQ(board->balls().size(), 13u) << "joined on arrival at 3.8 s";
    EXPECT_FALSE(tenth->isVisible());
    EXPECT_TRUE(eleventh->isVisible());
    EXPECT_FLOAT_EQ(eleventh->getPositionX(), eleventhX) << "only the ten newest move";
}

TEST_F(BingoBoard, HoldSwitchesAutomaticDrawingOnATapOffAndACancelledTouchDoesNothing) {
    addBingoTickets(990);
    auto* board = openBoard();
    // Button 2 is the draw button and button 0 the close button. The handler is called directly,
    // so that the touch can be held across several waits.
    board->onBoardButton(2, static_cast<int>(Touch::Began));
    board->onBoardButton(2, static_cast<int>(Touch::Canceled));
    // Longer than the hold time of 1.4 s, so a hold timer that survived the cancelled touch would
    // show up here.
    advance(2);
    EXPECT_FALSE(board->autoDraw()) << "a cancelled touch made no draw";
    EXPECT_EQ(bingoTickets(), 1000);

    board->onBoardButton(2, static_cast<int>(Touch::Began));
    // 1.3 s is still too short; the 0.2 s that follow bring the hold to 1.5 s and past the limit.
    advance(1.3);
    EXPECT_FALSE(board->autoDraw());
    advance(0.2);
    EXPECT_TRUE(board->autoDraw()) << "held over 1.4 s";
    board->onBoardButton(2, static_cast<int>(Touch::Ended));
    // Holding only switches the mode on. The draw and its 10 tickets wait for the release: 1000 -
    // 10 = 990.
    EXPECT_EQ(bingoTickets(), 990) << "the release makes the first draw";
    EXPECT_TRUE(board->isBusy());
    board->onBoardButton(0, static_cast<int>(Touch::Ended));
    EXPECT_FALSE(board->isClosing()) << "busy ignores the close";
    board->onBoardButton(2, static_cast<int>(Touch::Ended));
    EXPECT_FALSE(board->autoDraw()) << "a tap stops automatic drawing, busy or not";
}

TEST_F(BingoBoard, AutomaticDrawingOfOneCardEndsOnTheCompletingDrawAndTheRoadPaysOnce) {
    engine::Random::seed(11);
    addBingoTickets(2000);
    store().setInt("gold_count", 0);
    // The road panel is opened before the board, because the stage reward is claimed through it
    // when the board finishes.
    auto* panel = openBingoEventPanel(scene());
    ASSERT_NE(panel, nullptr);
    advance(1);
    auto* board = openBoard();
    // The board removes itself from the scene at the end. This reference keeps it valid for the
    // getParent() checks after that.
    engine::RefPtr<BingoBoardPanel> keep(board);
    board->onBoardButton(2, static_cast<int>(Touch::Began));
    advance(1.5);
    board->onBoardButton(2, static_cast<int>(Touch::Ended));
    int ticketsAtEnd = -1;
    // Goes frame by frame so that the tickets are read in the very frame the stage completes. The
    // limit of 36,000 frames ends the loop if no card ever completes.
    for (int step = 0; step < 60 * 600 && !board->stageComplete(); ++step) advanceFrames(1);
    ASSERT_TRUE(board->stageComplete());
    ticketsAtEnd = bingoTickets();
    advance(1);
    ASSERT_TRUE(board->closeButton());
    testsupport::tapNode(board->closeButton());
    EXPECT_FALSE(board->isClosing()) << "the close stays shut through the stage end";
    // 1 + 3.9 = 4.9 s after the completing mark is just short of the close at 4.95 s; the next 0.1
    // s passes it.
    advance(3.9);
    EXPECT_TRUE(board->getParent()) << "still closing";
    advance(0.1);
    EXPECT_FALSE(board->getParent()) << "closed 4.95 s after the completing mark";
    EXPECT_EQ(bingoTickets(), ticketsAtEnd) << "no draw after the completing one";
    EXPECT_EQ(getCoins(), 1500);
    EXPECT_EQ(bingoStage(), 2);
    advance(5);
    EXPECT_EQ(getCoins(), 1500) << "paid once";
}

TEST_F(BingoBoard, TooFewTicketsOpenTheShopAndLeaveTheButtonEnabled) {
    // One ticket below the price of a draw: 10 - 1 = 9. The refused draw takes none of them.
    addBingoTickets(-1);
    auto* board = openBoard();
    ASSERT_TRUE(testsupport::tapNode(board->drawButton()));
    EXPECT_EQ(bingoTickets(), 9);
    EXPECT_TRUE(board->drawButton()->isEnabled());
    ASSERT_NE(named<BingoShopPopup>(kBingoShopName), nullptr);
    named<BingoShopPopup>(kBingoShopName)->setLocalZOrder(-1);  // under the board for the second tap
    ASSERT_TRUE(testsupport::tapNode(board->drawButton()));
    EXPECT_TRUE(board->drawButton()->isEnabled()) << "shop already open: still enabled";
}

TEST_F(BingoBoard, BallPictures) {
    // Each picture covers fifteen numbers: 1 to 15 use the first, 16 starts the second and 61 the
    // fifth.
    EXPECT_STREQ(bingoBallPicture(15), "device/praise/clean/plur_motion.png");
    EXPECT_STREQ(bingoBallPicture(16), "device/praise/clean/plur_granularity.png");
    EXPECT_STREQ(bingoBallPicture(61), "device/praise/clean/plur_cairo.png");
    openBoard();  // loads the sheet
    auto ball = BingoBallPanel::create(16);
    ASSERT_TRUE(ball);
    auto* sprite = dynamic_cast<engine::Sprite*>(ball->ballSprite());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "device/praise/clean/plur_granularity.png");
}

// ---- shop ----

TEST_F(BingoBoard, PackOneLimitRunsADayByTheDeviceClock) {
    // Stores a time, runs the rule and checks both the answer and what is left in the slot,
    // because the rule itself writes 0 once the day is over. The slot holds the moment of
    // purchase, not an end.
    auto check = [&](std::int64_t t, bool limited, int stored) {
        store().setInt("shop_run_endtime", static_cast<int>(t));
        EXPECT_EQ(refreshBingoShopLimitRule(), limited) << now() - t;
        EXPECT_EQ(store().getInt("shop_run_endtime", -1), stored) << now() - t;
    };
    check(now(), true, static_cast<int>(now()));
    // The limit lasts 86,400 s. One second less is still limited and keeps its time; at exactly a
    // day it is lifted.
    check(now() - 86399, true, static_cast<int>(now() - 86399));
    check(now() - 86400, false, 0);
    check(now() + 5000, true, static_cast<int>(now() + 5000)) ;  // clock set back: stays on
    // Zero stands for no purchase, so no limit applies.
    store().setInt("shop_run_endtime", 0);
    EXPECT_FALSE(refreshBingoShopLimitRule());
}

TEST_F(BingoBoard, PacksArePaidInFullAtTheirDeliveryOnce) {
    store().setInt("gold_count", 0);
    const int b0 = getItemCount(0), b2 = getItemCount(2), b1 = getItemCount(1);
    markItemBought(80, true);
    markItemBought(79, true);
    // One check delivers every item marked as bought. Tickets, coins and items are stored at this
    // point, before any popup is tapped.
    checkPurchases(static_cast<engine::Scene*>(scene()));
    EXPECT_EQ(bingoTickets(), 10 + 240 + 100);
    EXPECT_EQ(getCoins(), 60000 + 15000);
    EXPECT_EQ(getItemCount(0), b0 + 6);
    EXPECT_EQ(getItemCount(2), b2 + 6);
    EXPECT_EQ(getItemCount(1), b1 + 2);
    // One popup per pack; the later one is on top.
    auto* done = dynamic_cast<BingoShopTagPopup*>(testsupport::frontChildNamed(scene(), kBingoShopCompleteName));
    ASSERT_NE(done, nullptr);
    advance(1);
    ASSERT_TRUE(testsupport::tapNode(done->claimButton()));
    advance(4);
    checkPurchases(static_cast<engine::Scene*>(scene()));
    EXPECT_EQ(bingoTickets(), 350) << "the claim and a second check pay nothing more";
    EXPECT_EQ(getCoins(), 75000);
    markItemBought(78, true);
    checkPurchases(static_cast<engine::Scene*>(scene()));
    // Delivering item 78 starts the one-day limit by storing the current time.
    EXPECT_EQ(store().getInt("shop_run_endtime", 0), static_cast<int>(now()));
}

// ---- gift chain ----

TEST_F(BingoBoard, GiftChainTakesFreeCardsInLineAndOnlyThePurchaseMovesTheThird) {
    store().setInt("gold_count", 0);
    auto gifts = Popup::create<BingoRewardPopup>();
    ASSERT_TRUE(gifts);
    scene()->addChild(gifts.get(), 0, poolString(kBingoGiftName));
    advance(0.1);
    // The chain is busy while it opens; a card can be taken only after the 0.8 s have passed.
    ASSERT_TRUE(gifts->isBusy());
    advance(0.7);
    ASSERT_TRUE(testsupport::tapNode(gifts->cardButton(0)));
    EXPECT_EQ(bingoTickets(), 30) << "stored with the take";
    EXPECT_EQ(bingoGiftIndex(), 1);
    gifts->close();
    EXPECT_FALSE(gifts->isClosing()) << "busy ignores the close";
    advance(2);
    ASSERT_TRUE(testsupport::tapNode(gifts->cardButton(1)));
    advance(2);
    EXPECT_EQ(bingoGiftIndex(), 2);
    // Calls the free take directly, past the button, to show that the rule itself refuses the
    // third card.
    gifts->takeBingoGift();
    EXPECT_EQ(bingoGiftIndex(), 2) << "the bought card is not free";
    ASSERT_TRUE(testsupport::tapNode(gifts->cardButton(2)));
    EXPECT_TRUE(gifts->purchasePending());
    gifts->close();
    EXPECT_TRUE(gifts->isClosing()) << "the close works while the purchase is pending";
    advance(1);
    // The purchase arrives after the popup is gone. Delivery must therefore pay the card and move
    // the index without it.
    markItemBought(81, true);
    checkPurchases(static_cast<engine::Scene*>(scene()));
    EXPECT_EQ(getCoins(), 2000 + 50000) << "card 3 paid with the chain closed";
    EXPECT_EQ(bingoGiftIndex(), 3);
}

TEST_F(BingoBoard, TheFifthCardDealsTheChainAgain) {
    // Four steps from index 0 lead to index 4, the last of the five cards.
    advanceBingoGiftIndex(false);
    for (int i = 0; i < 3; ++i) advanceBingoGiftIndex(false);
    ASSERT_EQ(bingoGiftIndex(), 4);
    auto gifts = Popup::create<BingoRewardPopup>();
    scene()->addChild(gifts.get(), 0, poolString(kBingoGiftName));
    advance(0.8);
    ASSERT_TRUE(testsupport::tapNode(gifts->cardButton(4)));
    // The index wraps to 0 at the tap. Dealing the cards again on screen takes longer, and only
    // then is the first card open and the last one shut.
    EXPECT_EQ(bingoGiftIndex(), 0);
    advance(4);
    EXPECT_FALSE(gifts->isBusy());
    EXPECT_TRUE(gifts->cardButton(0)->isEnabled());
    EXPECT_FALSE(gifts->cardButton(4)->isEnabled());
}

}  // namespace
}  // namespace game
