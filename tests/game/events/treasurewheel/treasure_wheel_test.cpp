// The treasure wheel offer: its marks, spins and purchases, and its popup, small popups and icon
// in the real home scene.
#include <cmath>
#include <set>

#include "../common/wheel_test_util.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/events/treasurewheel/treasure_wheel_popup.h"
#include "game/events/treasurewheel/treasure_wheel_popups.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/events/treasurewheel/treasure_wheel_ui.h"
#include "game/events/common/wheel_icons.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

using wheel_test::tap;

// Checks the treasure wheel at two levels. State tests write the stored keys directly and read the
// rules back, while popup tests work in a home scene by buying, tapping and advancing the test
// clock. Purchases reach the wheel through markItemBought and then checkPurchases, and a spin pays
// its prize at the press. Because the landing slot is drawn at random, popup tests read it from
// lastTreasureWheelSpin and compare widgets with that result. Widget text is read through textOf,
// which answers "?" for a null or non-text node, so a lost label fails as a mismatch.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    if (auto* t = dynamic_cast<const engine::ui::TextBMFont*>(n)) return t->getString();
    return "?";
}

class TreasureWheel : public wheel_test::WheelScreenTest {
protected:
    void SetUp() override {
        WheelScreenTest::SetUp();
        // The order matters: the reset gives fresh marks and spins, and the offer is then recorded
        // as shown. Tests that need it still unseen set treasure_wheel_canshow back to 0.
        resetTreasureWheel();
        markTreasureWheelShown();
    }
    // Delivers each purchase before marking the next, so buy(2) makes two separate deliveries.
    // With home_ set, an open popup can react to the purchase, so popup tests open the wheel
    // first.
    void buy(int n = 1) {
        for (int i = 0; i < n; ++i) {
            markItemBought(kTreasureWheelItem, true);
            checkPurchases(home_);
        }
    }
    // Reuses a running home scene, so a test can open the wheel again in the same scene. The check
    // inside does not stop the test, and a failed open returns null to the caller.
    TreasureWheelPopup* open() {
        if (!home_) enterHome();
        auto* p = dynamic_cast<TreasureWheelPopup*>(openPopupLayer(home_, kLayerTreasureWheel));
        EXPECT_NE(p, nullptr);
        advance(1);
        return p;
    }
    engine::Node* named(const std::string& n) { return home_->getChildByName(n); }
};

// ---- marks and spins ----

TEST_F(TreasureWheel, MarksReadAndWrite) {
    // Slot 0 counts as marked from the start, whatever its stored field says. After slot 3 is
    // marked the string still begins with 0, and the fourth-purchase case further down still
    // allows slot 0.
    EXPECT_TRUE(isTreasureWheelSlotMarked(0));
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(isTreasureWheelSlotMarked(i));
    EXPECT_EQ(countTreasureWheelMarks(), 1);
    markTreasureWheelSlot(3);
    EXPECT_EQ(store().getString("treasure_wheel_elite"), "0*0*0*1*0*0*0*0");
    // A short, partly unreadable record. Field 1 holds 2, which counts as marked. Marking slot 5
    // pads the string to eight fields but leaves "x" and "2" as they were.
    store().setString("treasure_wheel_elite", "x*2*0");
    EXPECT_TRUE(isTreasureWheelSlotMarked(1)) << "a nonzero number";
    EXPECT_FALSE(isTreasureWheelSlotMarked(2));
    markTreasureWheelSlot(5);
    EXPECT_EQ(store().getString("treasure_wheel_elite"), "x*2*0*0*0*1*0*0");
    // A marked slot pays 100 boosters and an unmarked one 10. Slot 5 was marked just above, slot 4
    // was not.
    EXPECT_EQ(treasureWheelBoosterCount(5), 100);
    EXPECT_EQ(treasureWheelBoosterCount(4), 10);
}

TEST_F(TreasureWheel, RightSlotByPurchasesAndNoHangOnEightMarks) {
    engine::Random::seed(9);
    struct Case { int purchases; const char* marks; std::set<int> allowed; const char* why; };
    // The count includes the purchase being spun, so 4 is the fourth purchase. Its marks name
    // slots 2 and 5, and slot 0 joins them because it is always marked.
    const std::vector<Case> kCases = {
        {1, "", {1, 2, 3, 4, 5, 6, 7}, "1 to 3: never slot 0"},
        {3, "0*1*1*0*0*0*0*0", {3, 4, 5, 6, 7}, "not a won slot"},
        {4, "0*0*1*0*0*1*0*0", {0, 2, 5}, "4: a marked slot"},
        {5, "", {0, 1, 2, 3, 4, 5, 6, 7}, "5: any"},
        {2, "1*1*1*1*1*1*1*1", {0, 1, 2, 3, 4, 5, 6, 7}, "every slot marked: any, no hang"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        store().setInt("treasure_wheel_bought_times", c.purchases);
        store().setString("treasure_wheel_elite", c.marks);
        std::set<int> seen;
        // Every slot seen in 200 draws must be allowed. Only the cases that allow all eight slots
        // must also show all eight; the narrower ones check the limit alone. The fixed seed makes
        // a failure repeatable.
        for (int i = 0; i < 200; ++i) seen.insert(drawTreasureWheelSlots().right);
        for (int s : seen) EXPECT_TRUE(c.allowed.count(s)) << s;
        if (c.allowed.size() == 8) {
            EXPECT_EQ(seen.size(), 8u);
        }
    }
}

TEST_F(TreasureWheel, OfferWindowAndPurchaseCount) {
    resetTreasureWheel();
    store().setInt("treasure_wheel_canshow", 0);
    struct Case { std::int64_t ahead; bool shows; int left; };
    // Both edges of the window: an end time equal to now is already over, 86400 seconds ahead is
    // still inside, and one second more is outside. Outside the window the time left reads -1, not
    // 0.
    for (const Case c : {Case{0, false, -1}, Case{86400, true, 86400}, Case{86401, false, -1}}) {
        setActivityEndTime(kTreasureWheelActivity, now() + c.ahead);
        EXPECT_EQ(canShowTreasureWheel(), c.shows) << c.ahead;
        EXPECT_EQ(getTreasureWheelTimeLeft(), c.left) << c.ahead;
    }
    markTreasureWheelShown();
    // A reset clears the wheel's progress but not the record that it was shown, so the offer stays
    // closed.
    resetTreasureWheel();
    EXPECT_FALSE(canShowTreasureWheel()) << "once per installation";
    setTreasureWheelBought(true);
    setTreasureWheelBought(true);
    EXPECT_EQ(getTreasureWheelBoughtTimes(), 2);
    EXPECT_EQ(treasureWheelSpinsBought(), 2) << "two purchases, two spins";
    // Passing false uses up one spin. One of the two is left, so the wheel still reads as bought
    // while the purchase count stays at 2.
    setTreasureWheelBought(false);
    EXPECT_EQ(getTreasureWheelBoughtTimes(), 2) << "using a spin keeps the count";
    EXPECT_TRUE(isTreasureWheelBought());
    store().setInt("treasure_wheel_bought", 1);
    setTreasureWheelBought(false);
    // The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt("treasure_wheel_bought", -1), 0) << "1 reads as before";
}

TEST_F(TreasureWheel, TwoPurchasesBeforeASpinGiveTwoSpinsPaidAtThePress) {
    enterHome();
    buy(2);
    // Emptied after the purchases, so the balance after the first spin is exactly that spin's
    // coins. Boosters are compared with a count taken beforehand instead.
    store().setInt("gold_count", 0);
    const int held = getItemCount(kTreasureWheelBoosterItem);
    const auto first = spinTreasureWheelStored();
    // Rules out two results at once: -1, which means there was no spin to use, and slot 0, which
    // the first three purchases never land on.
    ASSERT_GE(first.right, 1) << "never slot 0 on the first purchases";
    EXPECT_EQ(getCoins(), first.coins);
    EXPECT_EQ(getItemCount(kTreasureWheelBoosterItem), held + first.boosters);
    const auto second = spinTreasureWheelStored();
    EXPECT_GE(second.right, 0);
    EXPECT_FALSE(isTreasureWheelBought());
    EXPECT_EQ(spinTreasureWheelStored().right, -1) << "no third";
}

// ---- popup ----

TEST_F(TreasureWheel, SpinFlightAndClaimMarkTheWonSlot) {
    TreasureWheelPopup* wheel = open();
    EXPECT_TRUE(wheel->buyButton()->isVisible());
    ASSERT_TRUE(tap(wheel->spinButton()));
    ASSERT_FALSE(java().messages().empty());
    EXPECT_EQ(java().messages().back(), 62) << "nothing bought: the spin asks to buy";
    buy();
    EXPECT_FALSE(wheel->buyButton()->isVisible());
    store().setInt("gold_count", 0);
    ASSERT_TRUE(tap(wheel->spinButton()));
    const TreasureWheelSpin spin = lastTreasureWheelSpin();
    EXPECT_EQ(getCoins(), spin.coins) << "paid at the press";
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(wheel->closeButton())->isEnabled());
    // The two steps bracket the moment the prize popup appears: absent at 5.3 s, present at 5.5 s.
    advance(5.3);
    EXPECT_EQ(named(kTreasureCompleteName), nullptr);
    advance(0.2);
    auto* done = named(kTreasureCompleteName);
    ASSERT_NE(done, nullptr) << "5.4 s after the press";
    // The wheel turns backwards by 45 degrees a slot, so slot 3 rests at 360 - 135 = 225. fmod
    // drops the full turns and also folds slot 0's 360 to 0.
    EXPECT_NEAR(std::fmod(wheel->rightWheel()->getRotation(), 360.0f), std::fmod(360 - 45.0f * spin.right, 360.0f), 0.01);
    EXPECT_EQ(textOf(testsupport::nodeAt("Root/Panel_Main/Panel_Content/Node_BoosterPrize/BitmapFontLabel_Coins", done)),
              "x" + std::to_string(spin.boosters));
    advance(0.5);
    ASSERT_TRUE(tap(std::string(kTreasureCompleteName) + "/Root/Panel_Main/Panel_Content/Button_Action", home_));
    advance(1.5);
    EXPECT_EQ(getCoins(), spin.coins) << "the popup paid nothing more";
    // Leaves time for the flight to end. The counter then reads 2: slot 0, marked from the start,
    // and the slot just won, which on a first purchase cannot be slot 0.
    advance(3.5);
    EXPECT_TRUE(isTreasureWheelSlotMarked(spin.right));
    EXPECT_EQ(textOf(wheel->slotLabel(spin.right)), "x100");
    EXPECT_EQ(textOf(wheel->marksCounter()), "2");
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(wheel->closeButton())->isEnabled());
}

TEST_F(TreasureWheel, AMarkedLandingSkipsTheFlight) {
    store().setInt("treasure_wheel_bought_times", 3);  // the next purchase is the fourth
    TreasureWheelPopup* wheel = open();
    buy();
    ASSERT_TRUE(tap(wheel->spinButton()));
    // On the fourth purchase only marked slots can be drawn. Here that is slot 0 alone, so the
    // result is certain without a seed.
    EXPECT_EQ(lastTreasureWheelSpin().boosters, 100);
    EXPECT_TRUE(lastTreasureWheelSpin().rightWasMarked);
    advance(6);
    ASSERT_TRUE(tap(std::string(kTreasureCompleteName) + "/Root/Panel_Main/Panel_Content/Button_Action", home_));
    advance(0.6);
    EXPECT_FALSE(wheel->flyIcon()->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(wheel->spinButton())->isEnabled()) << "back at once";
}

TEST_F(TreasureWheel, FirstCloseOffersThenTheSecondCloses) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "a slot won" : "none won");
        if (won) markTreasureWheelSlot(4);
        TreasureWheelPopup* wheel = open();
        // The first close of each opened popup brings an offer instead of closing. Which offer
        // depends on whether a slot beyond slot 0 has been won. The second pass still gets one
        // although the first pass's spin is unused.
        ASSERT_TRUE(tap(wheel->closeButton()));
        advance(0.5);
        const std::string offer = poolString(won ? kTreasureBuyName : kTreasureRewardsName);
        ASSERT_NE(named(offer), nullptr);
        EXPECT_EQ(named(poolString(won ? kTreasureRewardsName : kTreasureBuyName)), nullptr);
        // A purchase from the offer: the rewards offer goes at once, the buy offer closes.
        buy();
        advance(0.5);
        EXPECT_EQ(named(offer), nullptr);
        ASSERT_TRUE(tap(wheel->closeButton()));
        advance(0.5);
        EXPECT_EQ(named(poolString(kTreasurePopupName)), nullptr);
    }
}

TEST_F(TreasureWheel, NarrowScreenStartsAtFrameFifty) {
    // screenSize is a global shared with other tests, so it is put back at the end. It is narrowed
    // before the home scene and the popup are built, as the popup picks its start frame and scale
    // while being created.
    const int saved = screenSize;
    screenSize = 1080;
    enterHome();
    auto wheel = Popup::create<TreasureWheelPopup>();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->timeline()->getCurrentFrame(), 50);
    EXPECT_FLOAT_EQ(wheel->wheelPanel()->getScale(), 0.85f);
    screenSize = saved;
}

TEST_F(TreasureWheel, IconAtTheEndOfTheWindow) {
    enterHome();
    auto icon = TreasureWheelIcon::create();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    setActivityEndTime(kTreasureWheelActivity, now() + 1);
    icon->refreshTreasureWheelIcon();
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    // Taken while one second is left, to show later that the expired refresh hides the icon
    // without rewriting its countdown.
    const std::string last = textOf(icon->countdownText());
    setActivityEndTime(kTreasureWheelActivity, now());
    icon->refreshTreasureWheelIcon();
    EXPECT_FALSE(icon->sceneRoot()->isVisible()) << "over: hidden";
    EXPECT_EQ(textOf(icon->countdownText()), last) << "the text kept";
}

TEST_F(TreasureWheel, TheQueueOpensTheOfferOnceFromALevel) {
    store().setInt("treasure_wheel_canshow", 0);
    enterHome(1);
    advance(1);
    EXPECT_NE(named(poolString(kTreasurePopupName)), nullptr);
    // Removed so that a popup found after the second entry could only be a new opening.
    home_->removeChildByName(poolString(kTreasurePopupName));
    enterHome(1);
    advance(1);
    EXPECT_EQ(named(poolString(kTreasurePopupName)), nullptr);
}

}  // namespace
}  // namespace game
