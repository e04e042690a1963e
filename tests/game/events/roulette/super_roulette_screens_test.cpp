// The super roulette's panel, 10x offer and quit question in the real home scene, and its queue slot.
#include <cmath>

#include "../common/wheel_test_util.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/roulette/super_roulette_offer.h"
#include "game/events/roulette/super_roulette_panel.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

using wheel_test::tap;

// A null node or one of another type gives "?", so a wrong lookup shows up as a failed comparison
// instead of a crash.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}
// -1 lies outside the bar's 0 to 100, so a missing bar cannot pass for an empty one.
float barOf(const engine::Node* n) {
    auto* b = dynamic_cast<const engine::ui::LoadingBar*>(n);
    return b ? b->getPercent() : -1;
}

// A seed whose next draw is slot k.
unsigned seedForSlot(int k) {
    // Seeds start at 1 because 0 is the answer for "none found".
    for (unsigned s = 1; s < 1000; ++s) {
        // The draw uses up the first value of the sequence, so the generator is no longer at the
        // seed when this returns. A caller has to seed again with the result before the code under
        // test draws.
        engine::Random::seed(s);
        if (drawSuperRouletteSlot() == k) return s;
    }
    return 0;
}

// Runs the roulette through the real home scene with a controlled clock. Each test sets the stored
// record, opens the panel or lets the home queue do it, taps real buttons, and then compares the
// record with what the nodes show as time advances. The split matters: prizes and tickets change
// at the press or the delivery, while wheel, bar and lists only show them later.
class SuperRouletteScreens : public wheel_test::WheelScreenTest {
protected:
    void SetUp() override {
        WheelScreenTest::SetUp();
        // 80000 s ahead is inside the event's 86400 s window, so the roulette counts as running.
        setActivityEndTime(kSuperRouletteActivity, static_cast<int>(now() + 80000));
        // The magic pair window just over, so the home queue does not open its panel here.
        setActivityEndTime(kActivityMagicPair, now() - 10);
        // The reset comes first because it puts the guide index back to 0. With the index then at
        // 1 the guide stays away and the tests can tap the panel directly.
        resetSuperRoulette();
        setSuperRouletteGuideIndex(1);
    }
    // The half second is longer than the third of a second after which a full bar opens the offer,
    // so with progress 2 the offer is already there on return.
    SuperRoulettePanel* openPanel() {
        if (!home_) enterHome();
        auto* p = openSuperRoulettePanel(home_);
        EXPECT_NE(p, nullptr);
        advance(0.5);
        return p;
    }
    // Null when no child has the name, which is how the tests state that no offer is open.
    SuperRoulette10xPopup* offer() {
        return dynamic_cast<SuperRoulette10xPopup*>(home_->getChildByName(poolString(kRouletteOfferName)));
    }
    engine::Node* named(const std::string& name) { return home_->getChildByName(name); }
    // Counts by type among the home scene's children, so a second panel under the same name would
    // be noticed, which a lookup by name would miss.
    int panels() {
        int n = 0;
        for (const auto& c : home_->getChildren()) n += dynamic_cast<SuperRoulettePanel*>(c.get()) != nullptr;
        return n;
    }
    // Seconds from a press: the wheel turns for 6, the trail reaches the bar 1.3 later, and the
    // offer opens 1.5 after that, so 8.8 in all.
    static constexpr double kTurn = 6.0, kToArrival = 0.8 + 0.5, kToOffer = 1.5;
};

TEST_F(SuperRouletteScreens, TwoSpinsFillTheBarAndTheOfferFollowsTheSecondTrail) {
    // The reset left 30 tickets, so this makes 60: two spins at 30 each.
    addSuperRouletteTickets(30);
    SuperRoulettePanel* panel = openPanel();
    EXPECT_EQ(textOf(panel->ticketText()), "60");
    const unsigned seed = seedForSlot(3);
    ASSERT_NE(seed, 0u);
    // Finding the seed consumed draws, so it is set again right before the press that must land on
    // slot 3.
    engine::Random::seed(seed);
    const int held = getItemCount(3);
    ASSERT_TRUE(tap(panel->spinButton()));
    EXPECT_EQ(superRouletteTickets(), 30) << "taken at the press";
    EXPECT_EQ(textOf(panel->ticketText()), "30") << "shown while turning";
    EXPECT_EQ(getItemCount(3), held + 2) << "slot 3's prize stored at the press";
    EXPECT_EQ(superRouletteProgress(), 1);
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(panel->closeButton())->isEnabled());
    advance(kTurn + 0.05);
    // The wheel makes whole turns as well, so only the remainder counts: for slot 3 it is 360 -
    // 135 = 225 degrees.
    EXPECT_NEAR(std::fmod(panel->wheel()->getRotation(), 360.0f), 360 - 45 * 3, 0.01) << "slot k rests at -45 k";
    advance(kToArrival + 0.6);
    // Progress 1 of the 2 spins that fill the bar.
    EXPECT_FLOAT_EQ(barOf(panel->bar()), 50);
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(panel->closeButton())->isEnabled());
    // Runs well past the moment an offer would open, so its absence means half a bar does not
    // trigger it.
    advance(kToOffer + 3);
    EXPECT_EQ(offer(), nullptr) << "half a bar: no offer";
    EXPECT_EQ(getItemCount(3), held + 2) << "the list only shows the prize";

    ASSERT_TRUE(tap(panel->spinButton()));
    EXPECT_EQ(superRouletteTickets(), 0);
    EXPECT_EQ(textOf(panel->ticketText()), "0");
    advance(kTurn + kToArrival + 0.6);
    EXPECT_FLOAT_EQ(barOf(panel->bar()), 100);
    EXPECT_EQ(superRouletteProgress(), 2);
    // 0.6 s of the wait has already passed, so this stops at 8.7 s after the press, 0.1 s short of
    // the offer. The next step crosses to 8.9 s.
    advance(kToOffer - 0.6 - 0.1);
    EXPECT_EQ(offer(), nullptr);
    advance(0.2);
    EXPECT_NE(offer(), nullptr) << "1.5 s after the second trail";
}

TEST_F(SuperRouletteScreens, TheRunsGuidePointsAtSpinWithoutCoveringThePanel) {
    // Spin is pressed itself, and the close button closes without a spin: neither is covered.
    for (const bool spin : {true, false}) {
        SCOPED_TRACE(spin ? "spin" : "close");
        // Undoes the index 1 from SetUp, so the guide plays again in both passes.
        resetSuperRoulette();
        ASSERT_EQ(superRouletteGuideIndex(), 0);
        SuperRoulettePanel* panel = openPanel();
        auto* guide = TutorialGuideLayer::shared();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->isVisible());
        // Opening the panel already stores the index, so the guide counts as seen whichever button
        // is pressed next.
        EXPECT_EQ(superRouletteGuideIndex(), 1);
        const int tickets = superRouletteTickets();
        ASSERT_TRUE(tap(spin ? panel->spinButton() : panel->closeButton()));
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(superRouletteTickets(), spin ? tickets - kSuperRouletteSpinCost : tickets);
        // 9.8 s in total, enough for the spin's turn, trail and possible offer to finish before
        // the cleanup.
        advance(kTurn + kToArrival + kToOffer + 1);
        if (!spin) {
            EXPECT_EQ(panels(), 0);
        }
        home_->removeChildByName(poolString(kRouletteOfferName));
        // Iterates over a copy because removeFromParent changes the child list. The RefPtrs also
        // keep each node alive until the loop is done with it.
        for (const auto& c : std::vector<engine::RefPtr<engine::Node>>(home_->getChildren().begin(), home_->getChildren().end()))
            if (dynamic_cast<SuperRoulettePanel*>(c.get())) c->removeFromParent();
    }
}

TEST_F(SuperRouletteScreens, TooFewTicketsShowTheBubbleOnly) {
    // 30 - 1 = 29 tickets, one short of a spin.
    addSuperRouletteTickets(-1);
    SuperRoulettePanel* panel = openPanel();
    // The whole record text is compared, so a change to any field counts. It is read after
    // opening, so only the press is measured.
    const std::string before = store().getString("super_roulette_config");
    ASSERT_TRUE(tap(panel->spinButton()));
    advance(0.1);
    EXPECT_TRUE(panel->bubble()->isVisible());
    EXPECT_FALSE(panel->isSpinning());
    EXPECT_EQ(store().getString("super_roulette_config"), before) << "nothing stored";
    // The bubble hides by itself; this is 2.6 s after the press.
    advance(2.5);
    EXPECT_FALSE(panel->bubble()->isVisible());
}

TEST_F(SuperRouletteScreens, APanelGoneMidSpinKeepsThePrize) {
    SuperRoulettePanel* panel = openPanel();
    // Slot 0 pays 50,000 coins, the amount expected below.
    engine::Random::seed(seedForSlot(0));
    ASSERT_TRUE(tap(panel->spinButton()));
    // The turn takes 6 s, so the panel is removed while the wheel is still moving.
    advance(2);
    panel->removeFromParent();
    advance(8);
    // Drops the records held in memory, so the values below come from the store and not from what
    // the spin left behind.
    PackedRecord::unloadAll();
    EXPECT_EQ(getCoins(), 50000);
    EXPECT_EQ(superRouletteTickets(), 0);
    EXPECT_EQ(superRouletteProgress(), 1);
}

TEST_F(SuperRouletteScreens, OpenedWithAFullBarOffersAfterAThirdOfASecond) {
    setSuperRouletteProgress(2);
    enterHome();
    // Opened directly because openPanel's half second would already pass the moment under test.
    ASSERT_NE(openSuperRoulettePanel(home_), nullptr);
    advance(0.3);
    EXPECT_EQ(offer(), nullptr);
    advance(0.1);
    EXPECT_NE(offer(), nullptr);
}

TEST_F(SuperRouletteScreens, TenTimesDeliveryBuyGiveUpAndKeep) {
    setSuperRouletteProgress(2);
    SuperRoulettePanel* panel = openPanel();
    SuperRoulette10xPopup* o = offer();
    ASSERT_NE(o, nullptr);
    advance(0.5);
    // The buy draws the prize's slot (0: 500,000 coins) and stores it before the request leaves.
    engine::Random::seed(seedForSlot(0));
    ASSERT_TRUE(tap(o->buyButton()));
    ASSERT_FALSE(java().messages().empty());
    EXPECT_EQ(java().messages().back(), 97);

    // Keep: the offer and the bar stay.
    ASSERT_TRUE(tap(poolString(kRouletteOfferName) + "/Root/Node_RightHolder/Button_Close", home_));
    advance(0.5);
    // Closing the offer does not end it at once; a quit question comes up over it.
    ASSERT_NE(named(kRouletteQuitName), nullptr);
    ASSERT_TRUE(tap(std::string(kRouletteQuitName) + "/Root/Panel_Main/Panel_Content/Button_Keep", home_));
    advance(0.5);
    EXPECT_EQ(named(kRouletteQuitName), nullptr);
    EXPECT_NE(offer(), nullptr);
    EXPECT_EQ(superRouletteProgress(), 2);

    // The purchase: the asked slot pays with the delivery; the offer only shows it.
    markItemBought(kSuperRoulette10xItem, true);
    // Pays and empties the bar's record before the wheel moves, which is why the coins are checked
    // with no time advanced.
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), 500000);
    EXPECT_EQ(superRouletteProgress(), 0);
    EXPECT_TRUE(offer()->isSpinning());
    advance(kTurn + 1 + 0.5);
    EXPECT_EQ(offer(), nullptr) << "closed after the show";
    EXPECT_FLOAT_EQ(barOf(panel->bar()), 0);
    // Extra time for a late second payment to appear, should the show grant anything itself.
    advance(3);
    EXPECT_EQ(getCoins(), 500000) << "the reward list paid nothing more";

    // Give up: no prize, the bar empties.
    setSuperRouletteProgress(2);
    // The record alone was changed, so the open panel has to be redrawn. Otherwise its bar would
    // already be at 0 and the check after giving up would prove nothing.
    panel->refreshSuperRoulettePanel();
    ASSERT_NE(openSuperRouletteOffer(home_), nullptr);
    advance(0.5);
    ASSERT_TRUE(tap(poolString(kRouletteOfferName) + "/Root/Node_RightHolder/Button_Close", home_));
    advance(0.5);
    ASSERT_TRUE(tap(std::string(kRouletteQuitName) + "/Root/Panel_Main/Panel_Content/Button_GiveUp", home_));
    advance(0.5);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(named(kRouletteQuitName), nullptr);
    EXPECT_EQ(superRouletteProgress(), 0);
    EXPECT_FLOAT_EQ(barOf(panel->bar()), 0);
    // Still the one prize from the purchase above.
    EXPECT_EQ(getCoins(), 500000);
}

TEST_F(SuperRouletteScreens, ADeliveryWithNoOfferOpenMakesOne) {
    enterHome();
    const int held = getItemCount(1);
    // No buy button was pressed, so no slot is stored and the delivery draws its own from this
    // seed.
    engine::Random::seed(seedForSlot(1));
    markItemBought(kSuperRoulette10xItem, true);
    checkPurchases(home_);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(getItemCount(1), held + 10);
    advance(kTurn + 1.5);
    EXPECT_EQ(offer(), nullptr);
    // The count is unchanged after the show, so the 10 items were granted only with the delivery.
    EXPECT_EQ(getItemCount(1), held + 10);
}

TEST_F(SuperRouletteScreens, TheHomeQueueFromALevelOpensThePanelOnceAndItsCloseAsksOn) {
    int asked = 0;
    // The hook holds a reference to the local counter, so it must be cleared before the test ends.
    engine::Notifications::instance().setPostHook([&](std::string_view name, engine::Ref*) { asked += name == "check_show_layer"; });
    enterHome(1);
    advance(1);
    ASSERT_EQ(panels(), 1) << "opened by the queue";
    EXPECT_FALSE(canShowSuperRoulette()) << "marked shown";
    auto* panel = dynamic_cast<SuperRoulettePanel*>(named(poolString(kRoulettePanelName)));
    ASSERT_NE(panel, nullptr);
    // Read after the panel opened, so only posts from the close onwards count.
    const int before = asked;
    ASSERT_TRUE(tap(poolString(kRoulettePanelName) + "/Root/Node_RightHolder/Button_Close", home_));
    advance(1);
    EXPECT_EQ(panels(), 0);
    EXPECT_GT(asked, before) << "its close asks the next candidate";
    advance(2);
    EXPECT_EQ(panels(), 0) << "once";
    engine::Notifications::instance().setPostHook({});

    // Entered with kind 0, or after the window: the queue leaves it.
    advanceClock(400);
    // The 400 s exceed the 300 s wait since the last showing and the 30 tickets are unspent, so
    // the kind 0 entry alone keeps the panel away.
    enterHome(0);
    advance(1);
    EXPECT_EQ(panels(), 0);
    // Entered with kind 1 again, but the end time is past, so now the window is the reason.
    setActivityEndTime(kSuperRouletteActivity, static_cast<int>(now() - 10));
    enterHome(1);
    advance(1);
    EXPECT_EQ(panels(), 0);
}

}  // namespace
}  // namespace game
