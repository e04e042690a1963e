// Rules of the magical sale, the flower sale and the piggy bank: windows, shows, stages, packs, periods and fills.
#include "../../progress/progress_test_util.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/events/piggybank/piggy_bank_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Exercises three timed offers against the stored settings. The tests write state through setters
// or raw keys, move the clock or an end time, then ask the rule functions what may show, how long
// is left and what a purchase pays. Purchases take one path: markItemBought plays the store's
// report, and a deliver call turns that report into coins and items. The two sales keep their
// state in packed, star-separated records, which are unloaded after a raw write so that the new
// text is read; the piggy bank uses plain keys.
class SalesState : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // High enough for the piggy bank's gate at level 25; the piggy tests overwrite it with
        // their own levels.
        store().setInt("card_level", 40);
    }
};

// ---- magical sale ----

TEST_F(SalesState, MagicalSaleShowsOncePerStageWithAFullBarsWorthWhileRunning) {
    setActivityEndTime(kActivityMagicalSale, now() + 1000);
    resetMagicalSale();
    struct Case { int bar, waiting, stage, shows; bool show; };
    // A full bar is three stars, counted as bar plus waiting: 0 + 3 and 1 + 2 pass, 0 + 2 falls
    // short. The last case has its three stars but is refused, because one show does not match
    // stage 2.
    for (const Case& c : {Case{0, 3, 0, 0, true}, Case{1, 2, 1, 1, true}, Case{0, 2, 0, 0, false}, Case{0, 3, 2, 1, false}}) {
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        store().setString("magical_sale_config", "");
        // Unloading makes the record come from the store again, so bar, stars and stage must be
        // set once more below before the shows are counted.
        PackedRecord::unloadAll();
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        for (int i = 0; i < c.shows; ++i) markMagicalSaleShown();
        EXPECT_EQ(canShowMagicalSale(), c.show) << c.bar << " " << c.waiting << " " << c.stage;
    }
    setMagicalSaleStage(0);
    // An end equal to the current second already counts as over, and the time left is then -1, not
    // 0.
    setActivityEndTime(kActivityMagicalSale, now());
    EXPECT_FALSE(canShowMagicalSale()) << "an ended sale does not open";
    EXPECT_EQ(magicalSaleSecondsLeft(), -1);
    // The upper bound is inclusive: an end exactly one whole window ahead is still a running sale.
    setActivityEndTime(kActivityMagicalSale, now() + kMagicalSaleWindow);
    EXPECT_EQ(magicalSaleSecondsLeft(), kMagicalSaleWindow);
}

TEST_F(SalesState, MagicalStageAndEmptiedBarAreStoredTogether) {
    resetMagicalSale();
    setMagicalSaleStars(1);
    ASSERT_TRUE(magicalSaleSequenceDue());
    // The waiting star changes place, it is not copied: the bar goes from 0 to 1 and the stars
    // from 1 to 0.
    moveMagicalSaleStarsToBar();
    EXPECT_EQ(magicalSaleProgress(), 1);
    EXPECT_EQ(magicalSaleStars(), 0);
    // Completing a stage does not ask for a full bar: it raises the stage and empties the bar even
    // from 1, so the caller decides when a stage is done.
    completeMagicalSaleStage();
    EXPECT_EQ(magicalSaleStage(), 1);
    EXPECT_EQ(magicalSaleProgress(), 0) << "no full bar is left behind to give another stage";
    EXPECT_EQ(magicalSalePercentText(1), "60%");
    EXPECT_EQ(magicalSalePercentText(4), "210%");
    // Stage 4 is the last one, so even five stars, more than a full bar, start no further
    // sequence.
    setMagicalSaleStage(4);
    setMagicalSaleStars(5);
    EXPECT_FALSE(magicalSaleSequenceDue()) << "stars wait once four stages are done";
}

TEST_F(SalesState, MagicalPackIsPaidWithItsCounterAndStartsTheSaleOver) {
    // A late stage and waiting stars give the delivery something to clear, so the zeros checked at
    // the end prove the restart.
    setMagicalSaleStage(4);
    setMagicalSaleStars(2);
    EXPECT_FALSE(deliverMagicalSalePack()) << "nothing reported";
    // Plays the store's report. Without this mark the delivery returns false, and a delivery uses
    // the mark up.
    markItemBought(kMagicalSaleItem, true);
    const int coins = getCoins();
    const int boosters = getItemCount(5);
    EXPECT_TRUE(deliverMagicalSalePack());
    EXPECT_EQ(getCoins(), coins + 170000);
    EXPECT_EQ(getItemCount(5), boosters + 3);
    EXPECT_EQ(store().getString("magical_sale_config"), "0*0*0*0");
    EXPECT_FALSE(isItemBought(kMagicalSaleItem));
}

// ---- flower sale ----

TEST_F(SalesState, FlowerPacksDeliverTheirCoinsAndChosenOptions) {
    resetFlowerSale();
    // The arguments are pack, slot and option. Option 0 is a real choice, not a sign for none:
    // further down it pays 24,000 coins in the third slot of pack 2.
    setFlowerSaleChoice(0, 0, 2);
    setFlowerSaleChoice(0, 1, 0);
    markItemBought(34, true);
    const int coins = getCoins();
    const int k12 = getItemCount(12), k3 = getItemCount(3), k6 = getItemCount(6);
    // The result is the index of the delivered pack, here 0 for item 34; -1 means that no report
    // is waiting.
    EXPECT_EQ(deliverNextFlowerSalePack(), 0);
    EXPECT_EQ(getCoins(), coins + 30000);
    EXPECT_EQ(getItemCount(12), k12 + 5);
    EXPECT_EQ(getItemCount(3), k3 + 10);
    EXPECT_EQ(flowerSaleBought(0), 1);
    EXPECT_EQ(deliverNextFlowerSalePack(), -1);

    setFlowerSaleChoice(2, 0, 3);
    setFlowerSaleChoice(2, 1, 1);
    setFlowerSaleChoice(2, 2, 0);
    // Despite its name this call just describes the goods. Index 0 is the pack's fixed coins and
    // index n is the option chosen in slot n - 1. The totals at the end count these goods once, so
    // looking them up pays nothing.
    EXPECT_EQ(deliverFlowerSalePurchase(2, 0).count, 66000);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 1).kind, 6);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 1).count, 28);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 2).count, 20);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 3).kind, 11);
    EXPECT_EQ(deliverFlowerSalePurchase(2, 3).count, 24000);
    markItemBought(36, true);
    EXPECT_EQ(deliverNextFlowerSalePack(), 2);
    EXPECT_EQ(getItemCount(6), k6 + 28);
    EXPECT_EQ(getCoins(), coins + 30000 + 66000 + 24000);
}

TEST_F(SalesState, FlowerSaleShowsOncePerHourAndReadsChoicesInRange) {
    resetFlowerSale();
    struct Case { double hoursLeft; int shows; bool show; };
    // The sale lasts 24 hours. With 22.2 hours left it is in its second hour, and one earlier show
    // still allows another; with 21 left, three hours have gone and one show is refused.
    for (const Case& c : {Case{23.5, 0, true}, Case{22.2, 1, true}, Case{21, 1, false}}) {
        setActivityEndTime(kActivityFlowerSale, now() + static_cast<std::int64_t>(c.hoursLeft * 3600));
        // Clears the shows marked in the previous case, which would otherwise add to this one's
        // count.
        resetFlowerSale();
        for (int i = 0; i < c.shows; ++i) flowerSaleMarkShown();
        EXPECT_EQ(canShowFlowerSale(), c.show) << c.hoursLeft;
    }
    // One second more than a day cannot belong to a running sale, so it reads as not running.
    setActivityEndTime(kActivityFlowerSale, now() + 86401);
    EXPECT_EQ(flowerSaleTimeLeft(), -1);
    store().setString("flower_sale_config", "7*1");
    PackedRecord::unloadAll();
    EXPECT_EQ(flowerSaleChoice(0, 0), 3) << "a stored 7 reads as option 3";
    // The stored text is too short to hold this pack's choice, and a missing field reads as 0.
    EXPECT_EQ(flowerSaleChoice(1, 0), 0);
    EXPECT_EQ(deliverFlowerSalePurchase(0, 1).count, flowerSaleOption(0, 0, 3).count);
    resetFlowerSale();
    EXPECT_FALSE(anyFlowerSaleChoice());
    EXPECT_EQ(firstUnchosenFlowerSlot(2), 0);
    EXPECT_FALSE(requestFlowerSalePack(2)) << "no request without its choices";
}

// ---- piggy bank ----

TEST_F(SalesState, PiggyPeriodsOpenPauseAndSurviveTheClockGoingBack) {
    store().setInt("card_level", 24);
    EXPECT_EQ(piggyBankTimeLeft(), -1);
    EXPECT_FALSE(store().has("piggy_endtime")) << "nothing written below level 25";
    store().setInt("card_level", 25);
    // Asking for the time left is what opens a period: this call stores the end time as a side
    // effect.
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod);
    const std::int64_t end = now() + kPiggyPeriod;
    EXPECT_EQ(static_cast<std::int64_t>(store().getDouble("piggy_endtime")), end);
    piggyBankAddCoins(5000);
    advanceClock(kPiggyPeriod);
    EXPECT_EQ(piggyBankTimeLeft(), -1) << "at the end";
    // A pause as long as the period follows the end. The coins stay readable through its last
    // second, and the next period clears them.
    advanceClock(kPiggyPeriod - 1);
    EXPECT_EQ(piggyBankTimeLeft(), -1) << "end + 518,399";
    EXPECT_EQ(piggyBankCoins(), 5000);
    advanceClock(1);
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod) << "end + 518,400: a new period";
    EXPECT_EQ(piggyBankCoins(), 0);

    piggyBankAddCoins(7000);
    piggyBankMarkShown();
    // Three days back, the stored end lies nine days ahead, more than a six-day period allows. It
    // is pulled in to one period from now, without the clearing that a new period brings.
    advanceClock(-3600.0 * 24 * 3);
    EXPECT_EQ(piggyBankTimeLeft(), kPiggyPeriod) << "an end too far ahead is brought back";
    EXPECT_EQ(piggyBankCoins(), 7000) << "the coins are kept";
    EXPECT_EQ(store().getInt("piggy_show"), 1);
}

TEST_F(SalesState, PiggyFillsCapsAndTheShowLadder) {
    store().setInt("card_level", 30);
    // Opens the period first, since a period opened later would wipe the coins written below.
    ASSERT_GT(piggyBankTimeLeft(), 0);
    store().setInt("piggy_coins", 64500);
    piggyBankAddCoins(3200);
    // The store keeps the uncapped sum, 64,500 + 3,200; the cap of 65,000 is applied when the
    // coins are read.
    EXPECT_EQ(store().getInt("piggy_coins"), 67700);
    EXPECT_EQ(piggyBankCoins(), 65000);
    EXPECT_FALSE(piggyBankFillsAfterWin()) << "a full bank takes no fill";
    EXPECT_EQ(piggyBankFillAmount(999), 3999);
    // The countdown drops by fifths, rounded down: 3,999 * 4 / 5 is 3,199, then 2,399, 1,599, 799
    // and 0.
    const int steps[] = {3199, 2399, 1599, 799, 0};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(piggyBankCountdownStep(3999, s), steps[s]);

    struct Case { int shows, coins; int left; bool show; };
    // The earlier shows pick the condition: after one, 40,000 coins; after two, a full bank; after
    // three, less than a day left. After four nothing opens it, not even a full bank with 5
    // seconds to go.
    for (const Case& c : {Case{1, 39999, 300000, false}, Case{1, 40000, 300000, true}, Case{2, 64999, 300000, false},
                          Case{2, 67700, 300000, true}, Case{3, 10, 86400, false}, Case{3, 10, 86399, true}, Case{4, 65000, 5, false}}) {
        store().setInt("piggy_show", c.shows);
        store().setInt("piggy_coins", c.coins);
        store().setDouble("piggy_endtime", static_cast<double>(now() + c.left));
        EXPECT_EQ(canShowPiggyBank(), c.show) << c.shows << " " << c.coins << " " << c.left;
    }
}

TEST_F(SalesState, PiggyBuyOutPaysTheCappedCoinsAtDeliveryOnce) {
    store().setInt("card_level", 30);
    piggyBankTimeLeft();
    store().setInt("piggy_coins", 70000);
    store().setInt("gold_count", 0);
    // With no report the result is -1, kept apart from the 0 of a report that pays nothing.
    EXPECT_EQ(deliverPiggyBankPurchase(), -1);
    markItemBought(kPiggyItem, true);
    // The cap holds at delivery too: 70,000 stored coins pay 65,000.
    EXPECT_EQ(deliverPiggyBankPurchase(), 65000);
    EXPECT_EQ(getCoins(), 65000);
    EXPECT_TRUE(piggyBankIsBoughtOut());
    markItemBought(kPiggyItem, true);
    EXPECT_EQ(deliverPiggyBankPurchase(), 0) << "a second report in the period pays nothing";
    EXPECT_EQ(getCoins(), 65000);
}

}  // namespace
}  // namespace game
