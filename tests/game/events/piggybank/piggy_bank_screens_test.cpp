// The piggy bank screens in the real scenes: panel status, the buy-out and the fill popup of a won level.
#include <algorithm>

#include "../common/sale_screens_test_util.h"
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

using sales_test::textOf;

// Adds nothing to the shared sale fixture but its own suite name. The tests begin with
// piggyBankTimeLeft, which gives the full period on its first call; two of them ignore the result
// and call it only to have the event running.
class PiggyBankScreens : public sales_test::SaleScreensTest {};

TEST_F(PiggyBankScreens, PiggyPanelStatusFollowsTheCoinsAndTheLastDay) {
    ASSERT_EQ(piggyBankTimeLeft(), kPiggyPeriod);
    struct Case { int coins; bool buy; std::string status; };
    // Buying opens at 40000 coins. With 39999 the line names the 1 coin still missing, and at
    // 65000, the most that is paid out, it changes to a third text.
    const Case cases[] = {{39999, false, localizedString(580) + " 1 " + localizedString(581)},
                          {40000, true, localizedString(584)},
                          {65000, true, localizedString(589)}};
    for (const Case& c : cases) {
        // Stored before the panel is created, and a new panel is made for each case, because the
        // status is checked as it stands on creation.
        store().setInt("piggy_coins", c.coins);
        auto panel = Popup::create<PiggyBankPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->buyButton()->isEnabled(), c.buy) << c.coins;
        EXPECT_EQ(panel->lockMark()->isVisible(), !c.buy);
        EXPECT_EQ(textOf(panel->statusLine()), c.status);
        EXPECT_FALSE(panel->banner()->isVisible());
    }
    // One second less than a day is left, so the last-day banner takes the status line's place
    // even though the piggy bank is still full.
    store().setDouble("piggy_endtime", static_cast<double>(now() + 86399));
    auto panel = Popup::create<PiggyBankPanel>();
    EXPECT_TRUE(panel->banner()->isVisible());
    EXPECT_FALSE(panel->statusLine()->isVisible());
}

TEST_F(PiggyBankScreens, PiggyBuyOutIsPaidAtDeliveryAndTheCollectPopupOnlyFlies) {
    piggyBankTimeLeft();
    // Above the cap on purpose: 70000 are stored but 65000 are paid.
    store().setInt("piggy_coins", 70000);
    store().setInt("gold_count", 0);
    auto panel = Popup::create<PiggyBankPanel>();
    // The panel needs this name, as the delivery is expected to find it in the scene and close it.
    scene()->addChild(panel.get(), 0, poolString(kPiggyPanelName));
    markItemBought(kPiggyItem, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 65000);
    EXPECT_EQ(scene()->getChildByName(poolString(kPiggyPanelName)), nullptr) << "the panel closes";
    auto* collect = named<PiggyBankCollectPopup>(kPiggyCollectName);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->coins(), 65000);
    advance(3.5);
    ASSERT_TRUE(testsupport::tapNode(collect->root()->findDescendantByName(poolString(714))));
    advance(3.0);
    EXPECT_EQ(getCoins(), 65000) << "paid once";
    // A second bought mark, set after the payout, must not pay the stored coins again.
    markItemBought(kPiggyItem, true);
    checkPurchases(scene());
    EXPECT_EQ(getCoins(), 65000);
}

TEST_F(PiggyBankScreens, AWonLevelFillsThePiggyBeforeItsResultAndTheFirstFillWaits) {
    piggyBankTimeLeft();
    auto level = LevelScene::create();
    ASSERT_TRUE(level);
    engine::Director::instance().replaceSceneNow(level);
    // Counted once the level is the running scene, so a difference after the next call can only
    // come from the fill popup.
    const int held = level->referenceCount();
    ASSERT_TRUE(levelLinks().checkPiggyBankAfterWin());
    EXPECT_EQ(level->referenceCount(), held) << "a fill holding its level would keep every such level alive";
    auto* fill = dynamic_cast<PiggyBankFillPopup*>(level->getChildByName(poolString(kPiggyFillName)));
    ASSERT_NE(fill, nullptr);
    // The coins are in the bank before any animation runs, so leaving the level early loses none
    // of them.
    EXPECT_EQ(piggyBankCoins(), fill->amount()) << "saved as the popup opens";
    EXPECT_GE(fill->amount(), 3000);
    advance(4.0);
    EXPECT_TRUE(fill->guideBubble()->isVisible()) << "the first fill waits for its tap";
    EXPECT_EQ(level->getChildByName(kWinStreakPanelName), nullptr);
    ASSERT_TRUE(testsupport::tapNode(fill->tapArea()));
    advance(0.65);
    // The label counts down as the coins leave it; the popup's amount was saved long before.
    EXPECT_EQ(textOf(fill->amountLabel()), "0");
    // The win panel appears only after the fill popup has gone, so the two are never expected on
    // the level together.
    advance(2.2);
    EXPECT_EQ(level->getChildByName(poolString(kPiggyFillName)), nullptr);
    EXPECT_NE(level->getChildByName(kWinStreakPanelName), nullptr) << "the result follows";
}


}  // namespace
}  // namespace game

