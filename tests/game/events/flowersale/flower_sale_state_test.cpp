// Rules of the flower sale: packs, chosen options and its hourly show.
#include "../../progress/progress_test_util.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Checks the flower sale's rules on the stored record alone, without scenes. Choices are written
// per pack and slot, a purchase is marked by item number, and deliverNextFlowerSalePack turns a
// marked purchase into coins and items. The card level is set only after the base class has
// prepared its state.
class FlowerSaleState : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
    }
};

TEST_F(FlowerSaleState, FlowerPacksDeliverTheirCoinsAndChosenOptions) {
    resetFlowerSale();
    setFlowerSaleChoice(0, 0, 2);
    setFlowerSaleChoice(0, 1, 0);
    markItemBought(34, true);
    // Balances are read before the first delivery, so the sums at the end cover both packs.
    const int coins = getCoins();
    const int k12 = getItemCount(12), k3 = getItemCount(3), k6 = getItemCount(6);
    EXPECT_EQ(deliverNextFlowerSalePack(), 0);
    EXPECT_EQ(getCoins(), coins + 30000);
    EXPECT_EQ(getItemCount(12), k12 + 5);
    EXPECT_EQ(getItemCount(3), k3 + 10);
    EXPECT_EQ(flowerSaleBought(0), 1);
    // The first call used up the only marked purchase; -1 means no pack is waiting.
    EXPECT_EQ(deliverNextFlowerSalePack(), -1);

    setFlowerSaleChoice(2, 0, 3);
    setFlowerSaleChoice(2, 1, 1);
    setFlowerSaleChoice(2, 2, 0);
    // Index 0 is the pack's coins and indexes 1 to 3 are its slots 0 to 2. These calls only look
    // up the goods: the balances below rise once, by the real delivery.
    EXPECT_EQ(deliverFlowerSalePurchase(2, 0).count, 66000);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 1).kind, 6);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 1).count, 28);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 2).count, 20);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 3).kind, 11);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 3).count, 24000);
    markItemBought(36, true);
    EXPECT_EQ(deliverNextFlowerSalePack(), 2);
    EXPECT_EQ(getItemCount(6), k6 + 28);
    // Kind 11 is coins, so slot 2 adds its 24000 to the pack's own 66000.
    EXPECT_EQ(getCoins(), coins + 30000 + 66000 + 24000);
}

TEST_F(FlowerSaleState, FlowerSaleShowsOncePerHourAndReadsChoicesInRange) {
    resetFlowerSale();
    struct Case { double hoursLeft; int shows; bool show; };
    for (const Case& c : {Case{23.5, 0, true}, Case{22.2, 1, true}, Case{21, 1, false}}) {
        setActivityEndTime(kActivityFlowerSale, now() + static_cast<std::int64_t>(c.hoursLeft * 3600));
        // Clears the shows of the previous row.
        resetFlowerSale();
        for (int i = 0; i < c.shows; ++i) flowerSaleMarkShown();
        EXPECT_EQ(canShowFlowerSale(), c.show) << c.hoursLeft;
    }
    // One second more than 24 hours lies outside the sale's window.
    setActivityEndTime(kActivityFlowerSale, now() + 86401);
    EXPECT_EQ(flowerSaleTimeLeft(), -1);
    store().setString("flower_sale_config", "7*1");
    // Drops the record already in memory, so the next read parses the string just stored.
    PackedRecord::unloadAll();
    EXPECT_EQ(flowerSaleChoice(0, 0), 3) << "a stored 7 reads as option 3";
    EXPECT_EQ(flowerSaleChoice(1, 0), 0);
    EXPECT_EQ(deliverFlowerSalePurchase(0, 1).count, flowerSaleOption(0, 0, 3).count);
    resetFlowerSale();
    EXPECT_FALSE(anyFlowerSaleChoice());
    EXPECT_EQ(firstUnchosenFlowerSlot(2), 0);
    EXPECT_FALSE(requestFlowerSalePack(2)) << "no request without its choices";
}


}  // namespace
}  // namespace game

