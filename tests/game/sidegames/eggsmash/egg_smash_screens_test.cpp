// Egg smash screens in the real home scene: the egg pick and its pixel test, the smash, the shop chain
// and its deliveries, the icon, the level counter and the win panel.
#include <string>

#include "engine/core/director.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/eggsmash/egg_smash_level.h"
#include "game/sidegames/eggsmash/egg_smash_screen.h"
#include "game/sidegames/eggsmash/egg_smash_shop.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/eggsmash/egg_smash_ui.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/app/text_tables.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Plays the egg smash screens inside a real home or level scene by tapping buttons and world
// points, moving simulated time on and reading the stored record back. The main path is that the
// go button spends ten tickets and arms the hammer, a touch on a shell stores the smash, and a box
// popup then waits to be collected. The shared setup opens the event and resets the record before
// it builds the home scene. Level tests start from the same setup and then swap the scene. Texts
// are read through a helper that gives "?" for null or for a node of another type.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

TEST(EggPixel, TouchToPixelMapping) {
    struct Case { engine::Vec2 touch; bool inside; int x, y; };
    // The box starts at (100, 200) and is 90 x 120. Touch y grows upwards and picture rows grow
    // downwards, so x = touch.x - 100 and y = 120 - (touch.y - 200). The centre (145, 260) gives
    // 45 and 120 - 60 = 60.
    const Case kCases[] = {
        {{100, 200}, true, 0, 120},   // lower-left corner: the last row from the top
        {{189.5f, 319.5f}, true, 89, 0},  // upper-right corner: the first row
        {{145, 260}, true, 45, 60},   // centre
        {{99, 250}, false, 0, 0},     // left of the box (the 1.125x margin)
        {{150, 321}, false, 0, 0},    // above it
    };
    for (const auto& c : kCases) {
        const EggPixel p = eggPixelUnderTouch(c.touch, {100, 200}, {90, 120});
        EXPECT_EQ(p.inside, c.inside) << c.touch.x << "," << c.touch.y;
        if (!c.inside) continue;
        EXPECT_EQ(p.x, c.x);
        // The bottom edge works out as row 120, one past the last row, so the expected value is
        // held to 119.
        EXPECT_EQ(p.y, std::min(c.y, 119));
    }
    // The pick rectangle is given by its centre, not by its lower-left corner as in the mapping
    // above. Half its width is 90 x 1.125 / 2 = 50.625, so 50 to the right is inside and 51 is
    // outside.
    EXPECT_TRUE(inEggPickRect({145 + 50, 260}, {145, 260}, {90, 120})) << "inside 1.125 x 90 / 2";
    EXPECT_FALSE(inEggPickRect({145 + 51, 260}, {145, 260}, {90, 120}));
}

class EggSmashScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        setActivityEndTime(kActivityEggSmash, static_cast<int>(now() + 100000));
        resetEggSmash();
        // The reset leaves the guide step as it was, so the step has to be set separately for
        // every test to start from the same one.
        setEggSmashGuideStep(10);
        HomeScene::setEntryKind(0);
        auto home = createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        home_ = home.get();
        advance(1);
        // The home scene may have opened the screen by itself during that second. It is removed so
        // that a test works with the one it adds.
        if (auto* s = findEggSmashLayer(home_)) s->removeFromParent();
    }
    void TearDown() override {
        // The director ends first, so the scene's nodes go away while the state they may use is
        // still set up.
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    EggSmashLayer* openScreen() {
        auto s = createEggSmashLayer();
        EXPECT_TRUE(s);
        // The home scene holds the layer from here on, so the raw pointer returned is good only
        // until the layer is removed from it.
        home_->addChild(s.get(), 0, poolString(kEggScreenName));
        advance(1);
        return s.get();
    }
    // World point of an egg's picture at (u, v) of its box (0..1, origin lower-left).
    engine::Vec2 eggPoint(EggSmashLayer* s, int egg, float u, float v) {
        engine::Node* holder = s->egg(egg)->getChildByName("egg");
        const auto size = holder->getContentSize();
        // Values outside 0..1 are allowed and reach the margin around the picture: u = -0.05 is a
        // twentieth of the width to the left of the box.
        return holder->convertToWorldSpace({u * size.width, v * size.height});
    }
    engine::Node* named(const std::string& n) { return home_->getChildByName(n); }
    HomeScene* home_ = nullptr;
};

TEST_F(EggSmashScreens, PickingNeedsTheArmedHammerAndTheEggsVisibleShell) {
    auto* s = openScreen();
    EXPECT_EQ(s->pickEgg(eggPoint(s, 0, 0.5f, 0.5f)), -1) << "not armed";
    testsupport::tapAt(eggPoint(s, 0, 0.5f, 0.5f));
    advance(3);
    EXPECT_EQ(eggSmashesDone(), 0) << "a touch before arming does nothing";
    // The reset gave exactly ten tickets, the price of one smash, so none are left after this tap.
    ASSERT_TRUE(testsupport::tapNode(s->goButton()));
    EXPECT_EQ(eggTickets(), 0);
    advance(0.6);
    // This point lies inside the box, so the rectangle alone would accept it; the transparent
    // pixel is what turns it down.
    EXPECT_EQ(s->pickEgg(eggPoint(s, 0, 0.03f, 0.03f)), -1) << "a transparent corner";
    EXPECT_EQ(s->pickEgg(eggPoint(s, 0, 0.5f, 0.5f)), 0) << "the visible shell";
    // The pick rectangle reaches 0.0625 of the width past each side, so -0.05 still falls within
    // it. There is no picture there, so no egg is picked.
    EXPECT_EQ(s->pickEgg(eggPoint(s, 0, -0.05f, 0.5f)), -1) << "the margin reads transparent";
}

TEST_F(EggSmashScreens, ASmashPaysWithItsRecordAndItsEggIsNeverPickedAgain) {
    auto* s = openScreen();
    ASSERT_TRUE(testsupport::tapNode(s->goButton()));
    advance(0.6);
    testsupport::tapAt(eggPoint(s, 2, 0.5f, 0.5f));
    EXPECT_TRUE(eggSmashed(2)) << "stored by the touch";
    EXPECT_EQ(eggSmashesDone(), 1);
    EXPECT_FALSE(eggHammerArmed());
    advance(2.5);
    auto* box = dynamic_cast<EggSmashBoxPopup*>(named(poolString(kEggBoxName)));
    ASSERT_NE(box, nullptr);
    int boxes = 0;
    // Counting by type also finds a second popup that carries a different name.
    for (const auto& c : home_->getChildren()) boxes += dynamic_cast<EggSmashBoxPopup*>(c.get()) != nullptr;
    EXPECT_EQ(boxes, 1);
    // Read after the smash has stored its prize, so that a payment made by the collect button
    // would show up as a difference.
    const int coins = getCoins();
    ASSERT_TRUE(testsupport::tapNode(box->collectButton()));
    advance(5);
    EXPECT_EQ(getCoins(), coins) << "the collect only flies";
    EXPECT_EQ(named(poolString(kEggBoxName)), nullptr);
    // The hammer has to be armed again, otherwise the -1 below would only prove that it was not.
    addEggTickets(10);
    ASSERT_TRUE(testsupport::tapNode(s->goButton()));
    advance(0.6);
    EXPECT_EQ(s->pickEgg(eggPoint(s, 2, 0.5f, 0.5f)), -1) << "a smashed egg";
}

TEST_F(EggSmashScreens, ThePrizeChartGuideFollowsAPrizeAndAnOpening) {
    setEggSmashGuideStep(4);
    auto* s = openScreen();
    TutorialGuideLayer* guide = TutorialGuideLayer::shared();
    ASSERT_NE(guide, nullptr);
    // Due at the opening: step 4 on the chart, passed by a tap.
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->bubbleText()->getString().substr(0, 10), localizedString(673).substr(0, 10));
    // The step moves on when the guide is shown, before the tap that closes it.
    EXPECT_EQ(eggSmashGuideStep(), 5);
    ASSERT_TRUE(testsupport::tapNode(guide->catcher()));
    advance(0.1);
    EXPECT_FALSE(guide->isVisible());

    // Due after a prize: shown once the prize's box is collected, over the chart that marks it.
    s->removeFromParent();
    advance(0.5);
    setEggSmashGuideStep(3);  // not due at this opening
    s = openScreen();
    EXPECT_FALSE(guide->isVisible());
    // Step 4 is set only once the screen is open, so the opening cannot use it up and the guide
    // below must come from the prize.
    setEggSmashGuideStep(4);
    ASSERT_TRUE(testsupport::tapNode(s->goButton()));
    advance(0.6);
    testsupport::tapAt(eggPoint(s, 2, 0.5f, 0.5f));
    advance(2.5);
    auto* box = dynamic_cast<EggSmashBoxPopup*>(named(poolString(kEggBoxName)));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(guide->isVisible());
    ASSERT_TRUE(testsupport::tapNode(box->collectButton()));
    advance(5);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(eggSmashGuideStep(), 5);
}

TEST_F(EggSmashScreens, AReopenedArmedScreenSmashesWithoutPaying) {
    auto* s = openScreen();
    ASSERT_TRUE(testsupport::tapNode(s->goButton()));
    advance(0.6);
    // Only the screen goes away. The armed hammer lives in the record, which is why the new screen
    // hides its go button and accepts a smash with no tickets left.
    s->removeFromParent();
    EXPECT_TRUE(eggHammerArmed());
    s = openScreen();
    EXPECT_FALSE(s->goButton()->isVisible());
    EXPECT_EQ(eggTickets(), 0);
    testsupport::tapAt(eggPoint(s, 4, 0.5f, 0.5f));
    EXPECT_EQ(eggSmashesDone(), 1);
}

TEST_F(EggSmashScreens, TheShopChainTakesOnlyTheFirstRowAndLoopsItsTail) {
    EXPECT_EQ(eggShopPosition(), 0);
    EXPECT_FALSE(eggShopInTail());
    auto shop = Popup::create<EggSmashShopPopup>();
    ASSERT_TRUE(shop);
    home_->addChild(shop.get(), 0, poolString(kEggShopName));
    advance(0.5);
    EXPECT_FALSE(shop->row(1).take->isEnabled());
    testsupport::tapRefusedNode(shop->row(1).take);
    EXPECT_EQ(eggShopPosition(), 0) << "only the first row reacts";
    ASSERT_TRUE(testsupport::tapNode(shop->row(0).take));
    // Fifteen is the ten tickets from the reset plus five from the first offer.
    EXPECT_EQ(eggTickets(), 15) << "a free take stores its grant with the move";
    EXPECT_EQ(eggShopPosition(), 1);
    advance(3);
    // The chain is moved by hand to the point where the next purchase takes it into its tail.
    setEggShopPosition(21);
    const int coins = getCoins();
    EXPECT_EQ(eggShopRequest(currentEggShopOffer().cents), 115);
    // Earlier messages are dropped so that the list holds just what the tap sends. The refresh
    // then binds the open shop's rows to the new position, which they do not follow by themselves
    // here.
    java().clearRecords();
    shop->refreshEggSmashShopPopup();
    ASSERT_TRUE(testsupport::tapNode(shop->row(0).take));
    EXPECT_EQ(java().messages(), std::vector<int>{115});
    shop->removeFromParent();
    advance(0.5);
    // Delivered with the shop closed: paid once, with the chain's move.
    markItemBought(65, true);
    checkPurchases(home_);
    // The second check must find nothing left to deliver. The balance was read before the
    // purchase, so a double delivery would show as 60000 more.
    checkPurchases(home_);
    EXPECT_EQ(getCoins(), coins + 30000);
    EXPECT_TRUE(eggShopInTail());
    EXPECT_EQ(eggShopPosition(), 1);
    EXPECT_EQ(currentEggShopOffer().items.size(), 4u) << "offer 22";
    struct Price { int cents, request; };
    // Each price has its own purchase request; a free offer, at 0 cents, gives request 0.
    for (const Price p : {Price{199, 112}, Price{299, 113}, Price{499, 114}, Price{699, 115}, Price{0, 0}})
        EXPECT_EQ(eggShopRequest(p.cents), p.request);
}

TEST_F(EggSmashScreens, TheIconHidesOutsideTheEvent) {
    auto icon = initEggSmashIcon();
    ASSERT_TRUE(icon);
    home_->addChild(icon.get());
    advance(1);
    EXPECT_TRUE(icon->sceneRoot()->isVisible());
    setActivityEndTime(kActivityEggSmash, static_cast<int>(now() - 10));
    // The event ended while the icon was already on screen. The icon has to notice this by itself
    // within 1.1 s, without being rebuilt.
    advance(1.1);
    EXPECT_FALSE(icon->sceneRoot()->isVisible());
}

class EggSmashLevel : public EggSmashScreens {
protected:
    // The home scene is replaced here, so home_ must not be used afterwards; tests work through
    // the level returned.
    LevelScene* enterLevel() {
        auto scene = LevelScene::create();
        EXPECT_TRUE(scene);
        engine::Director::instance().replaceSceneNow(scene);
        return scene.get();
    }
    // Gives null when the win panel has no egg progress child, which is what a test outside the
    // event expects.
    EggSmashProgressPopup* winPanel(LevelScene* level) {
        auto win = Popup::create<WinStreakPanel>(level, 100);
        EXPECT_TRUE(win);
        level->addChild(win.get(), 10);
        win_ = win;
        return dynamic_cast<EggSmashProgressPopup*>(win->getChildByName(poolString(kEggProgressName)));
    }
    // A strong reference keeps the panel, and the progress popup inside it, alive for as long as
    // the test reads them.
    engine::RefPtr<WinStreakPanel> win_;
};

TEST_F(EggSmashLevel, TheWinPanelCreditsOnceAndWrapsPastAFullSmash) {
    // Brings the reset's ten tickets down to seven, so the bar starts part-way.
    addEggTickets(7 - eggTickets());
    LevelScene* level = enterLevel();
    addEggTicketFly({300, 300}, 25);
    advance(2);
    EXPECT_EQ(EggTicketCounter::count, 25) << "a fly-in's refresh keeps the count";
    auto* panel = winPanel(level);
    ASSERT_NE(panel, nullptr);
    // The 25 collected in the level reach the stored tickets only with the win panel: 7 + 25 = 32.
    // The counter drops to 0 so they cannot be credited twice. At ten tickets a smash the bar goes
    // from 7/10, or 70, to the remainder 2/10, or 20, and the badge shows the 3 full smashes.
    EXPECT_EQ(eggTickets(), 32);
    EXPECT_EQ(EggTicketCounter::count, 0);
    EXPECT_FLOAT_EQ(panel->oldPercent(), 70);
    EXPECT_FLOAT_EQ(panel->newPercent(), 20);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->bar());
    ASSERT_NE(bar, nullptr);
    advance(0.5 + 0.2);
    // The new value is lower than the old one, yet the bar must not run backwards: it fills from
    // 70 to the end before it starts again and stops at 20.
    EXPECT_GT(bar->getPercent(), 80) << "on to the end first";
    advance(2);
    EXPECT_FLOAT_EQ(bar->getPercent(), 20);
    EXPECT_EQ(textOf(panel->progressText()), "2/10");
    EXPECT_EQ(textOf(panel->badgeText()), "3");
}

TEST_F(EggSmashLevel, OutsideTheEventTheCounterHides) {
    setActivityEndTime(kActivityEggSmash, static_cast<int>(now() - 10));
    LevelScene* level = enterLevel();
    // The counter's node exists even outside the event and is only hidden, so its holder can be
    // used without a null there.
    ASSERT_NE(EggTicketCounter::pool().holder(), nullptr);
    EXPECT_FALSE(EggTicketCounter::pool().holder()->isVisible());
    EXPECT_EQ(winPanel(level), nullptr);
}

}  // namespace
}  // namespace game
