// Rules of the piggy bank: periods, fills, the show ladder and the buy-out.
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

// Tests start at card level 40, past the level 25 that opens the bank, and work on three stored
// values: piggy_endtime, piggy_coins and piggy_show. piggyBankTimeLeft is more than a getter:
// calling it writes the end time of a new period.
class PiggyBankState : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 40);
    }
};

TEST_F(PiggyBankState, PiggyPeriodsOpenPauseAndSurviveTheClockGoingBack) {
    store().setInt("card_level", 24);
    EXPECT_EQ(piggyBankTimeLeft(), -1);
    EXPECT_FALSE(store().has("piggy_endtime")) << "nothing written below level 25";
    store().setInt("card_level", 25);
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod);
    const std::int64_t end = now() + kPiggyPeriod;
    EXPECT_EQ(static_cast<std::int64_t>(store().getDouble("piggy_endtime")), end);
    piggyBankAddCoins(5000);
    // kPiggyPeriod is 518,400 s, six days. The clock now stands exactly on the stored end, which
    // already counts as closed. The pause after it lasts as long as a period, and the old coins
    // stay readable until the next one opens.
    advanceClock(kPiggyPeriod);
    EXPECT_EQ(piggyBankTimeLeft(), -1) << "at the end";
    advanceClock(kPiggyPeriod - 1);
    EXPECT_EQ(piggyBankTimeLeft(), -1) << "end + 518,399";
    EXPECT_EQ(piggyBankCoins(), 5000);
    advanceClock(1);
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod) << "end + 518,400: a new period";
    EXPECT_EQ(piggyBankCoins(), 0);

    piggyBankAddCoins(7000);
    piggyBankMarkShown();
    // Three days back, the stored end lies nine days ahead, more than a period can last. The next
    // read cuts it to six days; a new period would have emptied the bank.
    advanceClock(-3600.0 * 24 * 3);
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod) << "an end too far ahead is brought back";
    EXPECT_EQ(piggyBankCoins(), 7000) << "the coins are kept";
    EXPECT_EQ(store().getInt("piggy_show"), 1);
}

TEST_F(PiggyBankState, PiggyFillsCapsAndTheShowLadder) {
    store().setInt("card_level", 30);
    ASSERT_GT(piggyBankTimeLeft(), 0);
    store().setInt("piggy_coins", 64500);
    // The stored sum may pass the cap; the limit of 65,000 is applied on reading.
    piggyBankAddCoins(3200);
    EXPECT_EQ(store().getInt("piggy_coins"), 67700);
    EXPECT_EQ(piggyBankCoins(), 65000);
    EXPECT_FALSE(piggyBankFillsAfterWin()) << "a full bank takes no fill";
    EXPECT_EQ(piggyBankFillAmount(999), 3999);
    // Each step takes off 800, and the fifth stops at 0 instead of going below it.
    const int steps[] = {3199, 2399, 1599, 799, 0};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(piggyBankCountdownStep(3999, s), steps[s]);

    struct Case { int shows, coins; int left; bool show; };
    // After one show the bank needs 40,000 coins, after two a full 65,000, after three less than
    // 86,400 s left whatever the coins. After four it stays hidden, even when full.
    for (const Case& c : {Case{1, 39999, 300000, false}, Case{1, 40000, 300000, true}, Case{2, 64999, 300000, false},
                          Case{2, 67700, 300000, true}, Case{3, 10, 86400, false}, Case{3, 10, 86399, true}, Case{4, 65000, 5, false}}) {
        store().setInt("piggy_show", c.shows);
        store().setInt("piggy_coins", c.coins);
        store().setDouble("piggy_endtime", static_cast<double>(now() + c.left));
        EXPECT_EQ(canShowPiggyBank(), c.show) << c.shows << " " << c.coins << " " << c.left;
    }
}

TEST_F(PiggyBankState, PiggyBuyOutPaysTheCappedCoinsAtDeliveryOnce) {
    store().setInt("card_level", 30);
    piggyBankTimeLeft();
    store().setInt("piggy_coins", 70000);
    store().setInt("gold_count", 0);
    // -1 means no purchase was reported; 0, further down, means one was reported but the period is
    // already bought out.
    EXPECT_EQ(deliverPiggyBankPurchase(), -1);
    markItemBought(kPiggyItem, true);
    EXPECT_EQ(deliverPiggyBankPurchase(), 65000);
    EXPECT_EQ(getCoins(), 65000);
    EXPECT_TRUE(piggyBankIsBoughtOut());
    markItemBought(kPiggyItem, true);
    EXPECT_EQ(deliverPiggyBankPurchase(), 0) << "a second report in the period pays nothing";
    EXPECT_EQ(getCoins(), 65000);
}


}  // namespace
}  // namespace game

