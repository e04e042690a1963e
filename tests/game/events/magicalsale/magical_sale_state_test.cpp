// Rules of the magical sale: window, shows, stages and its pack.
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

class MagicalSaleState : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
    }
};

TEST_F(MagicalSaleState, MagicalSaleShowsOncePerStageWithAFullBarsWorthWhileRunning) {
    setActivityEndTime(kActivityMagicalSale, now() + 1000);
    resetMagicalSale();
    struct Case { int bar, waiting, stage, shows; bool show; };
    for (const Case& c : {Case{0, 3, 0, 0, true}, Case{1, 2, 1, 1, true}, Case{0, 2, 0, 0, false}, Case{0, 3, 2, 1, false}}) {
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        store().setString("magical_sale_config", "");
        PackedRecord::unloadAll();
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        for (int i = 0; i < c.shows; ++i) markMagicalSaleShown();
        EXPECT_EQ(canShowMagicalSale(), c.show) << c.bar << " " << c.waiting << " " << c.stage;
    }
    setMagicalSaleStage(0);
    setActivityEndTime(kActivityMagicalSale, now());
    EXPECT_FALSE(canShowMagicalSale()) << "an ended sale does not open";
    EXPECT_EQ(magicalSaleSecondsLeft(), -1);
    setActivityEndTime(kActivityMagicalSale, now() + kMagicalSaleWindow);
    EXPECT_EQ(magicalSaleSecondsLeft(), kMagicalSaleWindow);
}

TEST_F(MagicalSaleState, MagicalStageAndEmptiedBarAreStoredTogether) {
    resetMagicalSale();
    setMagicalSaleStars(1);
    ASSERT_TRUE(magicalSaleSequenceDue());
    moveMagicalSaleStarsToBar();
    EXPECT_EQ(magicalSaleProgress(), 1);
    EXPECT_EQ(magicalSaleStars(), 0);
    completeMagicalSaleStage();
    EXPECT_EQ(magicalSaleStage(), 1);
    EXPECT_EQ(magicalSaleProgress(), 0) << "no full bar is left behind to give another stage";
    EXPECT_EQ(magicalSalePercentText(1), "60%");
    EXPECT_EQ(magicalSalePercentText(4), "210%");
    setMagicalSaleStage(4);
    setMagicalSaleStars(5);
    EXPECT_FALSE(magicalSaleSequenceDue()) << "stars wait once four stages are done";
}

TEST_F(MagicalSaleState, MagicalPackIsPaidWithItsCounterAndStartsTheSaleOver) {
    setMagicalSaleStage(4);
    setMagicalSaleStars(2);
    EXPECT_FALSE(deliverMagicalSalePack()) << "nothing reported";
    markItemBought(kMagicalSaleItem, true);
    const int coins = getCoins();
    const int boosters = getItemCount(5);
    EXPECT_TRUE(deliverMagicalSalePack());
    EXPECT_EQ(getCoins(), coins + 170000);
    EXPECT_EQ(getItemCount(5), boosters + 3);
    EXPECT_EQ(store().getString("magical_sale_config"), "0*0*0*0");
    EXPECT_FALSE(isItemBought(kMagicalSaleItem));
}


}  // namespace
}  // namespace game

