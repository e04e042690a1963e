// Item counts, unlimited twins, prices, amount texts and the routing of every kind by both grants.
#include "game/progress/items/item_inventory.h"

#include <set>

#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/events/openbox/open_box_state.h"
#include "game/events/santa/santa_state.h"
#include "game/events/bingo/bingo_state.h"
#include "game/farm/farm_state.h"
#include "game/home/decoration/home_event_state.h"
#include "game/level/level_file.h"
#include "game/level/level_flow.h"
#include "game/merge/items/merge_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/lives/lives_state.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/jackpot/jackpot_state.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/progress/progress_test_util.h"

namespace {

using progress_test::PostRecorder;


using Reader = long long (*)();

// Checks where each item kind is kept, how counts, timers and prices are read back, and how
// amounts are written. The tests work on the shared player store: a grant goes in by kind number,
// and the test compares the keys that changed and the value read by the feature owning that kind.
// One table of routes serves both grant functions, which accept different sets of kinds. State
// carries over between grants, so the table loops reset it for each row.
class ItemInventoryTest : public progress_test::StateTest {
protected:
    void loadCosts(const std::string& costs) {
        // Only boosterCost varies; the other fields are the least these tests give a level to
        // load.
        const std::string json = "{\"boosterCost\":" + costs + ",\"starScores\":[1,2,3],\"stock\":1,\"cards\":[{\"kind\":0,\"x\":0,\"y\":0,\"layer\":0}]}";
        std::vector<std::uint8_t> bytes(json.begin(), json.end());
        // The loader takes level bytes in ciphered form, so the plain JSON is put through the
        // cipher in place first.
        game::cipherLevelBytes(bytes.data(), bytes.size(), game::levelFileKey());
        ASSERT_TRUE(game::loadLevelFromBytes(1, bytes.data(), bytes.size()));
    }
    // Takes the grant as a function pointer so that addItemCount and grantItem can share it. It
    // returns keys that are new or hold another value; a key that was removed, or rewritten with
    // the same value, is not reported.
    std::set<std::string> changedKeysAfter(void (*grant)(int, int), int kind, int n) {
        const auto before = store().entries();
        grant(kind, n);
        const auto after = store().entries();
        std::set<std::string> changed;
        for (const auto& [k, v] : after) {
            bool same = false;
            for (const auto& [bk, bv] : before) same = same || (bk == k && bv == v);
            if (!same) changed.insert(k);
        }
        return changed;
    }
};

TEST_F(ItemInventoryTest, NewPlayerCounts) {
    const struct {
        int kind;
        int count;
    } cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {11, 5000}, {12, 3}, {14, 3},
                 {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 3}, {59, 3}, {80, 3}};
    store().clearAll();  // a new player's store holds nothing
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(game::getItemCount(c.kind), c.count);
    }
    // The starting counts are defaults given at read time. Storing them on a read would also break
    // the changed-key checks, which expect only the grant's own keys.
    EXPECT_TRUE(store().entries().empty()) << "reading writes nothing";
}

// One row per kind: the keys the grant may write and what must read afterwards.
struct RouteCase {
    int kind;
    std::set<std::string> keys;  // empty: the grant is ignored
    // A plain function pointer, so the table's lambdas cannot capture anything; it is null where
    // there is nothing to read.
    Reader read;
    // The value after the grant, starting amount included: kind 0 starts at 2 and reads 4, kind 11
    // goes from 5000 to 5002. Timers are granted in minutes and read in seconds, so 2 gives 120.
    long long expected;
};

// addItemCount(kind, 2) on a new player.
const RouteCase kAddRoutes[] = {
    {0, {"booster_count0"}, [] { return (long long)game::getItemCount(0); }, 4},
    {2, {"booster_count2"}, [] { return (long long)game::getItemCount(2); }, 5},
    {6, {"booster_count6"}, [] { return (long long)game::getItemCount(6); }, 5},
    {7, {"unlimitied_booster_end_time7"}, [] { return (long long)game::unlimitedItemTimeLeft(7); }, 120},
    {10, {"unlimitied_booster_end_time10"}, [] { return (long long)game::unlimitedItemTimeLeft(6); }, 120},
    {11, {"gold_count"}, [] { return (long long)game::getCoins(); }, 5002},
    {12, {"booster_count12"}, [] { return (long long)game::getItemCount(12); }, 5},
    {13, {"unlimitied_live_end_time", "livesNum"}, [] { return (long long)game::unlimitedLivesLeft(); }, 120},
    {14, {"monopoly_dice_count"}, [] { return (long long)game::monopolyDiceCount(); }, 5},
    {15, {"unlimitied_booster_end_time15"}, [] { return (long long)game::unlimitedItemTimeLeft(15); }, 120},
    {16, {"booster_count16"}, [] { return (long long)game::getItemCount(16); }, 5},
    {18, {"dice_count"}, [] { return (long long)game::diceDashDiceCount(); }, 5},
    {19, {}, nullptr, 0},
    {20, {"dropFreeCount"}, [] { return (long long)game::jackpotFreeDrops(); }, 2},
    {21, {"booster_count21"}, [] { return (long long)game::getItemCount(21); }, 5},
    {26, {"booster_count26"}, [] { return (long long)game::getItemCount(26); }, 2},
    {29, {"booster_count29"}, [] { return (long long)game::getItemCount(29); }, 2},
    {30, {"booster_count26", "booster_count27", "booster_count28", "booster_count29"},
     [] { return (long long)game::getItemCount(27); }, 2},
    {32, {"asiajourney_config"}, [] { return (long long)game::journeyDiceCount(); }, 2},
    {35, {"merge_add_items"}, [] { return (long long)game::pendingMergeItems().size(); }, 2},
    {41, {"merge_add_items"}, [] { return (long long)game::pendingMergeItems().size(); }, 2},
    {51, {"merge_add_items"}, [] { return (long long)game::pendingMergeItems().size(); }, 2},
    {46, {"merge_config"}, [] { return (long long)game::getMergeConfig(53); }, 2},  // waits for the board
    {48, {"merge_config"}, [] { return (long long)game::mergeRubyCount(); }, 2},
    {53, {"egg_smash_config"}, [] { return (long long)game::eggTickets(); }, 2},
    {56, {"panda_maze_config"}, [] { return (long long)game::pandaMazeValue(game::kMazeTickets); }, 2},
    {57, {"panda_maze_config"}, [] { return (long long)game::pandaMazeValue(game::kMazeLives); }, 2},
    {58, {"panda_maze_config"}, [] { return (long long)game::pandaMazePumpkins(); }, 2},
    {60, {"panda_maze_config"}, [] { return (long long)game::pandaMazeValue(game::kMazeCandies); }, 2},
    {61, {"jolly_santa_config"}, [] { return (long long)game::santaTickets(); }, 2},
    {62, {"decorate_home_config"}, [] { return (long long)game::homeTickets(); }, 2},
    {63, {"panda_bingo_config"}, [] { return (long long)game::bingoTickets(); }, 2},
    {64, {"open_box_config"}, [] { return (long long)game::openBoxTickets(); }, 2},
    {65, {}, nullptr, 0},
    {66, {}, nullptr, 0},
    {67, {"farm_config"}, [] { return (long long)game::farmExp(); }, 2},
    {68, {"farm_config"}, [] { return (long long)game::farmCash(); }, 2},
    {75, {"booster_count75"}, [] { return (long long)game::getItemCount(75); }, 5},
    {-1, {}, nullptr, 0},
};

TEST_F(ItemInventoryTest, AddItemCountStoresOrRoutesEveryKind) {
    for (const auto& c : kAddRoutes) {
        SCOPED_TRACE(c.kind);
        // Without a reset, kinds that share a key, such as 35, 41 and 51 with merge_add_items,
        // would add up across rows.
        freshState();
        EXPECT_EQ(changedKeysAfter(game::addItemCount, c.kind, 2), c.keys);
        if (c.read) {
            EXPECT_EQ(c.read(), c.expected);
        }
    }
}

TEST_F(ItemInventoryTest, GrantItemTakesOnlyItsKinds) {
    // Kinds for which grantItem must act as addItemCount does. A kind listed here is tested only
    // if it also has a row in kAddRoutes; a row whose kind is not listed must change nothing.
    const std::set<int> granted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                52, 53, 56, 57, 58, 60, 61, 62, 63, 64, 65, 68};
    for (const auto& c : kAddRoutes) {
        // Kind 65 is the one where the two grants differ: addItemCount ignores it, while grantItem
        // adds box keys, as checked after the loop.
        if (c.kind == 65 || c.kind < 0) continue;
        SCOPED_TRACE(c.kind);
        freshState();
        const auto changed = changedKeysAfter(game::grantItem, c.kind, 2);
        if (granted.count(c.kind)) {
            EXPECT_EQ(changed, c.keys);
            if (c.read) {
            EXPECT_EQ(c.read(), c.expected);
        }
        } else {
            EXPECT_TRUE(changed.empty());
        }
    }
    freshState();
    EXPECT_EQ(changedKeysAfter(game::grantItem, 65, 3), std::set<std::string>{"open_box_config"});
    EXPECT_EQ(game::openBoxKeys(), 3);
}

TEST_F(ItemInventoryTest, CountsClampAtZeroAndPercentBundlePostsBothChests) {
    game::addItemCount(0, -5);
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that the clamped
    // count was written.
    EXPECT_EQ(store().getInt("booster_count0", -1), 0);
    game::addItemCount(11, -9000);
    EXPECT_EQ(game::getCoins(), 0);
    PostRecorder posts({"refresh_level_chest", "refresh_star_chest"});
    game::addItemCount(30, 5);
    // Kind 30 is a bundle: its amount goes to each of the kinds 26 to 29, and its own count stays
    // 0.
    for (int k = 26; k <= 29; ++k) EXPECT_EQ(game::getItemCount(k), 5);
    // Compares the whole list, so each chest must be refreshed exactly once for the bundle, level
    // chest first, not once per kind.
    EXPECT_EQ(posts.posts, (std::vector<std::string>{"refresh_level_chest", "refresh_star_chest"}));
    EXPECT_EQ(game::getItemCount(30), 0);
}

TEST_F(ItemInventoryTest, UnlimitedTimersExtendAndTwinsRead) {
    // The old end lies in the past, so the 10 minutes must count from now: now + 600, not now -
    // 100000 + 600.
    store().setInt64("unlimitied_booster_end_time7", now() - 100000);
    game::addItemCount(7, 10);
    EXPECT_EQ(store().getInt64("unlimitied_booster_end_time7"), now() + 600);
    // The timer is running this time, so the new 10 minutes are added to its end and give now +
    // 1200.
    game::addItemCount(7, 10);
    EXPECT_EQ(store().getInt64("unlimitied_booster_end_time7"), now() + 1200);
    // A booster reads the timer four kinds above its own: 3 reads 7, 4 reads 8 and 6 reads 10.
    EXPECT_TRUE(game::isItemUnlimited(3));
    EXPECT_EQ(game::unlimitedItemTimeLeft(3), 1200);
    EXPECT_FALSE(game::isItemUnlimited(4)) << "booster 4 reads timer 8";
    // Moves the clock exactly onto the end time, the border where the strict comparison decides.
    advanceClock(1200);
    EXPECT_FALSE(game::isItemUnlimited(3)) << "the end itself is no longer unlimited";
    EXPECT_EQ(game::unlimitedItemTimeLeft(3), 0);
}

TEST_F(ItemInventoryTest, UnlockLevelsAndPrices) {
    const struct {
        int kind, unlock, defaultPrice;
    } cases[] = {{2, 0, 0}, {3, 9, 2500}, {4, 12, 3000}, {5, 15, 4000}, {6, 18, 4000}, {7, 0, 0}};
    // Level 12 is booster 4's own unlock level, so it shows that the limit is inclusive: 3 and 4
    // are open, 5 and 6 are not.
    game::setPlayerLevel(12);
    loadCosts("[1,2,3]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(game::itemUnlockLevel(c.kind), c.unlock);
        // Kinds outside 3 to 6 have unlock level 0 and still report false, so the level comparison
        // alone would not be enough.
        EXPECT_EQ(game::isItemUnlockedAtLevel(c.kind), c.kind >= 3 && c.kind <= 6 && 12 >= c.unlock);
        EXPECT_EQ(game::boosterCoinPrice(c.kind), c.defaultPrice) << "three costs fall back to the defaults";
    }
    loadCosts("[100,200,300,400,500]");
    // With five costs the level's own prices apply, counted from kind 3: kind 3 takes the first,
    // 100, and kind 6 the fourth, 400.
    EXPECT_EQ(game::boosterCoinPrice(3), 100);
    EXPECT_EQ(game::boosterCoinPrice(6), 400);
}

TEST_F(ItemInventoryTest, AmountTexts) {
    // The format depends on the kind: thousands shortened, with a decimal comma in 1,5k, or
    // grouped in full; minutes; percent; or a plain X count. Kinds 24, 34 and 68 give an empty
    // text whatever the amount of 9 says.
    const struct {
        int kind, amount;
        const char* text;
    } cases[] = {{19, 1500, "+1,5k"}, {33, 5000, "+5K"}, {11, 25000, "25,000"}, {22, 1000000, "1,000,000"},
                 {7, 30, "30min"},    {13, 5, "5min"},   {15, 60, "60min"},     {27, 10, "10%"},
                 {30, 3, "3%"},       {0, 2, "X2"},      {64, 7, "X7"},         {24, 9, ""},
                 {34, 9, ""},         {68, 9, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(game::itemAmountText(c.kind, c.amount), c.text);
    }
}

}  // namespace
