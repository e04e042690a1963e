// The magical sale, flower sale and piggy bank screens in the real scenes: stage sequence, picker and
// packs, panel status, the fill popup of a won level and the deliveries through the purchase groups.
#include <algorithm>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/flowersale/flower_sale_popups.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/events/magicalsale/magical_sale_panel.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/events/piggybank/piggy_bank_popups.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

// Opens the panels and popups of three sales in a live scene, moves time on, taps their buttons
// and checks both the visible texts and the stored state. Purchases run in the same order
// throughout: a tap sends a request, the test marks the item bought, and checkPurchases delivers
// and opens or refreshes the screens. Popups are found by name in the scene or the level, so a
// test looks one up only after enough time has passed for it to appear. Text is read through a
// helper that answers with a question mark for a null or non-text node, so a missing label fails a
// comparison instead of crashing.
std::string textOf(const engine::Node* n) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(n)) return t->getString();
    return "?";
}

// Gives the tests a progressed player and access to the current scene's popups; the tests share no
// state beyond what SetUp writes.
class SalesScreens : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
        for (const char* key : {"merge_guide", "level_quest", "monthly_guide", "WelcomePack"}) store().setInt(key, 3);
    }
    // The director ends first, so scenes and their popups are gone before the state they read is
    // torn down.
    void TearDown() override {
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    // Looks only at direct children of the scene and gives null both for a missing name and for a
    // popup of another type, so a null check covers either case.
    template <class T>
    T* named(const std::string& name) { return dynamic_cast<T*>(scene()->getChildByName(name)); }
    // The pointer is borrowed: the scene owns the panel after addChild, and removing it from there
    // may destroy it.
    MagicalSalePanel* openMagical() {
        auto p = Popup::create<MagicalSalePanel>();
        EXPECT_TRUE(p);
        scene()->addChild(p.get(), 0, poolString(kMagicalPanelName));
        return p.get();
    }
};

TEST_F(SalesScreens, MagicalSequenceFillsTheBarAndCompletesOneStage) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    setMagicalSaleStars(1);
    auto* panel = openMagical();
    EXPECT_FALSE(panel->badge()->isVisible());
    advance(1.05);
    EXPECT_EQ(magicalSaleStage(), 1) << "the stage is stored after 1 s";
    EXPECT_EQ(magicalSaleProgress(), 0) << "with the emptied bar";
    // State and picture differ on purpose at this point: the stored bar is 0 while the text still
    // counts the star being played.
    EXPECT_EQ(textOf(panel->barText()), "1/3") << "the bar still shows its star";
    EXPECT_EQ(panel->stageTimeline(0)->getCurrentFrame() > 110, true);
    advance(5.0);
    EXPECT_EQ(textOf(panel->badgeText()), "60%");
    EXPECT_EQ(textOf(panel->barText()), "0/3");
    EXPECT_FALSE(panel->isPlaying());
}

TEST_F(SalesScreens, AClosedSequenceGivesNoExtraStageAndFourStagesSell) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    setMagicalSaleStars(3);
    auto* panel = openMagical();
    advance(1.2);
    // Removed at 1.2 s, once the first stage has been stored, so that stage must neither be lost
    // nor given a second time.
    panel->removeFromParent();
    // Sets the waiting stars to exactly one, so going from stage 1 to 2 is owed to this star
    // alone.
    setMagicalSaleStars(1);
    panel = openMagical();
    advance(6.0);
    EXPECT_EQ(magicalSaleStage(), 2) << "one new star, one new stage";
    panel->removeFromParent();

    setMagicalSaleStage(4);
    panel = openMagical();
    EXPECT_TRUE(panel->completionLabel()->isVisible());
    EXPECT_TRUE(panel->buyButton()->isEnabled());
    EXPECT_EQ(textOf(panel->badgeText()), "210%");
    advance(0.5);
    ASSERT_TRUE(testsupport::tapNode(panel->buyButton()));
    EXPECT_EQ(testsupport::requested().back(), "zenkoSendMessage(80)");
    // The request only asks for the purchase; this mark reports it as paid, and without it
    // checkPurchases would have nothing to deliver.
    markItemBought(kMagicalSaleItem, true);
    checkPurchases(scene());
    EXPECT_NE(named<MagicalSaleCompletePopup>(kMagicalCompleteName), nullptr);
    // The panel stayed open during the delivery, so it has to redraw itself from the reset record.
    EXPECT_EQ(panel->marker(0)->isVisible(), true) << "the open panel shows the sale started over";
}

TEST_F(SalesScreens, MagicalStarIsAddedByTheWinScreenAndTheBarAtThreeCompletesAtOnce) {
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    auto level = LevelScene::create();
    ASSERT_TRUE(level);
    engine::Director::instance().replaceSceneNow(level);
    auto win = Popup::create<WinStreakPanel>(level.get(), 100);
    ASSERT_TRUE(win);
    EXPECT_EQ(magicalSaleStars(), 1);
    engine::Director::instance().end();
    // The calls name the base class, so only its steps run: the card_level and guide keys written
    // by this fixture's SetUp are not set again for the second half.
    StateTest::TearDown();
    StateTest::SetUp();
    setActivityEndTime(kActivityMagicalSale, now() + 100000);
    resetMagicalSale();
    setMagicalSaleProgress(3);
    // The full bar pays for the stage by itself, so the 2 stars are not touched.
    setMagicalSaleStars(2);
    openMagical();
    advance(0.55);
    EXPECT_EQ(magicalSaleStage(), 1);
    EXPECT_EQ(magicalSaleStars(), 2) << "a full bar leaves the stars waiting";
}

TEST_F(SalesScreens, FlowerSaleOpensThePickerAndAsksOnlyForAFullPack) {
    setActivityEndTime(kActivityFlowerSale, now() + 80000);
    resetFlowerSale();
    auto sale = Popup::create<FlowerSaleLayer>();
    ASSERT_TRUE(sale);
    scene()->addChild(sale.get(), 0, poolString(kFlowerSaleName));
    // Just before and just after the half-second delay: at 0.4 s no picker may exist, at 0.6 s it
    // must.
    advance(0.4);
    EXPECT_EQ(named<FlowerSaleSelectPopup>(kFlowerPickerName), nullptr);
    advance(0.2);
    auto* picker = named<FlowerSaleSelectPopup>(kFlowerPickerName);
    ASSERT_NE(picker, nullptr) << "the first opening offers pack 0 slot 0 after 0.5 s";
    // Picking option 1 stores 1 as the choice for pack 0 slot 0, closes the picker and puts
    // content into the sale's holder.
    ASSERT_TRUE(testsupport::tapNode(picker->option(1)->getChildByName(poolString(29))));
    advance(1.0);
    EXPECT_EQ(flowerSaleChoice(0, 0), 1);
    EXPECT_EQ(named<FlowerSaleSelectPopup>(kFlowerPickerName), nullptr);
    EXPECT_NE(sale->holder(0, 0)->getChildByName("content"), nullptr);

    // Pack 2 has three slots. Filling 0 and 1 leaves slot 2 as the first gap, which is where the
    // buy button has to lead.
    setFlowerSaleChoice(2, 0, 0);
    setFlowerSaleChoice(2, 1, 0);
    // The size is compared rather than the last entry, because a request sent earlier would remain
    // at the back of the list.
    const auto before = testsupport::requested().size();
    ASSERT_TRUE(testsupport::tapNode(sale->buyButton(2)));
    EXPECT_EQ(testsupport::requested().size(), before) << "slot 2 unchosen: no request";
    picker = named<FlowerSaleSelectPopup>(kFlowerPickerName);
    ASSERT_NE(picker, nullptr);
    // The slot being picked is a static of the popup class, shared by all its instances, so it
    // tells which slot the latest picker serves.
    EXPECT_EQ(FlowerSaleSelectPopup::subIndex, 2);
    ASSERT_TRUE(testsupport::tapNode(picker->root()->getChildByName(poolString(2))));
    advance(1.0);
    // A choice of -1 means the slot is still open, so the pack cannot be bought yet.
    EXPECT_EQ(flowerSaleChoice(2, 2), -1) << "the background leaves the choice";

    // Two choices are enough for pack 1, so this tap goes straight to the request.
    setFlowerSaleChoice(1, 0, 0);
    setFlowerSaleChoice(1, 1, 2);
    ASSERT_TRUE(testsupport::tapNode(sale->buyButton(1)));
    EXPECT_EQ(testsupport::requested().back(), "zenkoSendMessage(85)");
    // Three purchases are reported against a limit of 2; the count stops at 2 and the button turns
    // off. The popup is removed each time so that none is left over for the next pass.
    for (int i = 0; i < 3; ++i) {
        markItemBought(35, true);
        checkPurchases(scene());
        if (auto* done = named<FlowerSaleCompletePopup>(kFlowerCompleteName)) done->removeFromParent();
    }
    EXPECT_EQ(flowerSaleBought(1), 2);
    EXPECT_EQ(textOf(sale->boughtLabel(1)), "2/2");
    EXPECT_FALSE(sale->buyButton(1)->isEnabled());
}

TEST_F(SalesScreens, PiggyPanelStatusFollowsTheCoinsAndTheLastDay) {
    // On a fresh state the first call gives the full period. The later piggy tests make the same
    // call and ignore its result.
    ASSERT_EQ(piggyBankTimeLeft(), kPiggyPeriod);
    struct Case { int coins; bool buy; std::string status; };
    // Buying opens at 40000 coins, so with 39999 the text names the 1 coin still needed. At 65000
    // the bank is full and gets a text of its own.
    const Case cases[] = {{39999, false, localizedString(580) + " 1 " + localizedString(581)},
                          {40000, true, localizedString(584)},
                          {65000, true, localizedString(589)}};
    for (const Case& c : cases) {
        store().setInt("piggy_coins", c.coins);
        auto panel = Popup::create<PiggyBankPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->buyButton()->isEnabled(), c.buy) << c.coins;
        EXPECT_EQ(panel->lockMark()->isVisible(), !c.buy);
        EXPECT_EQ(textOf(panel->statusLine()), c.status);
        EXPECT_FALSE(panel->banner()->isVisible());
    }
    // One second less than a day is left, so the banner takes the place of the status line.
    store().setDouble("piggy_endtime", static_cast<double>(now() + 86399));
    auto panel = Popup::create<PiggyBankPanel>();
    EXPECT_TRUE(panel->banner()->isVisible());
    EXPECT_FALSE(panel->statusLine()->isVisible());
}

TEST_F(SalesScreens, PiggyBuyOutIsPaidAtDeliveryAndTheCollectPopupOnlyFlies) {
    piggyBankTimeLeft();
    // The stored 70000 is above the bank's limit, and only 65000 may be paid out.
    store().setInt("piggy_coins", 70000);
    // Starts the balance at 0, so the coins read afterwards are the payout itself.
    store().setInt("gold_count", 0);
    auto panel = Popup::create<PiggyBankPanel>();
    scene()->addChild(panel.get(), 0, poolString(kPiggyPanelName));
    markItemBought(kPiggyItem, true);
    checkPurchases(scene());
    // The coins are there before the popup has moved at all, so closing the game during the
    // animation loses nothing.
    EXPECT_EQ(getCoins(), 65000);
    EXPECT_EQ(scene()->getChildByName(poolString(kPiggyPanelName)), nullptr) << "the panel closes";
    auto* collect = named<PiggyBankCollectPopup>(kPiggyCollectName);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->coins(), 65000);
    advance(3.5);
    ASSERT_TRUE(testsupport::tapNode(collect->root()->findDescendantByName(poolString(714))));
    advance(3.0);
    EXPECT_EQ(getCoins(), 65000) << "paid once";
    // A second report finds the bank already emptied and adds no coins.
    markItemBought(kPiggyItem, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 65000);
}

TEST_F(SalesScreens, AWonLevelFillsThePiggyBeforeItsResultAndTheFirstFillWaits) {
    piggyBankTimeLeft();
    auto level = LevelScene::create();
    ASSERT_TRUE(level);
    engine::Director::instance().replaceSceneNow(level);
    // Counted before the popup exists. The level owns the fill as its child, so a counted
    // reference back would form a cycle in which neither is ever freed.
    const int held = level->referenceCount();
    ASSERT_TRUE(levelLinks().checkPiggyBankAfterWin());
    EXPECT_EQ(level->referenceCount(), held) << "a fill holding its level would keep every such level alive";
    auto* fill = dynamic_cast<PiggyBankFillPopup*>(level->getChildByName(poolString(kPiggyFillName)));
    ASSERT_NE(fill, nullptr);
    // The amount is in the bank before the animation runs, so leaving the level midway does not
    // lose it.
    EXPECT_EQ(piggyBankCoins(), fill->amount()) << "saved as the popup opens";
    EXPECT_GE(fill->amount(), 3000);
    // Four seconds without a tap show that the first fill does not go on by itself and that the
    // result panel is held back with it.
    advance(4.0);
    EXPECT_TRUE(fill->guideBubble()->isVisible()) << "the first fill waits for its tap";
    EXPECT_EQ(level->getChildByName(kWinStreakPanelName), nullptr);
    ASSERT_TRUE(testsupport::tapNode(fill->tapArea()));
    advance(0.65);
    // The fill is still in the level at this moment, so its pointer can be read; after the next
    // advance it has been removed and must not be used.
    EXPECT_EQ(textOf(fill->amountLabel()), "0");
    advance(2.2);
    EXPECT_EQ(level->getChildByName(poolString(kPiggyFillName)), nullptr);
    EXPECT_NE(level->getChildByName(kWinStreakPanelName), nullptr) << "the result follows";
}

}  // namespace
}  // namespace game
