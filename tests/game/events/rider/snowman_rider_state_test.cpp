// Snowman rider rules: run prices and runs affordable, tracks, pick-ups, the run's charge and the bought rewards.
#include "game/events/rider/snowman_rider_state.h"

#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

using game::RiderPick;

// Tests the run rules on the record alone. Slot 0 holds the tickets, 1 the finished flag, 2 the
// run number, 3 to 6 the kinds, 7 the coin kind, 8 to 11 the amounts and 12 the coins. A fresh
// record has 30 tickets at run 1.
class SnowmanRiderTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        progress_test::StateTest::SetUp();
        game::setActivityEndTime(game::kActivitySnowmanRider, now() + 80000);
        game::resetSnowmanRider();
    }
    // Saved as well as set, so the stored text and the record in memory agree.
    void setRecord(int tickets, int run) {
        auto& v = game::snowmanRiderRecord();
        v[0] = tickets;
        v[2] = run;
        game::saveSnowmanRider();
    }
    std::vector<std::int32_t> stored() { return game::PackedRecord::parse(store().getString("snowman_rider_config")); }
};

TEST_F(SnowmanRiderTest, RunsAffordableWalkThePricesThenWholeBlocks) {
    // Runs 1 to 8 cost 30, 32, 34, 36, 36, 38, 38 and 38, together 282. With 100 tickets at run 3,
    // 34 + 36 pays two runs, leaves 30 and makes 36 the next price. From run 9 the count begins
    // again at 30: 282 * 2 + 31 is two blocks of eight, one more run and 1 left. Negative tickets
    // count as 0.
    struct Case {
        int run, tickets, runs, left, next;
    } cases[] = {
        {1, 29, 0, 29, 30},  {1, 30, 1, 0, 32},   {1, 62, 2, 0, 34},     {3, 100, 2, 30, 36},
        {8, 38, 1, 0, 30},   {8, 68, 2, 0, 32},   {9, 282, 8, 0, 30},    {9, 282 * 2 + 31, 17, 1, 32},
        {12, 37, 1, 7, 32},  {1, -5, 0, 0, 30},
    };
    for (const Case& c : cases) {
        setRecord(c.tickets, c.run);
        const auto a = game::snowmanRiderRunsAffordable();
        EXPECT_EQ(a.runs, c.runs) << "run " << c.run << " tickets " << c.tickets;
        EXPECT_EQ(a.left, c.left) << "run " << c.run << " tickets " << c.tickets;
        EXPECT_EQ(a.nextPrice, c.next) << "run " << c.run << " tickets " << c.tickets;
    }
}

TEST_F(SnowmanRiderTest, PricesAndTickets) {
    const int prices[] = {30, 32, 34, 36, 36, 38, 38, 38, 38, 38, 38};
    for (int run = 1; run <= 11; ++run) EXPECT_EQ(game::snowmanRiderPriceOf(run), prices[run - 1]) << run;
    // Taking more than there is stops at 0, and the result is saved without a separate call.
    game::addSnowmanRiderTickets(-100);
    EXPECT_EQ(game::snowmanRiderTickets(), 0);
    EXPECT_EQ(stored()[0], 0);
    EXPECT_FALSE(game::hasSnowmanRiderTickets());
}

TEST_F(SnowmanRiderTest, ARunIsChargedOnceEvenWhenStartedAgain) {
    setRecord(70, 1);
    EXPECT_TRUE(game::chargeSnowmanRiderRun());
    // The second call says yes without taking tickets, so a run that was paid and then interrupted
    // can be started again: 70 - 30 stays 40.
    EXPECT_TRUE(game::chargeSnowmanRiderRun()) << "the same run after a relaunch";
    EXPECT_EQ(game::snowmanRiderTickets(), 40);
    game::finishSnowmanRiderRun();
    game::startNextSnowmanRiderRun();
    EXPECT_TRUE(game::chargeSnowmanRiderRun());
    EXPECT_EQ(game::snowmanRiderTickets(), 8);
    game::startNextSnowmanRiderRun();
    // A refused charge takes nothing; the 8 tickets are kept whole towards the price.
    EXPECT_FALSE(game::chargeSnowmanRiderRun()) << "8 tickets do not pay 34";
    EXPECT_EQ(game::snowmanRiderTickets(), 8);
}

TEST_F(SnowmanRiderTest, CoinsFillNoSlotAndTheFourthItemEndsTheRunSavedAsPicked) {
    // Both coin kinds go to one sum in slot 12, 900 + 10,000, and leave the item slots at -1, so
    // coins do not bring the end of the run closer.
    EXPECT_EQ(game::pickSnowmanRiderItem({21, 900}), RiderPick::Coins);
    EXPECT_EQ(game::pickSnowmanRiderItem({11, 10000}), RiderPick::Coins);
    EXPECT_EQ(game::pickSnowmanRiderItem({69, 0}), RiderPick::None) << "the finish is never picked";
    EXPECT_EQ(stored()[12], 10900);
    EXPECT_EQ(stored()[3], -1);
    EXPECT_EQ(game::pickSnowmanRiderItem({5, 6}), RiderPick::Item);
    EXPECT_EQ(game::pickSnowmanRiderItem({1, 3}), RiderPick::Item);
    EXPECT_EQ(game::pickSnowmanRiderItem({3, 10}), RiderPick::Item);
    EXPECT_FALSE(game::snowmanRiderRunFinished());
    // The fourth item gives its own result and sets the finished flag in the same call. No save is
    // made here, so the stored text below shows that picking saves.
    EXPECT_EQ(game::pickSnowmanRiderItem({2, 20}), RiderPick::LastItem);
    const auto v = stored();
    // From slot 1 on: finished, run 1, the four kinds in the order picked, coin kind 11 from the
    // last coin pick, the four amounts and the coin sum.
    EXPECT_EQ(std::vector<std::int32_t>(v.begin() + 1, v.begin() + 13),
              (std::vector<std::int32_t>{1, 1, 5, 1, 3, 2, 11, 6, 3, 10, 20, 10900}));
    EXPECT_EQ(game::pickSnowmanRiderItem({4, 6}), RiderPick::None) << "a finished run takes nothing";
}

TEST_F(SnowmanRiderTest, EveryLaneHoldsFourItemsAndTheFinish) {
    // Runs 1 and 2 may place their items in other columns; runs 3 and 7 must use the four fixed
    // ones.
    for (int run : {1, 2, 3, 7}) {
        const game::RiderTrack t = game::snowmanRiderTrack(run);
        for (int a = 0; a < game::kRiderLanes; ++a) {
            int items = 0;
            for (int c = 0; c < game::kRiderCells; ++c) {
                const auto& cell = t[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)];
                const bool coin = cell.kind == 21 || cell.kind == 11;
                if (c == 55) {
                    EXPECT_EQ(cell.kind, 69);
                }
                if (c < 2) {
                    EXPECT_EQ(cell.kind, -1) << run;
                }
                // Counts what fills a slot: empty cells, coins and the finish are left out. Four
                // in each lane let a rider who never changes lanes still end the run on a fourth
                // item.
                if (cell.kind >= 0 && cell.kind != 69 && !coin) {
                    ++items;
                    if (run >= 3) {
                        EXPECT_TRUE(c == 11 || c == 23 || c == 35 || c == 48) << c;
                        EXPECT_LE(cell.kind, 6);
                    }
                }
            }
            EXPECT_EQ(items, 4) << "run " << run << " lane " << a;
        }
    }
    // A coin cell with amount 0 stays in the track as a cell and is not dropped as empty.
    EXPECT_EQ(game::snowmanRiderTrack(2)[1][7].amount, 0) << "run 2's coin pile of 0 is kept";
}

TEST_F(SnowmanRiderTest, TheReportPaysTheRequestedCopyOnceAfterANextRun) {
    game::pickSnowmanRiderItem({11, 10000});
    for (int k : {5, 1, 3, 2}) game::pickSnowmanRiderItem({k, 2});
    // The request keeps its own copy of the collected rewards. The next run clears the record, so
    // a late report could not be paid from there.
    game::requestSnowmanRiderPurchase();
    game::startNextSnowmanRiderRun();
    const int coins = game::getCoins();
    const int fives = game::getItemCount(5);
    const auto granted = game::paySnowmanRiderPurchase();
    // Four items and one entry for the coins. Paying uses up the copy, so the second report finds
    // nothing and leaves the new run unbought.
    EXPECT_EQ(granted.size(), 5u);
    EXPECT_EQ(game::getCoins(), coins + 10000);
    EXPECT_EQ(game::getItemCount(5), fives + 2);
    EXPECT_FALSE(game::snowmanRiderRunBought()) << "the new run was not bought";
    EXPECT_TRUE(game::paySnowmanRiderPurchase().empty()) << "a second report pays nothing";
    EXPECT_EQ(game::getCoins(), coins + 10000);
}

TEST_F(SnowmanRiderTest, AReportWithoutARequestPaysTheFinishedRunOnce) {
    // With no copy to pay, the report falls back on the current run, and that must be finished.
    EXPECT_TRUE(game::paySnowmanRiderPurchase().empty()) << "nothing finished";
    for (int k : {0, 1, 2, 3}) game::pickSnowmanRiderItem({k, 1});
    EXPECT_EQ(game::paySnowmanRiderPurchase().size(), 4u) << "no coins collected: four rewards";
    // Here the run itself is marked as bought, and that mark is what turns the next report away.
    EXPECT_TRUE(game::snowmanRiderRunBought());
    EXPECT_TRUE(game::paySnowmanRiderPurchase().empty());
}

}  // namespace
