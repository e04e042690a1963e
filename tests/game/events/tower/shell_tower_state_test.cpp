// Shell tower rules: tickets, start price, ghost placement, a found shell's stored step, treats, collect.
#include "game/events/tower/shell_tower_state.h"

#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"

namespace {

// The tests call the tower's rules without a screen and check both the return values and what
// lands in the store. A climb runs from floor -1, meaning none, through a paid start to floor 0,
// then one floor per found shell up to 29. Collecting or giving up ends it and clears the finds.
// Most cases write the stored keys directly to jump to the floor, ticket count or treat they need.
class ShellTowerTest : public progress_test::StateTest {
protected:
    // Coins can only be added, so the difference is added, negative when the balance has to drop.
    void setCoins(int n) { game::addCoins(n - game::getCoins()); }
};

TEST_F(ShellTowerTest, AbsentKeysGiveAFreeFirstClimb) {
    EXPECT_EQ(game::shellTicketCount(), 10);
    EXPECT_EQ(game::shellFloor(), -1);
    setCoins(0);
    ASSERT_TRUE(game::startShellClimb());
    EXPECT_EQ(game::shellFloor(), 0);
    EXPECT_EQ(game::shellTicketCount(), 0);

    game::storeInt("shell_ticket", 25);
    EXPECT_EQ(game::shellTicketCount(), 10) << "capped on reading";
    // Adding starts from the capped reading, so 25 becomes 10 + 1 = 11 and not 26. The stored
    // number itself may exceed 10.
    game::addShellTickets(1);
    EXPECT_EQ(game::getStoredInt("shell_ticket"), 11);
    game::storeInt("shell_floor", 40);
    EXPECT_EQ(game::shellFloor(), 29);
}

TEST_F(ShellTowerTest, ShortTicketsPayCoinsOrAskTheStore) {
    progress_test::PostRecorder posts({"show_coins_store"});
    game::storeInt("shell_ticket", 7);
    // Three tickets are missing and each costs 2000, so the start needs 6000. One coin less
    // changes nothing but asks for the coin store, and no tickets at all cost 20000.
    setCoins(5999);
    EXPECT_FALSE(game::startShellClimb());
    EXPECT_EQ(game::shellFloor(), -1);
    EXPECT_EQ(posts.posts.size(), 1u);
    setCoins(6000);
    EXPECT_TRUE(game::startShellClimb());
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(game::shellStartPrice(0), 20000);

    const struct {
        int idx, price;
    } treats[] = {{0, 0}, {1, 15000}, {2, 15000}, {3, 35000}, {12, 35000}};
    for (const auto& t : treats) EXPECT_EQ(game::shellTreatPrice(t.idx), t.price) << t.idx;
    // The price stays at 35000 from index 3 on. A refused purchase leaves the index alone, which
    // is why it ends at 13 after two attempts.
    game::storeInt("treat_idx", 12);
    setCoins(34999);
    EXPECT_FALSE(game::buyShellTreat());
    setCoins(35000);
    EXPECT_TRUE(game::buyShellTreat());
    EXPECT_EQ(game::getCoins(), 0);
    EXPECT_EQ(game::getStoredInt("treat_idx"), 13);
}

TEST_F(ShellTowerTest, GhostPlacement) {
    // Floor 3, no ghost met yet: never under the tapped shell, whatever the clock and draw.
    for (int clockGhost = 0; clockGhost < 4; ++clockGhost)
        for (int r = 0; r < 3; ++r)
            EXPECT_NE(game::shellGhostPlace(clockGhost, 3, -1, clockGhost, game::shellGhostThreshold(r, 3)), clockGhost);
    // Floor 27, last ghost on 25, rand % 3 = 0: T = 2, the ghost is forced under the tap.
    EXPECT_EQ(game::shellGhostThreshold(0, 27), 2);
    // The gap since the last ghost is 27 - 25 = 2 and reaches the threshold of 2. The answer is
    // the first argument, not the fourth.
    EXPECT_EQ(game::shellGhostPlace(1, 27, 25, 3, 2), 1);
    EXPECT_EQ(game::shellGhostThreshold(2, 0), 7);
}

TEST_F(ShellTowerTest, AFoundShellStoresItsCountAndFloorTogether) {
    ASSERT_TRUE(game::startShellClimb());
    int found = 0;
    // A ghost leaves the floor unchanged, so the number of taps to the top is not fixed; the limit
    // of 40 keeps the loop finite.
    for (int tap = 0; tap < 40 && game::shellFloor() < 29; ++tap) {
        const int floor = game::shellFloor();
        const auto d = game::openShell(tap % 4);
        const int w = d.contents[static_cast<std::size_t>(tap % 4)];
        ASSERT_EQ(d.contents[static_cast<std::size_t>(d.ghostShell)], game::kShellGhost);
        if (w == game::kShellGhost) {
            EXPECT_EQ(game::shellFloor(), floor);
            EXPECT_EQ(game::ghostFloor(), floor);
            continue;
        }
        ++found;
        EXPECT_EQ(game::shellFloor(), floor + 1);
        // What a relaunch reads: the stored text already holds the find.
        const auto stored = game::parseShellRewards(game::getStoredString("shell_rewards"));
        int total = 0;
        for (int c : stored) total += c;
        // Count and floor must be stored by the same call, or a restart in between would lose a
        // find or repeat a floor.
        EXPECT_EQ(total, found);
    }
    EXPECT_GT(found, 0);
}

TEST_F(ShellTowerTest, CollectAtTheTopAndGiveUp) {
    game::storeInt("shell_floor", 29);
    game::storeString("shell_rewards", "0*0*0*0*0*0*0*0*0*0*0*0*0");
    setCoins(0);
    // The reward counts are all zero, so the 101500 come from reaching floor 29 alone.
    EXPECT_EQ(game::collectShellRewards(), 101500);
    EXPECT_EQ(game::getCoins(), 101500);
    EXPECT_EQ(game::shellFloor(), -1);

    game::storeInt("shell_floor", 5);
    game::storeString("shell_rewards", "2*1*0*0*0*0*0*3*0*0*0*0*0");
    setCoins(0);
    const int boosters = game::getItemCount(0);
    // Two finds of kind 0 and one of kind 1 make 3000 coins. Floor 5 adds nothing, and the three
    // of kind 7 arrive as items.
    EXPECT_EQ(game::collectShellRewards(), 3000);
    EXPECT_EQ(game::getItemCount(0), boosters + 3) << "kind 7 pays item 0";
    EXPECT_EQ(game::getStoredString("shell_rewards"), "0*0*0*0*0*0*0*0*0*0*0*0*0");

    game::storeInt("shell_floor", 8);
    game::storeString("shell_rewards", "4*0*0*0*0*0*0*0*0*0*0*0*0");
    game::giveUpShellClimb();
    EXPECT_EQ(game::collectShellRewards(), 0) << "everything found was lost";

    // The first text has twelve numbers instead of thirteen, the second has thirteen fields with
    // the last three empty. Either way the whole text counts as zeros, and no readable part is
    // kept.
    const char* bad[] = {"1*2*3*4*5*6*7*8*9*1*1*1", "1*1*1*1*1*1*1*1*1*1***"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        for (int c : game::parseShellRewards(text)) EXPECT_EQ(c, 0);
    }
}

}  // namespace
