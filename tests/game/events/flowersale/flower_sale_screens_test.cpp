// The flower sale screens in the real scenes: the picker and its packs.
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

// Drives the flower sale layer through taps and clock steps, then reads the result back from the
// sale's stored state. One test walks three packs in turn, and each stage builds on what the
// earlier ones left in the same layer and record. A tap on a buy button ends in a picker or a
// store request, and purchases marked as bought reach the packs through checkPurchases.
class FlowerSaleScreens : public sales_test::SaleScreensTest {};

TEST_F(FlowerSaleScreens, FlowerSaleOpensThePickerAndAsksOnlyForAFullPack) {
    setActivityEndTime(kActivityFlowerSale, now() + 80000);
    resetFlowerSale();
    auto sale = Popup::create<FlowerSaleLayer>();
    ASSERT_TRUE(sale);
    scene()->addChild(sale.get(), 0, poolString(kFlowerSaleName));
    advance(0.4);
    EXPECT_EQ(named<FlowerSaleSelectPopup>(kFlowerPickerName), nullptr);
    advance(0.2);
    auto* picker = named<FlowerSaleSelectPopup>(kFlowerPickerName);
    ASSERT_NE(picker, nullptr) << "the first opening offers pack 0 slot 0 after 0.5 s";
    ASSERT_TRUE(testsupport::tapNode(picker->option(1)->getChildByName(poolString(29))));
    advance(1.0);
    EXPECT_EQ(flowerSaleChoice(0, 0), 1);
    EXPECT_EQ(named<FlowerSaleSelectPopup>(kFlowerPickerName), nullptr);
    EXPECT_NE(sale->holder(0, 0)->getChildByName("content"), nullptr);

    // Two of the three slots of pack 2 are filled, so the tap on buy must open the picker for the
    // gap, slot 2, and send nothing.
    setFlowerSaleChoice(2, 0, 0);
    setFlowerSaleChoice(2, 1, 0);
    const auto before = testsupport::requested().size();
    ASSERT_TRUE(testsupport::tapNode(sale->buyButton(2)));
    EXPECT_EQ(testsupport::requested().size(), before) << "slot 2 unchosen: no request";
    picker = named<FlowerSaleSelectPopup>(kFlowerPickerName);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(FlowerSaleSelectPopup::subIndex, 2);
    ASSERT_TRUE(testsupport::tapNode(picker->root()->getChildByName(poolString(2))));
    advance(1.0);
    // -1 is the value of a slot without a choice.
    EXPECT_EQ(flowerSaleChoice(2, 2), -1) << "the background leaves the choice";

    // With both of its slots chosen, pack 1 goes straight to the store request.
    setFlowerSaleChoice(1, 0, 0);
    setFlowerSaleChoice(1, 1, 2);
    ASSERT_TRUE(testsupport::tapNode(sale->buyButton(1)));
    EXPECT_EQ(testsupport::requested().back(), "zenkoSendMessage(85)");
    // Item 35 is pack 1. Three purchases arrive for a pack limited to two, so the count must stop
    // at 2 and the button go dead. Each completion popup is removed so the next pass starts
    // without one.
    for (int i = 0; i < 3; ++i) {
        markItemBought(35, true);
        checkPurchases(scene());
        if (auto* done = named<FlowerSaleCompletePopup>(kFlowerCompleteName)) done->removeFromParent();
    }
    EXPECT_EQ(flowerSaleBought(1), 2);
    EXPECT_EQ(textOf(sale->boughtLabel(1)), "2/2");
    EXPECT_FALSE(sale->buyButton(1)->isEnabled());
}


}  // namespace
}  // namespace game

