// The snowman rider's run screen, icon, win panel, shop and delivery inside a real home scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/rider/snowman_rider_screens.h"
#include "game/events/rider/snowman_rider_state.h"
#include "game/events/rider/snowman_rider_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Swipes start here, on the track; x stays fixed, so just the height changes.
constexpr engine::Vec2 kTrackPoint{640, 300};

// Plays the event through the home scene's icon, the run panel and the shop, and checks the stored
// record beside what is on screen. The window, a fresh record and the guide step are set before
// the scene is created, because the icon is looked up in the column that scene builds.
class SnowmanRiderScreensTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useStoreFile();
        store().setInt("card_level", 40);
        store().setInt("merge_guide", 3);
        registerPopupQueueGate("snowman rider screens test", [] { return true; });
        setActivityEndTime(kActivitySnowmanRider, gameClockSeconds() + 80000);
        resetSnowmanRider();
        // Step 5 is past the last guide, so runs are not paused unless a test sets a lower step.
        setSnowmanRiderGuideStep(5);
        HomeScene::setEntryKind(0);
        engine::Director::instance().replaceSceneNow(createHomeScene());
        advance(0.1);
    }
    engine::Settings& store() { return engine::Settings::instance(); }
    HomeScene* home() const { return HomeScene::current(); }
    // Commits and parses the stored text, so checks see what was saved and not just the record in
    // memory.
    std::vector<std::int32_t> stored() {
        store().commit();
        return PackedRecord::parse(store().getString("snowman_rider_config"));
    }
    SnowmanRiderEventIcon* icon() {
        engine::Node* column = home()->eventIconColumn();
        return dynamic_cast<SnowmanRiderEventIcon*>(column ? column->getChildByName(kRiderIconName) : nullptr);
    }
    SnowmanRiderPanel* panel() {
        return dynamic_cast<SnowmanRiderPanel*>(home()->getChildByName(poolString(kRiderPanelName)));
    }
    // The icon's own tap is played by the runner script (the column's star chest covers it here).
    SnowmanRiderPanel* openByIcon() {
        // Gives null when the column has no icon; callers assert on the panel before using it.
        if (!icon()) return nullptr;
        icon()->openScreen();
        advance(0.6);
        return panel();
    }
    SnowmanRiderShopPopup* shop() {
        return dynamic_cast<SnowmanRiderShopPopup*>(home()->getChildByName(poolString(kRiderShopName)));
    }
    // Start tapped; the rider runs and the track moves.
    void startRun(SnowmanRiderPanel* p) {
        ASSERT_TRUE(testsupport::tapNode(p->startButton()));
        // After 2.9 s the start sequence is over: the rider can be steered and the track scrolls.
        advance(2.9);
    }
    // A positive dy moves the rider up a lane, a negative one down.
    void swipe(float dy) { testsupport::drag(kTrackPoint, {kTrackPoint.x, kTrackPoint.y + dy}, 2); }
};

TEST_F(SnowmanRiderScreensTest, ARunPaysItsPriceCollectsTheLaneAndEndsOnTheFourthItem) {
    SnowmanRiderPanel* p = openByIcon();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->fewTickets()->isVisible());
    startRun(p);
    // A fresh record holds 30 tickets, the exact price of run 1.
    EXPECT_EQ(stored()[0], 0) << "run 1 costs 30";
    EXPECT_FALSE(p->riderBusy());
    EXPECT_TRUE(p->scroll()->isAutoScrolling());
    advance(20);
    EXPECT_EQ(stored()[3], 0) << "lane 1's first item, stored as picked";
    EXPECT_FALSE(snowmanRiderRunFinished());
    advance(12);
    const auto v = stored();
    EXPECT_EQ(v[1], 1);
    // Slots 3 to 6 hold the kinds of the four items, 7 the coin kind, 8 to 11 the items' amounts
    // and 12 the coin sum. The rider was not steered, so this is the middle lane's yield.
    EXPECT_EQ(std::vector<std::int32_t>(v.begin() + 3, v.begin() + 13),
              (std::vector<std::int32_t>{0, 2, 1, 1, 11, 3, 20, 3, 3, 12600}));
    EXPECT_TRUE(p->runOver());
    advance(7);
    EXPECT_TRUE(shop()) << "the shop opens at the end of the run";
    EXPECT_TRUE(p->buyButton()->isVisible());
    EXPECT_TRUE(p->nextButton()->isVisible());
}

TEST_F(SnowmanRiderScreensTest, SteeringIsGuardedByTheMoveTheLanesAndTheGuideStep) {
    SnowmanRiderPanel* p = openByIcon();
    ASSERT_TRUE(p);
    // Nothing is running yet, so the swipe must be dropped and not kept for later.
    swipe(120);
    EXPECT_EQ(snowmanRiderLane(), 0) << "no steering before the rider runs";
    startRun(p);
    swipe(120);
    // The lane changes at once while the rider needs up to 0.7 s to get there. In that time
    // riderBusy blocks the next swipe, which is why the steps below wait.
    EXPECT_EQ(snowmanRiderLane(), 1);
    EXPECT_TRUE(p->riderBusy());
    swipe(-120);
    EXPECT_EQ(snowmanRiderLane(), 1) << "no steering during a move";
    advance(0.7);
    swipe(120);
    EXPECT_EQ(snowmanRiderLane(), 1) << "no lane above the top";
    swipe(-120);
    advance(0.7);
    swipe(-120);
    advance(0.7);
    EXPECT_EQ(snowmanRiderLane(), -1);
    swipe(-120);
    advance(0.7);
    EXPECT_EQ(snowmanRiderLane(), -1) << "no lane below the bottom";
    // From the bottom lane a move up would be possible, so the lane staying at -1 shows that 5 is
    // too short to count as a swipe.
    swipe(5);
    EXPECT_EQ(snowmanRiderLane(), -1);
    // Lanes lie 155 apart around the middle one at 333.
    EXPECT_NEAR(p->rider()->getPositionY(), 333 - 155, 0.5);

    struct Case {
        int step, lane;
        float dy;
        int after;
    } cases[] = {{2, 0, 20, 0}, {2, 0, -20, 0}, {3, 0, 20, 1}, {3, 0, -20, 0}, {4, 0, 20, 0}, {4, 0, -20, -1}};
    for (const Case& c : cases) {
        setSnowmanRiderGuideStep(c.step);
        setSnowmanRiderLane(c.lane);
        p->steer(c.dy);
        EXPECT_EQ(snowmanRiderLane(), c.after) << "guide step " << c.step << " dy " << c.dy;
        // Without this wait the rider would still be busy and the next case would be refused for
        // the wrong reason.
        advance(0.7);
    }
}

TEST_F(SnowmanRiderScreensTest, GuideStepsPauseTheRunUntilTheirMove) {
    auto* guide = TutorialGuideLayer::shared();
    ASSERT_TRUE(guide);
    // Set before the panel opens, so the run meets the first guide on its way.
    setSnowmanRiderGuideStep(2);
    SnowmanRiderPanel* p = openByIcon();
    ASSERT_TRUE(p);
    startRun(p);
    advance(0.7);
    EXPECT_FALSE(p->runActive()) << "3.5 s into the run the step-2 guide pauses it";
    // The step goes up when a guide appears, not when it is done: the step-2 guide is on screen
    // while the stored step already reads 3.
    EXPECT_EQ(snowmanRiderGuideStep(), 3);
    EXPECT_TRUE(p->buttonsLocked());
    const float paused = p->scroll()->getScrolledPercentHorizontal();
    advance(1);
    EXPECT_FLOAT_EQ(p->scroll()->getScrolledPercentHorizontal(), paused);
    // The guide's bubble takes the first touch; the swipe after it steers.
    auto dismiss = [] {
        testsupport::touchDown(kTrackPoint);
        testsupport::touchUp(kTrackPoint);
    };
    dismiss();
    advance(0.1);
    swipe(-120);
    EXPECT_EQ(snowmanRiderLane(), 0) << "the step-3 guide takes only a swipe up";
    swipe(120);
    EXPECT_EQ(snowmanRiderLane(), 1);
    // The allowed swipe does two things: it moves the rider and lets the track go on.
    EXPECT_TRUE(p->runActive());
    advance(1.8);
    EXPECT_EQ(snowmanRiderGuideStep(), 4) << "a second later the step-3 guide shows";
    EXPECT_FALSE(p->runActive());
    dismiss();
    advance(0.1);
    swipe(120);
    EXPECT_EQ(snowmanRiderLane(), 1) << "the step-4 guide takes only a swipe down";
    swipe(-120);
    EXPECT_EQ(snowmanRiderLane(), 0);
    advance(3.2);
    // This pause asks for no swipe, so the touch that removes the bubble also resumes the run and
    // frees the buttons.
    EXPECT_EQ(snowmanRiderGuideStep(), 5);
    EXPECT_FALSE(p->runActive());
    EXPECT_TRUE(p->buttonsLocked());
    dismiss();
    advance(0.1);
    EXPECT_TRUE(p->runActive()) << "a touch ends the last guide's pause";
    EXPECT_FALSE(p->buttonsLocked());
    advance(0.5);
    EXPECT_GT(p->scroll()->getScrolledPercentHorizontal(), paused);
}

TEST_F(SnowmanRiderScreensTest, TheEndOfTheTrackEndsARunWithFewerItems) {
    SnowmanRiderPanel* p = openByIcon();
    ASSERT_TRUE(p);
    startRun(p);
    // Auto-scroll is stopped first so that it does not move the track away from the jump. 99.9
    // percent is already enough to count as the end.
    p->scroll()->stopAutoScroll();
    p->scroll()->jumpToPercentHorizontal(99.9f);
    advance(0.1);
    EXPECT_TRUE(snowmanRiderRunFinished());
    // -1 marks an empty item slot. The run still finishes, and the shop opens with nothing
    // collected.
    EXPECT_EQ(stored()[3], -1) << "no item was picked";
    advance(3);
    EXPECT_TRUE(shop());
}

TEST_F(SnowmanRiderScreensTest, AReopenedRunShowsItsStateAndTheShopsBuyPaysOnce) {
    auto& v = snowmanRiderRecord();
    // A finished run written by hand: slot 1 is the finished flag, then four kinds, their amounts
    // and 900 coins. It was not charged, so the 30 tickets are still there, which matters at the
    // end of the test.
    v[1] = 1;
    v[3] = 5, v[4] = 1, v[5] = 3, v[6] = 2;
    v[8] = 6, v[9] = 3, v[10] = 10, v[11] = 20, v[12] = 900;
    saveSnowmanRider();
    SnowmanRiderPanel* p = openByIcon();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rider()->getPosition(), (engine::Vec2{640, 333}));
    EXPECT_EQ(p->rider()->getCurrentAnimation(0), "end");
    EXPECT_FALSE(p->startButton()->isVisible());
    // Five holders stand for the four items and the coins; the tag k + 3 is the same number as the
    // record slot of the kind.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(p->holder(k)->getChildByTag(k + 3)) << k;
    ASSERT_TRUE(testsupport::tapNode(p->buyButton()));
    advance(0.6);
    ASSERT_TRUE(shop());
    ASSERT_TRUE(testsupport::tapNode(shop()->buyButton()));
    // The first tap locks the button, so a fast second tap cannot send another request.
    ASSERT_TRUE(testsupport::tapRefusedNode(shop()->buyButton()));
    EXPECT_EQ(java().messages(), (std::vector<int>{110})) << "one request per shop";

    const int coins = getCoins(), fives = getItemCount(5);
    markItemBought(60, true);
    // Reporting and paying are separate: the mark alone pays nothing, and this call hands over 900
    // coins and 6 of item 5 and opens the reward layer.
    checkPurchases(static_cast<engine::Scene*>(home()));
    EXPECT_EQ(getCoins(), coins + 900);
    EXPECT_EQ(getItemCount(5), fives + 6);
    EXPECT_FALSE(p->buyButton()->isEnabled()) << "a bought run offers no second purchase";
    EXPECT_TRUE(home()->getChildByName("LayerSnowmanRiderPurchase"));
    markItemBought(60, true);
    checkPurchases(static_cast<engine::Scene*>(home()));
    EXPECT_EQ(getCoins(), coins + 900) << "a late second report pays nothing";
    ASSERT_TRUE(testsupport::tapNode("LayerSnowmanRiderPurchase/Root/Panel_Main/Button_Action", home()));
    advance(0.5);
    EXPECT_FALSE(home()->getChildByName("LayerSnowmanRiderPurchase"));

    ASSERT_TRUE(testsupport::tapNode(shop()->getChildByName("Root")->getChildByName("Panel_Main")->getChildByName("Button_Close")));
    advance(0.5);
    // Next moves on to run 2 and redraws the panel: the start button gives way to the ticket hint,
    // and the old run's offer is gone.
    ASSERT_TRUE(testsupport::tapNode(p->nextButton()));
    EXPECT_EQ(stored()[2], 2);
    EXPECT_FALSE(p->startButton()->isVisible()) << "30 tickets do not pay run 2's 32";
    EXPECT_TRUE(p->fewTickets()->isVisible());
    EXPECT_FALSE(p->buyButton()->isVisible());
}

TEST_F(SnowmanRiderScreensTest, TheIconBadgeCountsAffordableRunsAndTheWinPanelWrapsAtAWholePrice) {
    ASSERT_TRUE(icon());
    // The fresh 30 drop to 29. Adding 33 gives 62, which pays runs 1 and 2 at 30 + 32.
    addSnowmanRiderTickets(-1);
    icon()->refreshSnowmanRiderIcon();
    EXPECT_FALSE(icon()->badge()->isVisible()) << "29 tickets buy no run";
    addSnowmanRiderTickets(33);
    icon()->refreshSnowmanRiderIcon();
    EXPECT_TRUE(icon()->badge()->isVisible());

    addSnowmanRiderTickets(-42);  // 20 of 30
    SnowmanRiderTicketPool::count = 15;
    auto panel = SnowmanRiderWinTicketPanel::create();
    ASSERT_TRUE(panel);
    // Creating the panel moves the pooled tickets into the record: 20 + 15 = 35, and the pool is
    // left empty for the next win.
    EXPECT_EQ(SnowmanRiderTicketPool::count, 0);
    EXPECT_EQ(stored()[0], 35);
    EXPECT_NEAR(panel->oldPercent(), 20.0f / 30 * 100, 0.01);
    // 35 tickets pass the price of 30, so the bar starts over with 5 of the next 32: it goes from
    // about 66.7 to 15.6 percent.
    EXPECT_NEAR(panel->newPercent(), 5.0f / 32 * 100, 0.01);
    EXPECT_TRUE(panel->moves());
}

}  // namespace
}  // namespace game
