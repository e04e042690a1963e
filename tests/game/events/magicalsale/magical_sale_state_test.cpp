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

// Drives the sale's rules without a scene, through its setters, the stored text and the functions
// that show, start and deliver. Starting a stage moves the stars into the bar, raises the stage,
// empties the bar and stores a marker saying what to animate. That marker can be read again and
// again until it is cleared, and it counts only while it fits the record. Buying the pack ends the
// cycle and sets the record back to zeros.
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
    // A show needs bar plus waiting stars to reach 3, and as many earlier shows as finished
    // stages. Bar 1 with 2 stars at stage 1 after 1 show passes; bar 0 with 2 stars falls short,
    // and stage 2 with only 1 show is refused.
    for (const Case& c : {Case{0, 3, 0, 0, true}, Case{1, 2, 1, 1, true}, Case{0, 2, 0, 0, false}, Case{0, 3, 2, 1, false}}) {
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        store().setString("magical_sale_config", "");
        // The loaded record has to go along with the stored one, or the show count of the previous
        // row would carry on. The three values go with it, which is why they are set again.
        PackedRecord::unloadAll();
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        for (int i = 0; i < c.shows; ++i) markMagicalSaleShown();
        EXPECT_EQ(canShowMagicalSale(), c.show) << c.bar << " " << c.waiting << " " << c.stage;
    }
    setMagicalSaleStage(0);
    // An end time equal to now leaves 0 seconds and already counts as over, so the time left reads
    // -1.
    setActivityEndTime(kActivityMagicalSale, now());
    EXPECT_FALSE(canShowMagicalSale()) << "an ended sale does not open";
    EXPECT_EQ(magicalSaleSecondsLeft(), -1);
    setActivityEndTime(kActivityMagicalSale, now() + kMagicalSaleWindow);
    EXPECT_EQ(magicalSaleSecondsLeft(), kMagicalSaleWindow);
}

TEST_F(MagicalSaleState, MagicalStageSequenceIsStoredWholeWithItsShowAtTheStart) {
    struct Case { int bar, waiting, stage; int barTo, waitingAfter; };
    // From bar 2 one star gives 3. From bar 1 five stars also stop at 3, and the three left over
    // are not kept. Only a bar that was full from the start leaves its stars, here 2, waiting.
    for (const Case& c : {Case{0, 1, 0, 1, 0}, Case{2, 1, 1, 3, 0}, Case{1, 5, 2, 3, 0}, Case{3, 2, 3, 3, 2}}) {
        resetMagicalSale();
        setMagicalSaleProgress(c.bar);
        setMagicalSaleStars(c.waiting);
        setMagicalSaleStage(c.stage);
        const MagicalSaleStageShow show = startMagicalSaleStage();
        const std::string at = std::to_string(c.bar) + " " + std::to_string(c.waiting) + " " + std::to_string(c.stage);
        EXPECT_EQ(show.stage, c.stage) << at;
        EXPECT_EQ(show.barFrom, c.bar) << at;
        EXPECT_EQ(show.barTo, c.barTo) << at;
        EXPECT_EQ(magicalSaleStage(), c.stage + 1) << at;
        EXPECT_EQ(magicalSaleProgress(), 0) << at << ": no full bar is left behind to give another stage";
        EXPECT_EQ(magicalSaleStars(), c.waitingAfter) << at;
        // Reading the marker does not use it up, so a panel opened again gets the same stage and
        // bar.
        const MagicalSaleStageShow again = magicalSaleStageToShow();
        EXPECT_EQ(again.stage, c.stage) << at << ": kept to show";
        EXPECT_EQ(again.barTo, c.barTo) << at;
    }
    // The last row left stage 4, an empty bar and 2 stars; a stage of -1 means that nothing was
    // started.
    EXPECT_EQ(startMagicalSaleStage().stage, -1) << "the stars that stayed wait for the next sequence";
    clearMagicalSaleStageToShow();
    EXPECT_EQ(magicalSaleStageToShow().stage, -1);
    setMagicalSaleStage(4);
    setMagicalSaleStars(5);
    EXPECT_FALSE(magicalSaleSequenceDue()) << "stars wait once four stages are done";
    EXPECT_EQ(startMagicalSaleStage().stage, -1);
    EXPECT_EQ(magicalSaleStars(), 5);
    EXPECT_EQ(magicalSalePercentText(1), "60%");
    EXPECT_EQ(magicalSalePercentText(4), "210%");
}

TEST_F(MagicalSaleState, MagicalShowMarkerThatDoesNotFitTheRecordIsNotShown) {
    resetMagicalSale();
    setMagicalSaleStage(2);
    // A marker reads as stage, bar from and bar to. With 2 stages done it must name stage 1, its
    // bar may not run backwards or pass 3, and it needs exactly three values, so even a trailing
    // asterisk rejects it.
    for (const char* text : {"2*0*1", "1*2*1", "1*0*4", "x", "1*0", "-1*0*0", "1*0*1*", "11*0*1"}) {
        store().setString("magical_sale_show", text);
        EXPECT_EQ(magicalSaleStageToShow().stage, -1) << text;
    }
    store().setString("magical_sale_show", "1*0*2");
    EXPECT_EQ(magicalSaleStageToShow().stage, 1);
    resetMagicalSale();
    EXPECT_FALSE(store().has("magical_sale_show")) << "a new sale drops the old show";
}

TEST_F(MagicalSaleState, MagicalPackIsPaidWithItsCounterAndStartsTheSaleOver) {
    setMagicalSaleStage(4);
    setMagicalSaleStars(2);
    EXPECT_FALSE(deliverMagicalSalePack()) << "nothing reported";
    // The bought mark is the only thing that lets the pack be paid, and delivery clears it, so one
    // purchase cannot pay twice.
    markItemBought(kMagicalSaleItem, true);
    const int coins = getCoins();
    const int boosters = getItemCount(5);
    EXPECT_TRUE(deliverMagicalSalePack());
    EXPECT_EQ(getCoins(), coins + 170000);
    EXPECT_EQ(getItemCount(5), boosters + 3);
    // The 2 waiting stars go too: the new cycle starts from zeros in all four values.
    EXPECT_EQ(store().getString("magical_sale_config"), "0*0*0*0");
    EXPECT_FALSE(isItemBought(kMagicalSaleItem));
}


}  // namespace
}  // namespace game

