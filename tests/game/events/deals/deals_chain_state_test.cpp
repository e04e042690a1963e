// Deals chain rules: the repeating table, the stored record, the show rule, free deals and the paid deal's delivery.
#include "game/events/deals/deals_chain_state.h"

#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Checks the chain's rules without a scene: which table row a deal uses, how the stored text
// reads, when the panel may show itself and how deals are paid. SetUp puts the player at level 40
// inside a running window, so a test changes just what it examines. Grants are compared with the
// record as well as the item counts, since the two must move together.
class DealsChainTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        progress_test::StateTest::SetUp();
        store().setInt("card_level", 40);
        game::setActivityEndTime(game::kActivityDealsChain, now() + 100000);
    }
    void storeRecord(const std::string& text) {
        // Writing raw text lets a test try short records; dropping the parsed copies makes the
        // next read use it.
        store().setString("wonderdeals_config", text);
        game::PackedRecord::unloadAll();
    }
    std::vector<std::int32_t> stored() { return game::PackedRecord::parse(store().getString("wonderdeals_config")); }
};

TEST_F(DealsChainTest, DealsPastTheTableRepeatRowsTwelveToThirtyTwo) {
    // Rows 12 to 32 are a cycle of 21: deal 53 is 41 past row 12, 41 mod 21 is 20, which gives row
    // 32. A negative deal uses row 0.
    const std::pair<int, int> rows[] = {{0, 0}, {32, 32}, {33, 12}, {53, 32}, {54, 12}, {75, 12}, {-3, 0}};
    for (const auto& [deal, row] : rows) EXPECT_EQ(game::dealRow(deal), row) << deal;
    EXPECT_EQ(game::dealPrice(33), 299);
    // Pairs are item kind and amount; kind 11 is coins.
    EXPECT_EQ(game::dealRewards(4), (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}, {11, 10000}, {1, 2}}));
    EXPECT_EQ(game::dealRewards(11), (std::vector<std::pair<int, int>>{{11, 1000}, {7, 20}}));
    EXPECT_EQ(game::dealRewardAt(0, 10), 0);
    EXPECT_EQ(game::dealRewardAt(0, 3), 1000);
}

TEST_F(DealsChainTest, StoredTextWithOnePieceReadsAsZeros) {
    storeRecord("5");
    EXPECT_EQ(game::dealsChainPosition(), 0);
    EXPECT_EQ(game::pendingDealIndex(), 0);
    // The 9 is the second number; the missing third one reads as 0.
    storeRecord("7*9");
    EXPECT_EQ(game::dealsChainPosition(), 7);
    EXPECT_EQ(game::pendingDealIndex(), 0);
}

TEST_F(DealsChainTest, TheAutomaticShowWaitsForLevel32AndTwentyMinutes) {
    store().setInt("card_level", 31);
    EXPECT_FALSE(game::canShowDealsChain());
    store().setInt("card_level", 32);
    EXPECT_TRUE(game::canShowDealsChain());
    game::markDealsChainShown();
    // Exactly 1200 s is still too soon; one second more allows the show.
    advanceClock(1200);
    EXPECT_FALSE(game::canShowDealsChain());
    advanceClock(1);
    EXPECT_TRUE(game::canShowDealsChain());
    game::setActivityEndTime(game::kActivityDealsChain, now() - 1);
    EXPECT_FALSE(game::canShowDealsChain());
}

TEST_F(DealsChainTest, AFreeDealIsGrantedAndTheChainMovesInOneStoredStep) {
    const int coins = game::getCoins();
    EXPECT_EQ(game::takeFreeDeal(), (std::vector<std::pair<int, int>>{{11, 1000}}));
    EXPECT_EQ(game::getCoins(), coins + 1000);
    EXPECT_EQ(stored()[0], 1) << "stored with the grant, before any animation";
    storeRecord("4*0*0");
    EXPECT_TRUE(game::takeFreeDeal().empty()) << "deal 4 is paid";
    EXPECT_EQ(game::getCoins(), coins + 1000);
}

TEST_F(DealsChainTest, TheReportPaysTheRequestedDealOnceAndAResetKeepsIt) {
    storeRecord("4*0*0");
    game::requestDeal(4);
    game::resetDealsChain();
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{0, 0, 4})) << "a new round keeps the awaited deal";
    const int coins = game::getCoins(), kind3 = game::getItemCount(3);
    EXPECT_EQ(game::payDealsChainPurchase().size(), 4u);
    EXPECT_EQ(game::getCoins(), coins + 10000);
    EXPECT_EQ(game::getItemCount(3), kind3 + 2);
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{0, 0, -1})) << "paid and cleared; the new round's chain stays";
    EXPECT_TRUE(game::payDealsChainPurchase().empty()) << "a cleared deal pays nothing";

    // Here the requested deal is the one the chain stands on, so paying it moves the position from
    // 12 to 13; above, deal 4 was paid with the chain at 0 and the position stayed.
    storeRecord("12*0*12");
    EXPECT_EQ(game::payDealsChainPurchase().size(), 4u);
    EXPECT_EQ(stored(), (std::vector<std::int32_t>{13, 0, -1})) << "the open deal bought moves the chain";
    // Zero in the third number names deal 0 rather than no deal, and because that deal is free, a
    // record read as zeros pays nothing.
    storeRecord("3*0*0");
    EXPECT_TRUE(game::payDealsChainPurchase().empty()) << "deal 0 is free: a report pays nothing";
}

}  // namespace
