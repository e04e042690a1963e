// The Santa event: its record rules, the run on the real screen, the pack, the reward popups and the
// level's pool and win panel.
#include <cmath>
#include <vector>

#include "game/progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/packed_record.h"
#include "game/app/string_pool.h"
#include "game/events/santa/santa_level.h"
#include "game/events/santa/santa_panel.h"
#include "game/events/santa/santa_popups.h"
#include "game/events/santa/santa_run.h"
#include "game/events/santa/santa_state.h"
#include "game/events/santa/santa_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Gives "?" for a null node or one that is not a text, so the comparison fails and the test goes
// on.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// Puts the Santa screen on a bare test scene with a controlled clock. A test usually writes the
// whole record, opens the screen, taps Go or delivers a pack, and then checks record and nodes as
// time advances. The record changes when something is earned or bought; popups, flights and bars
// follow and must not pay again. Go and a landing are tied to fixed times in the helpers below.
class SantaTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 35);
        // 200000 s lies inside the event's longest window of 259200 s, so the event is running in
        // every test that does not change it.
        openWindow(200000);
        santaResetRound();
        santaSetGuideStep(3);
    }
    void TearDown() override {
        // The director ends first, so the scene and its nodes are gone before the base class takes
        // the state down.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    void openWindow(std::int64_t left) { setActivityEndTime(kActivitySanta, now() + left); }
    // The fields are, in order: tickets, purchase step, guide step, gifts reached, gifts
    // celebrated, stage, gold and purchases. The load is needed because the getters answer from
    // the loaded record, not from the store's text.
    void setRecord(std::vector<std::int32_t> v) {
        store().setString("jolly_santa_config", PackedRecord::format(v));
        loadSantaRecord();
    }
    SantaEventPanel* openPanel() {
        auto* p = openSantaEventPanel(scene());
        EXPECT_NE(p, nullptr);
        // Time for the opening, and for a reward still owed to bring up its popup.
        advance(0.9);
        return p;
    }
    engine::Node* popup(int entry) const { return scene()->getChildByName(poolString(entry)); }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void tapGo() { ASSERT_TRUE(testsupport::tapNode("Layer_JollySanta/Root/Panel_Main/Node_GoArea/Button_SantaGo")); }
    // Go, then a jump that the first stage catches on his way down.
    void runAndLand(SantaEventPanel* panel) {
        tapGo();
        // 5.3 s after Go the run is on and the first stage is close enough for a jump made now to
        // land on it.
        advance(5.3);
        ASSERT_TRUE(panel->isRunning());
        testsupport::tapAt({640, 300});
        // A jump lasts about 0.8 s, so he has landed by the end of this.
        advance(1.2);
    }
};

// ---- record ----

TEST_F(SantaTest, RecordWindowCostsAndAffordableRuns) {
    // The window is three days, 3 * 86400 = 259200 s, with that value included. One second more,
    // or none left, gives -1.
    for (auto [left, want] : {std::pair{259200, 259200}, {259201, -1}, {0, -1}}) {
        openWindow(left);
        EXPECT_EQ(santaTimeLeft(), want) << left;
    }
    struct Plays { int tickets, step; float runs, one, next; };
    // With a cost of 1, three tickets make three runs. Step 9 lies past the cost steps and falls
    // back to a cost of 1, so its bar still has a valid divisor.
    for (const Plays c : {Plays{3, 1, 3, 1, 1}, Plays{0, 1, 0, 1, 1}, Plays{0, 9, 0, 1, 1}}) {
        setRecord({c.tickets, c.step, 3, 0, 0, 0, 0, 0});
        const auto p = santaPlaysAffordable();
        EXPECT_FLOAT_EQ(p.runs, c.runs) << c.tickets;
        EXPECT_FLOAT_EQ(p.one, c.one);
        EXPECT_FLOAT_EQ(p.next, c.next);
    }
    // Step 8 is the last one with its own cost, 5. Steps 9 and 40 both read as 1.
    for (auto [step, cost] : {std::pair{1, 1}, {8, 5}, {9, 1}, {40, 1}}) {
        setRecord({0, step, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(santaMoveCost(), cost) << step;
    }
}

TEST_F(SantaTest, RecordAutoShowLoaderAndFloors) {
    setRecord({0, 1, 0, 0, 0, 0, 0, 0});
    // 172786 and 172785 s left lie on either side of the limit: up to it the screen may show with
    // no ticket, after it one run must be affordable.
    openWindow(172786);
    EXPECT_TRUE(canShowSantaEvent()) << "first day: no ticket needed";
    openWindow(172785);
    EXPECT_FALSE(canShowSantaEvent()) << "later: a run's ticket is needed";
    santaAddTickets(1);
    EXPECT_TRUE(canShowSantaEvent());
    // The ticket is still there, so the recent showing alone holds the screen back.
    store().setInt("jollySanta_run_showtime", static_cast<int>(now() - 900));
    EXPECT_FALSE(canShowSantaEvent()) << "shown 900 s ago";

    struct Load { const char* text; std::vector<std::int32_t> want; };
    // One field counts as no record and two are filled up with zeros. In the nine-field text the
    // celebrated gifts, 5, come down to the 4 reached, and the ninth field is kept.
    for (const Load& c : {Load{"5", {0, 0, 0, 0, 0, 0, 0, 0}}, Load{"5*3", {5, 3, 0, 0, 0, 0, 0, 0}},
                          Load{"1*2*3*4*5*6*7*8*9", {1, 2, 3, 4, 4, 6, 7, 8, 9}}}) {
        store().setString("jolly_santa_config", c.text);
        loadSantaRecord();
        EXPECT_EQ(santaRecordValues(), c.want) << c.text;
    }
    santaAddShopPurchase(-1);
    EXPECT_EQ(santaPurchases(), 0);
    santaAddTickets(-50);
    EXPECT_EQ(santaTickets(), 0);
    santaSetStage(-3);
    EXPECT_EQ(santaStage(), 0);
    // Stored slots past their tables read in range where they index them.
    setRecord({0, 1, 0, 9, 0, 77, 0, 0});
    // 9 gifts read as tier 4 and stage 77 as stage 30, the ends of their tables. Used as stored,
    // they would index past them.
    EXPECT_EQ(santaTier(), 4);
    EXPECT_EQ(santaStageIndex(), 30);
    EXPECT_EQ(shopRewardItemsCount(santaTier()), 7);
}

// ---- the run ----

TEST_F(SantaTest, GoWithoutTicketsOrAfterTheFourthGiftOpensItsPopupAndSpendsNothing) {
    setRecord({0, 1, 3, 0, 0, 0, 0, 0});
    openPanel();
    tapGo();
    advance(0.5);
    EXPECT_NE(popup(kSantaNotEnoughName), nullptr);
    EXPECT_EQ(santaTickets(), 0);
    // Its play button opens the level popup of the home scene.
    EXPECT_TRUE(testsupport::tapNode("Layer_JollySantaNotEnough/Root/Panel_Main/Panel_Content/Button_Play"));
    advance(0.5);
    EXPECT_EQ(popup(kSantaNotEnoughName), nullptr);
    EXPECT_EQ(storedLayerId(), kLayerPlayLevel);

    // Empties the scene so the lookups by name below cannot find the first screen.
    scene()->removeAllChildren();
    // All four gifts at stage 30: the board is finished, so Go asks for a new one although there
    // are 5 tickets.
    setRecord({5, 1, 3, 4, 4, 30, 0, 0});
    openPanel();
    tapGo();
    advance(0.5);
    EXPECT_NE(popup(kSantaStartName), nullptr);
    EXPECT_EQ(santaTickets(), 5);
    EXPECT_TRUE(testsupport::tapNode("Layer_JollySantaStart/Root/Panel_Main/Panel_Content/Button_Go"));
    // Tickets, purchase step and guide step stay; gifts, stage and gold start again from 0.
    EXPECT_EQ(santaRecordValues(), (std::vector<std::int32_t>{5, 1, 3, 0, 0, 0, 0, 0})) << "a new board";
}

TEST_F(SantaTest, AStageMeetingAStandingSantaEndsTheRunAndNothingWonOnlyRelays) {
    setRecord({2, 1, 3, 0, 0, 4, 0, 0});
    auto* panel = openPanel();
    tapGo();
    // Read with no time advanced: the ticket is taken at the press, not when the run begins.
    EXPECT_EQ(santaTickets(), 1);
    advance(5.3);
    EXPECT_TRUE(panel->isRunning());
    // Nobody jumps, so the stage that runAndLand would have landed on hits him instead.
    advance(1.0);
    EXPECT_FALSE(panel->isRunning()) << "knocked off";
    // Being knocked off costs the run but not the stage reached before it.
    EXPECT_EQ(santaStage(), 4);
    advance(3);
    EXPECT_EQ(popup(kSantaStageCongratsName), nullptr) << "no gold, no gift: the board is relaid";
    EXPECT_FALSE(panel->isBusy());
    // The next stage is back at its starting place, beside the layout's own shift for the screen
    // width.
    EXPECT_FLOAT_EQ(panel->stageNode(5)->getPositionX(), -420.0f - static_cast<float>(layoutShiftX()));
}

TEST_F(SantaTest, LandingOnAGiftStageAndTheFourthGiftEndsWithTheReward) {
    // Starts at stage 5, so one landing reaches 6, where the first gift is.
    setRecord({3, 1, 3, 0, 0, 5, 0, 0});
    auto* panel = openPanel();
    runAndLand(panel);
    EXPECT_EQ(panel->stage(), 6);
    EXPECT_EQ(santaStage(), 6) << "stored with the landing: a stop mid-run keeps the stage climbed";
    EXPECT_EQ(santaGiftsReached(), 1) << "stage 6 holds the first gift";
    EXPECT_TRUE(panel->isRunning());

    scene()->removeAllChildren();
    // Three gifts at stage 29: the same single landing reaches 30 and the fourth gift, which ends
    // the run.
    setRecord({3, 1, 3, 3, 3, 29, 0, 0});
    panel = openPanel();
    runAndLand(panel);
    EXPECT_EQ(santaGiftsReached(), 4);
    EXPECT_EQ(santaStage(), 30) << "stored at the fourth gift";
    EXPECT_EQ(popup(kSantaStageCongratsName), nullptr);
    advance(2.0);
    EXPECT_NE(popup(kSantaStageCongratsName), nullptr) << "2 s after the landing";
    EXPECT_FALSE(panel->isRunning());
}

TEST_F(SantaTest, AJumpIsTheSameAtThirtyAndSixtyFramesASecond) {
    auto flightAt = [](float dt, float seconds) {
        SantaFlight f;
        startSantaJump(f);
        float carry = 0, peak = 0, landedAt = -1;
        for (float t = 0; t < seconds; t += dt) {
            // Frame time is turned into fixed steps, and the part that does not fill a step waits
            // in carry. The flight therefore goes through the same positions at both frame rates.
            for (int i = santaTicksIn(carry, dt); i > 0; --i) {
                tickSantaFlight(f);
                peak = std::max(peak, f.y);
            }
            // Noted at the end of the frame in which he lands, so it can be up to one frame late.
            if (!f.inAir && landedAt < 0) landedAt = t + dt;
        }
        return std::pair{peak, landedAt};
    };
    const auto at60 = flightAt(1.0f / 60, 1.5f);
    const auto at30 = flightAt(1.0f / 30, 1.5f);
    // The peak is taken at every step, not every frame, so both rates must agree on it.
    EXPECT_FLOAT_EQ(at60.first, at30.first);
    // 88 * 0.009 = 0.792 s, and the first 1/60 s frame to end after that ends at 48 / 60 = 0.8 s.
    EXPECT_NEAR(at60.second, 0.8f, 0.02f) << "88 steps of 0.009 s";
    EXPECT_NEAR(at30.second, at60.second, 1.0f / 30);
    // The contact rule: high enough he is caught, standing he falls.
    EXPECT_EQ(santaStageContact({640, 300}, {640, 300}, 0), SantaContact::CatchLeft);
    EXPECT_EQ(santaStageContact({900, 300}, {900, 300}, 0), SantaContact::Catch);
    // 65 lower than in the catching cases, at the same x, the stage knocks him off. In the next
    // line it is 240 away to the side and does not touch him.
    EXPECT_EQ(santaStageContact({640, 235}, {640, 300}, 0), SantaContact::Fail);
    EXPECT_EQ(santaStageContact({640, 235}, {400, 300}, 0), SantaContact::None);
}

// ---- the pack ----

TEST_F(SantaTest, PackTiersAndADeliveryWithTheScreenClosed) {
    EXPECT_EQ(shopRewardItemsCount(0), 3);
    const auto& t0 = shopRewardItems(0);
    EXPECT_EQ(t0[0].item, kItemCoins);
    EXPECT_EQ(t0[0].count, 15000);
    EXPECT_EQ(t0[1].item, 0);
    EXPECT_EQ(t0[2].count, 4);
    EXPECT_EQ(shopRewardItemsCount(4), 7);
    EXPECT_EQ(shopRewardItems(3)[0].count, 15000) << "tier 3 stays below tier 2";

    store().setInt("gold_count", 0);
    const int wild = getItemCount(0);
    markItemBought(kSantaPackItem, true);
    // The screen was not opened in this test, so the payment cannot rely on it.
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 15000) << "paid with the delivery";
    EXPECT_EQ(getItemCount(0), wild + 2);
    EXPECT_EQ(santaPurchaseStep(), 2) << "the bar step is stored too";
    EXPECT_EQ(santaPurchases(), 1);
    EXPECT_FALSE(isItemBought(kSantaPackItem));
    ASSERT_NE(scene()->getChildByName(kSantaShopCompleteName), nullptr);
    // The popup only confirms what is already paid; the coins are compared again once its show is
    // over.
    EXPECT_TRUE(testsupport::tapNode(std::string(kSantaShopCompleteName) + "/Root/Panel_Main/Panel_Content/Button_Action"));
    advance(4);
    EXPECT_EQ(getCoins(), 15000) << "the claim only shows";
    EXPECT_EQ(scene()->getChildByName(kSantaShopCompleteName), nullptr);
}

TEST_F(SantaTest, ThirdClaimFillsTheBarPaysTheBonusLocksThePackAndStartsANewBoard) {
    // Step 3 with two purchases: the delivery below is the third, which fills the bar and earns
    // the bonus.
    setRecord({4, 3, 3, 2, 2, 15, 0, 2});
    auto* panel = openPanel();
    const int wild = getItemCount(0);
    markItemBought(kSantaPackItem, true);
    checkPurchases(scene());
    EXPECT_TRUE(testsupport::tapNode(std::string(kSantaShopCompleteName) + "/Root/Panel_Main/Panel_Content/Button_Action"));
    // 2.8 s after the claim the bar is full and the bonus popup has not been looked for yet; it is
    // expected 0.6 s later.
    advance(1.6 + 0.5 + 0.7);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->purchaseBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    advance(0.6);
    auto* bonus = dynamic_cast<SantaStageCongratsPopup*>(popup(kSantaStageCongratsName));
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->isBonus());
    EXPECT_EQ(getItemCount(0), wild + 2 + 2) << "the pack's two and the bonus' two";
    EXPECT_EQ(santaPurchaseStep(), 1);
    // The lock lasts 36000 s, ten hours. The 2 s allow for time passing between storing and
    // reading.
    EXPECT_NEAR(santaPackLockTimeLeft(), 36000, 2);
    advance(4);
    EXPECT_EQ(popup(kSantaStageCongratsName), nullptr);
    // The bonus ends the round: gifts, stage and purchases go back to 0 and the step to 1, while
    // the 4 tickets stay.
    EXPECT_EQ(santaRecordValues(), (std::vector<std::int32_t>{4, 1, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(panel->gifts(), 0);
    EXPECT_EQ(panel->stage(), 0);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    EXPECT_FALSE(panel->buyButton()->isVisible());
}

TEST_F(SantaTest, TheLockSurvivesReopeningAndEndsWhileClosed) {
    // Stored before any screen exists, so the first one has to learn of the lock from the store.
    storeSantaPackLock();
    auto* panel = openPanel();
    EXPECT_TRUE(panel->isPackLocked());
    EXPECT_FALSE(panel->buyButton()->isVisible());
    EXPECT_TRUE(panel->lockCountdown()->isVisible());
    panel->removeFromParent();
    panel = openPanel();
    EXPECT_FALSE(panel->buyButton()->isVisible()) << "the stored lock holds";
    panel->removeFromParent();
    // One second past the 36000 s lock, with no screen open to count it down.
    advanceClock(36001);
    panel = openPanel();
    EXPECT_FALSE(panel->isPackLocked());
    EXPECT_TRUE(panel->buyButton()->isVisible());
    EXPECT_FALSE(panel->lockCountdown()->isVisible());
    // Opening the screen clears the stored end to 0. The default of -1 tells that apart from a
    // missing key.
    EXPECT_EQ(store().getDouble("jollySanta_door_run_endtime", -1), 0);
}

TEST_F(SantaTest, ABonusOwedWhenTheScreenOpensPlaysThenAndPaysOnce) {
    // Step 4 with three purchases is a full bar whose bonus was not paid yet.
    setRecord({4, 4, 3, 1, 1, 8, 0, 3});
    const int wild = getItemCount(0);
    openPanel();
    EXPECT_NE(popup(kSantaStageCongratsName), nullptr);
    EXPECT_EQ(getItemCount(0), wild + 2);
    advance(5);
    // The second opening reads the record as the bonus left it, so nothing may be owed any more.
    scene()->removeAllChildren();
    openPanel();
    EXPECT_EQ(popup(kSantaStageCongratsName), nullptr);
    EXPECT_EQ(getItemCount(0), wild + 2);
}

// ---- rewards ----

TEST_F(SantaTest, RunRewardsAreGrantedWhenShownAndGoldWaitsThroughABonus) {
    struct Case { int gold, gifts, celebrated, step; bool bonus; int coins, items; bool final; int goldAfter; const char* why; };
    const Case kCases[] = {
        {1000, 0, 0, 1, false, 1000, 0, false, 0, "gold, no gift: coins, then the board is relaid"},
        {0, 1, 0, 1, false, 0, 1, true, 0, "a gift, no gold: one item, then the gift congrats"},
        {2000, 4, 3, 1, false, 2000, 1, true, 0, "fourth gift with gold: coins and an item"},
        {1000, 2, 2, 4, true, 0, 2, false, 1000, "the bonus keeps the run's gold"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        scene()->removeAllChildren();
        // Celebrated equals reached and the step is 1, so the screen opens with nothing owed. The
        // case's real values are set only afterwards, or the opening would start a reward of its
        // own.
        setRecord({1, 1, 3, c.gifts, c.gifts, 10, c.gold, 0});
        openPanel();
        // Writes the step straight into the loaded record, then saves it, so the open screen does
        // not act on the change.
        const_cast<std::vector<std::int32_t>&>(santaRecordValues())[1] = c.step;
        saveSantaRecord();
        santaSetGiftsCelebrated(c.celebrated);
        store().setInt("gold_count", 0);
        int items = 0;
        // Sums items 0 to 5, so the case does not depend on which of them a gift gives.
        for (int k = 0; k <= 5; ++k) items += getItemCount(k);
        // The popup takes this flag up while it is created, so it is on for that call only. Left
        // on, it would turn the next case's run reward into a bonus.
        SantaEventPanel::checkLevelReward = c.bonus;
        auto p = Popup::create<SantaStageCongratsPopup>();
        SantaEventPanel::checkLevelReward = false;
        ASSERT_TRUE(p);
        scene()->addChild(p.get(), 0, poolString(kSantaStageCongratsName));
        int itemsAfter = 0;
        for (int k = 0; k <= 5; ++k) itemsAfter += getItemCount(k);
        // Checked before any time passes: the grant comes with the popup, not with its flights.
        EXPECT_EQ(getCoins(), c.coins);
        EXPECT_EQ(itemsAfter - items, c.items);
        EXPECT_EQ(santaGold(), c.goldAfter);
        advance(5);
        EXPECT_EQ(getCoins(), c.coins) << "the flights only show";
        EXPECT_EQ(popup(kSantaFinalCongratsName) != nullptr, c.final);
        if (c.final) {
            EXPECT_TRUE(testsupport::tapNode("Layer_JollySantaFinalCongrats/Root/Panel_Main/Panel_Content/Button_Action"));
            advance(1);
            // Confirming the gift popup is what marks the gifts as celebrated; until then they
            // still count as owed.
            EXPECT_EQ(santaGiftsCelebrated(), santaGiftsReached());
        }
    }
}

TEST_F(SantaTest, AGiftWhoseRewardNeverShowedIsOfferedWhenTheScreenOpens) {
    // Stage 6 reached, then the app stopped before the run's reward popup.
    setRecord({1, 1, 3, 1, 0, 6, 0, 0});
    // One gift reached and none celebrated is how the record shows a reward that is still owed.
    int items = 0;
    for (int k = 0; k <= 5; ++k) items += getItemCount(k);
    openPanel();
    ASSERT_NE(popup(kSantaStageCongratsName), nullptr);
    int after = 0;
    for (int k = 0; k <= 5; ++k) after += getItemCount(k);
    EXPECT_EQ(after, items + 1) << "the gift's item";
    advance(4);
    ASSERT_NE(popup(kSantaFinalCongratsName), nullptr);
    EXPECT_TRUE(testsupport::tapNode("Layer_JollySantaFinalCongrats/Root/Panel_Main/Panel_Content/Button_Action"));
    advance(1);
    // Celebrated has caught up with reached, so the next opening finds nothing to offer.
    EXPECT_EQ(santaGiftsCelebrated(), 1);
    scene()->removeAllChildren();
    openPanel();
    EXPECT_EQ(popup(kSantaStageCongratsName), nullptr) << "offered once";
}

// ---- level pool and win panel ----

TEST_F(SantaTest, WinPanelBanksTheLevelsTicketsAndFillsTheBar) {
    setRecord({0, 1, 3, 0, 0, 0, 0, 0});
    // The level collects its tickets here; they enter the record only when the win panel takes
    // them over.
    SantaTicketPool::santaLevelTickets = 3;
    auto panel = SantaWinTicketPanel::create();
    ASSERT_TRUE(panel);
    scene()->addChild(panel.get());
    EXPECT_EQ(santaTickets(), 3);
    EXPECT_EQ(SantaTicketPool::santaLevelTickets, 0) << "banked once";
    EXPECT_FLOAT_EQ(panel->oldPercent(), 0);
    // From 0 of 1 to 3 of 1: the bar and the fraction stop at one full run, and the badge shows
    // the 3 runs that the tickets allow.
    EXPECT_FLOAT_EQ(panel->newPercent(), 100);
    advance(2);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(textOf(panel->fractionText()), "1/1");
    EXPECT_EQ(textOf(panel->badgeText()), "3");
    EXPECT_TRUE(panel->badge()->isVisible());
}

TEST_F(SantaTest, PoolCountsEachFlightAtOnceAndKeepsCountingAfterTheWindow) {
    auto hud = engine::Node::create();
    scene()->addChild(hud.get());
    auto widget = engine::loadSceneFile(poolString(kSantaPoolTimeline));
    ASSERT_TRUE(widget);
    // The pool needs its widget and parent before the first flight, which has to have a place to
    // fly to.
    attachSantaTicketPool(widget.get(), hud.get());
    EXPECT_TRUE(widget->isVisible());
    flySantaTicketToPool({300, 300}, 1);
    flySantaTicketToPool({500, 300}, 1);
    // No time has passed, so tickets still in the air are already counted and a level ending now
    // would not lose them.
    EXPECT_EQ(SantaTicketPool::santaLevelTickets, 2) << "counted as each flight starts";
    openWindow(-10);
    SantaTicketPool::pool().refreshVisibility();
    EXPECT_FALSE(widget->isVisible());
    // The widget is hidden, yet a ticket collected in the level still counts: 2 + 1 = 3.
    flySantaTicketToPool({300, 300}, 1);
    EXPECT_EQ(SantaTicketPool::santaLevelTickets, 3);
    // Lets the flights end; the hidden widget's text must have followed the count.
    advance(2);
    EXPECT_EQ(textOf(SantaTicketPool::pool().countText()), "x3");
}

}  // namespace
}  // namespace game
