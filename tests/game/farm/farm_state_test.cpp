// Farm record: stored-text loading, first entry, experience and levels, production settling, orders.
#include "game/farm/farm_state.h"

#include <algorithm>
#include <optional>
#include <set>

#include "../progress/progress_test_util.h"
#include "game/app/packed_record.h"

namespace {

// Exercises the farm record, a flat list of integers kept as packed text under "farm_config". The
// helpers write text and reload it, read the stored list back, or set and read one factory's queue
// and storage, where -1 marks an empty slot. Time-based tests record a start time, move the fake
// clock and then let checkFarmOnStart settle the production. FarmFactoryActionsTest reuses all
// this on a farm that is already set up and has factory 0 opened.
class FarmStateTest : public progress_test::StateTest {
protected:
    void TearDown() override {
        // Puts the original handler back before the base class tears down. A test's handler may
        // capture its locals by reference, so it must not outlive the test.
        if (saved_) game::setFarmLevelUpHandler(*saved_);
        StateTest::TearDown();
    }
    // Replaces the level-up popup for this test.
    void onLevelUp(std::function<void()> fn) {
        auto previous = game::setFarmLevelUpHandler(std::move(fn));
        // Keeps just the first handler replaced. On a second call the previous one is the test's
        // own, and saving that would restore the wrong handler.
        if (!saved_) saved_ = std::move(previous);
    }
    // Empty means that no handler was replaced, which differs from a replaced handler that was
    // itself an empty function.
    std::optional<std::function<void()>> saved_;
    // Stores the text, drops the in-memory list and loads it again.
    void storeText(const std::string& text) {
        store().setString("farm_config", text);
        game::loadFarmConfig();
    }
    // Parses the store's text instead of the list in memory, so a match proves that the change was
    // saved.
    std::vector<std::int32_t> stored() { return game::PackedRecord::parse(store().getString("farm_config")); }
    void setQueue(int f, std::vector<int> q) {
        // Writes all the slots, filling those past the end of q with -1, so nothing is left from
        // an earlier call: {3, 4} becomes 3, 4, -1, -1, -1. The factory's queue capacity is not
        // consulted.
        for (int i = 0; i < game::kFarmQueueSlots; ++i) {
            game::setFarmFactoryProduct(f, i, i < static_cast<int>(q.size()) ? q[i] : -1);
        }
    }
    std::vector<int> queue(int f) {
        std::vector<int> q;
        for (int i = 0; i < game::kFarmQueueSlots; ++i) q.push_back(game::farmFactoryProductAt(f, i));
        return q;
    }
    std::vector<int> storage(int f) {
        std::vector<int> s;
        for (int i = 0; i < game::kFarmStorageSlots; ++i) s.push_back(game::farmFactoryStorageSlot(f, i));
        return s;
    }
};

TEST_F(FarmStateTest, LoadsDamagedOrShortStoredText) {
    // Values are separated by '*' and fill the list from the front: level, experience, cash.
    // Numbers too large for 32 bits stop at the type's limits instead of wrapping, and values the
    // text does not reach read 0.
    const struct {
        std::string text;
        int level, exp, cash;
        std::size_t length;
    } cases[] = {
        {"", 0, 0, 0, 248},
        {"5", 0, 0, 0, 248},            // one piece: no values at all
        {"5*7", 5, 7, 0, 248},
        {"x*-3*12abc", 0, -3, 12, 248},  // not a number reads 0; leading digits are kept
        {"1*99999999999*-99999999999", 1, INT32_MAX, INT32_MIN, 248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeText(c.text);
        EXPECT_EQ(game::farmLevel(), c.level);
        EXPECT_EQ(game::farmExp(), c.exp);
        EXPECT_EQ(game::farmCash(), c.cash);
        // None of these texts reaches index 247, so it must read 0 and not be out of bounds.
        EXPECT_EQ(game::farmConfigValue(247), 0);
    }
    // Text with more values than the farm uses must survive a load and save untrimmed, so the last
    // one, 259 at index 259, is still there.
    std::string longer;
    for (int i = 0; i < 260; ++i) longer += (i ? "*" : "") + std::to_string(i);
    storeText(longer);
    game::saveFarmConfig();
    EXPECT_EQ(stored().size(), 260u);
    EXPECT_EQ(stored()[259], 259);
}

TEST_F(FarmStateTest, FirstEntrySetsUpOnceAndIsStored) {
    progress_test::PostRecorder posts({"farm_cash_change"});
    game::initFarmData();
    EXPECT_EQ(game::farmCash(), 100);
    for (int p = 0; p < game::kFarmProductCount; ++p) {
        // Products belong to factories in threes, so factory 0 makes 0 to 2 and factory 1 makes 3
        // to 5. The first of each three starts unlocked.
        EXPECT_EQ(game::isFarmProductUnlocked(p), p % 3 == 0) << p;
    }
    for (int f = 0; f < game::kFarmFactoryCount; ++f) {
        EXPECT_EQ(queue(f), std::vector<int>(5, -1));
        EXPECT_EQ(storage(f), std::vector<int>(6, -1));
        EXPECT_FALSE(game::farmFactoryLinked(f));
        EXPECT_EQ(game::farmFactoryStartTime(f), 0);
    }
    for (int o = 0; o < 3; ++o) {
        auto row = game::farmOrder(o);
        const auto& want = game::farmStartOrder(o);
        // The stored row may be longer than the start order, so just its leading values are
        // compared.
        EXPECT_EQ(std::vector<std::int32_t>(row.begin(), row.begin() + want.size()), want);
        EXPECT_EQ(game::farmOrderNpc(o), o);
    }
    // Reads as one product line, 2 of product 0, then two reward pairs: 67 with 16 experience and
    // 11 with 3000 coins.
    EXPECT_EQ(game::farmStartOrder(1), (std::vector<std::int32_t>{1, 0, 2, 2, 67, 16, 11, 3000}));
    // It reached the store, not only the memory.
    game::loadFarmConfig();
    EXPECT_EQ(game::farmCash(), 100);
    game::initFarmData();
    EXPECT_EQ(game::farmCash(), 100);
    // The second initFarmData neither adds another 100 nor posts again, so one post is the total
    // for both calls.
    EXPECT_EQ(posts.posts.size(), 1u);
}

TEST_F(FarmStateTest, ExperienceRaisesAtMostOneLevelPastTheNeed) {
    int popups = 0, levelSeen = -1;
    onLevelUp([&] {
        ++popups;
        levelSeen = game::farmLevel();
        EXPECT_TRUE(game::isFarmLevelUp());
    });
    progress_test::PostRecorder posts({"farm_exp_change"});
    // Reaching the need is not enough, it has to be passed: 20 of 20 stays at level 0, and one
    // more point gives level 1 with 21 - 20 = 1 left over.
    game::addFarmExp(20);  // equal to the need of level 0
    EXPECT_EQ(game::farmLevel(), 0);
    EXPECT_EQ(popups, 0);
    game::addFarmExp(1);
    EXPECT_EQ(game::farmLevel(), 1);
    EXPECT_EQ(game::farmExp(), 1);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(levelSeen, 0);  // the popup is built before the level rises
    EXPECT_EQ(posts.posts.size(), 2u);

    // Starts again from an empty record. 3 + 10000 points pay the 20 of level 0 and leave 9983,
    // which stays as experience because one call raises a single level however much remains.
    freshState();
    game::addFarmExp(3);
    game::addFarmExp(10000);
    EXPECT_EQ(game::farmLevel(), 1);
    EXPECT_EQ(game::farmExp(), 10000 + 3 - 20);
    EXPECT_EQ(stored()[0], 1);
    EXPECT_EQ(stored()[1], 9983);
}

TEST_F(FarmStateTest, BalanceLookupsPastTheirTables) {
    // Mixes indexes inside the tables with ones before and past them. The barn capacities shown
    // follow 15 + 5 * level, so 18 gives 105 and 21 gives 120, with no break where the table ends.
    // Other lookups fall back to a fixed value instead: products 20 and 24 both cost 300, and barn
    // costs at 25 and -1 are both 1150. Extending past queue slot 4 or factory 7 costs 0.
    const struct {
        const char* what;
        int got, want;
    } cases[] = {
        {"produce 0", game::farmProduceSeconds(0), 600},
        {"produce 23", game::farmProduceSeconds(23), 4200},
        {"produce -1", game::farmProduceSeconds(-1), 150},
        {"cost 20", game::farmProduceCost(20), 300},
        {"cost 24", game::farmProduceCost(24), 300},
        {"exp 0", game::farmUpgradeExp(0), 20},
        {"exp 18", game::farmUpgradeExp(18), 5000},
        {"exp 19", game::farmUpgradeExp(19), 4000},
        {"exp 22", game::farmUpgradeExp(22), 5500},
        {"barn 0", game::farmBarnCapacity(0), 15},
        {"barn 19", game::farmBarnCapacity(19), 110},
        {"barn 18", game::farmBarnCapacity(18), 105},
        {"barn 20 (an upgrade past the table grows on)", game::farmBarnCapacity(20), 115},
        {"barn 21", game::farmBarnCapacity(21), 120},
        {"barn cost 0", game::farmBarnUpgradeCost(0), 1000},
        {"barn cost 1", game::farmBarnUpgradeCost(1), 240},
        {"barn cost 5", game::farmBarnUpgradeCost(5), 400},
        {"barn cost 19", game::farmBarnUpgradeCost(19), 1100},
        {"barn cost 25", game::farmBarnUpgradeCost(25), 1150},
        {"barn cost -1", game::farmBarnUpgradeCost(-1), 1150},
        {"extend 3,4", game::farmFactoryExtendCost(3, 4), 1500},
        {"extend 3,5", game::farmFactoryExtendCost(3, 5), 0},
        {"extend 7,2", game::farmFactoryExtendCost(7, 2), 600},
        {"extend 8,2", game::farmFactoryExtendCost(8, 2), 0},
        {"reward 16 product", game::farmLevelReward(16)[2], -1},
        {"reward 40 coins", game::farmLevelReward(40)[0], 2500},
        {"reward 3 product", game::farmLevelReward(3)[2], 5},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Product 24 and factory -1 are outside their ranges and give an empty path, not a
    // neighbouring entry.
    EXPECT_EQ(game::farmProductPicture(24), "");
    EXPECT_EQ(game::farmProductPicture(23), "single/er/chai_hyperlink.png");
    EXPECT_EQ(game::farmNpcPicture(15), "single/rate/sell_receive.png");
    EXPECT_EQ(game::farmNpcPicture(14), "single/rate/sell_chant.png");
    EXPECT_EQ(game::farmFactoryPicture(2, true), "single/rim/chai_february.png");
    EXPECT_EQ(game::farmFactoryPicture(-1, false), "");
}

TEST_F(FarmStateTest, QueueCapacityAndCompaction) {
    game::initFarmData();
    EXPECT_EQ(game::farmQueueCapacity(0), 2);  // a stored 0 is raised to 2 and saved
    // Value 17 holds factory 0's queue capacity. Asking for the capacity has written the raised
    // value through to the store.
    EXPECT_EQ(stored()[17], 2);
    // Nine is cut to five, the number of queue slots.
    game::setFarmQueueCapacity(0, 9);
    EXPECT_EQ(game::farmQueueCapacity(0), 5);

    // Products move up over empty slots in their old order, but just within the capacity. With
    // capacity 3 the 5 in slot 2 moves to slot 1. With capacity 2 that slot lies outside, so {3,
    // -1, 5} stays as it is.
    const struct {
        int capacity;
        std::vector<int> before, after;
    } cases[] = {
        {3, {3, -1, 5}, {3, 5, -1, -1, -1}},
        {2, {3, -1, 5}, {3, -1, 5, -1, -1}},
        {5, {-1, -1, 4, -1, 2}, {4, 2, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        game::setFarmQueueCapacity(1, c.capacity);
        setQueue(1, c.before);
        game::advanceFarmFactory(1);
        EXPECT_EQ(queue(1), c.after);
    }
    game::setFarmQueueCapacity(1, 2);
    setQueue(1, {3, 4, -1});
    EXPECT_EQ(game::farmFreeQueueSlot(1), -1);  // slot 2 is past the capacity
    setQueue(1, {-1, 4});
    EXPECT_EQ(game::farmFreeQueueSlot(1), 0);
}

TEST_F(FarmStateTest, SettlingFinishesProductsOneAfterAnother) {
    game::initFarmData();
    // Settling skips a factory that is not opened, so this has to come before the check.
    game::setFarmFactoryOpened(0);
    game::setFarmQueueCapacity(0, 3);
    setQueue(0, {0, 1, 2});  // 600 s, 1200 s, 1800 s
    const auto start = static_cast<std::int32_t>(now());
    game::startFarmFactory(0, start);
    // One second short of two products: the first needs 600 s, and the second then has 1199 of its
    // 1200 s.
    advanceClock(600 + 1199);
    game::checkFarmOnStart();
    EXPECT_EQ(storage(0), (std::vector<int>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(queue(0), (std::vector<int>{1, 2, -1, -1, -1}));
    // The next product starts when the previous one ended, not when the check ran. Using the
    // current time here would lose the 1199 s already worked.
    EXPECT_EQ(game::farmFactoryStartTime(0), start + 600);
    EXPECT_TRUE(game::farmFactoryBusy(0));
    // The missing second completes product 1, and the further 1800 s complete product 2, so a
    // single check has to settle both.
    advanceClock(1 + 1800);
    game::checkFarmOnStart();
    EXPECT_EQ(storage(0), (std::vector<int>{0, 1, 2, -1, -1, -1}));
    EXPECT_EQ(queue(0), std::vector<int>(5, -1));
    EXPECT_EQ(game::farmStoredCount(0), 3);
    EXPECT_FALSE(game::farmFactoryBusy(0));
}

TEST_F(FarmStateTest, SettlingSkipsUnstartedClosedAndFullFactories) {
    game::initFarmData();
    // Each factory gets its own first product twice: 0 for factory 0 and 3 for factory 1. Factory
    // 0 is deliberately not started.
    for (int f : {0, 1}) {
        game::setFarmFactoryOpened(f);
        setQueue(f, {3 * f, 3 * f});
    }
    setQueue(2, {6});
    game::startFarmFactory(2, 100);  // factory 2 is not opened
    game::startFarmFactory(1, 100);
    // Fills all six storage slots, so the finished product has nowhere to go and must wait at the
    // head of the queue.
    for (int i = 0; i < 6; ++i) game::setFarmFactoryTop(1, i, 4);
    advanceClock(100000);
    game::checkFarmOnStart();
    // A start time of 0 means idle. Read as a real time it would lie far in the past and finish
    // the product at once.
    EXPECT_EQ(queue(0)[0], 0);  // start time 0
    EXPECT_EQ(queue(1)[0], 3);  // storage full
    EXPECT_EQ(game::farmFactoryStartTime(1), 100);
    EXPECT_TRUE(game::isFarmStorageFull(1));
    EXPECT_EQ(queue(2)[0], 6);
    EXPECT_TRUE(game::isFarmStorageEmpty(2));
}

TEST_F(FarmStateTest, ProductsBarnAndOrdersStayInTheirSlots) {
    // The result tells whether the product was unlocked before the call: false the first time,
    // true the second.
    EXPECT_FALSE(game::unlockFarmProduct(5));
    EXPECT_TRUE(game::unlockFarmProduct(5));
    game::addFarmBarnItem(0, 4);
    game::addFarmBarnItem(23, 3);
    game::setFarmConfigValue(game::kFarmBarnBase + 5, -9);  // damaged: not counted
    // 4 + 3 = 7. The negative count is left out of the sum and does not lower it.
    EXPECT_EQ(game::farmBarnTotal(), 7);

    // The three writes below use a product, a factory and a storage slot one past their last valid
    // index. The record is one flat list, so an unchecked index would overwrite a neighbouring
    // block.
    allowLog("out of range");
    game::addFarmBarnItem(24, 5);  // would be slot 173 and the next block
    game::setFarmFactoryProduct(8, 0, 3);
    game::setFarmFactoryTop(0, 6, 3);
    EXPECT_EQ(game::farmConfigValue(173), 0);
    EXPECT_EQ(game::farmBarnItemCount(0), 4);  // factory 8's queue would lie on it
    // Value 17 is factory 0's queue capacity, so a write one past the last storage slot must not
    // reach it.
    EXPECT_EQ(game::farmConfigValue(17), 0);
    EXPECT_EQ(game::farmFactoryProductAt(-1, 0), -1);

    std::vector<std::int32_t> longRow(20, 7);
    game::saveFarmOrder(1, longRow);
    // An order has room for 15 values. The other five of the long row are dropped and must not run
    // into order 2, which still begins with 0.
    EXPECT_EQ(game::farmOrder(1), std::vector<std::int32_t>(15, 7));
    EXPECT_EQ(game::farmOrder(2)[0], 0);
    EXPECT_TRUE(game::farmOrder(3).empty());
    game::setFarmOrderNpc(2, 40);
    EXPECT_EQ(game::farmOrderNpc(2), 0);
}

// An order row: [n, n pairs, m, m pairs]; the reward pairs are exp and coins, then the extra one.
void expectWellFormedOrder(const std::vector<std::int32_t>& row) {
    // The smallest row has one product line and two reward pairs, 2 + 2 + 4 = 8 values. With n at
    // most 3 the reward count sits at index 7 or lower, so these checks make the next reads valid.
    // A failed ASSERT leaves just this helper, and the caller goes on.
    ASSERT_GE(row.size(), 8u);
    const int n = row[0];
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(2 + 2 * n + 2 * row[2 * n + 1]));
    // The largest row, three lines and three rewards, has 2 + 6 + 6 = 14 values and so fits the 15
    // that an order can store.
    EXPECT_LE(row.size(), 15u);
    // Summed in 64 bits so that the products of value and count cannot overflow.
    long long exp = 0, coins = 0;
    for (int i = 0; i < n; ++i) {
        const int p = row[1 + 2 * i], count = row[2 + 2 * i];
        EXPECT_GE(count, 1);
        exp += static_cast<long long>(game::farmOrderUnitValue(p).exp) * count;
        coins += static_cast<long long>(game::farmOrderUnitValue(p).coins) * count;
        // A product may appear on one line only.
        for (int j = 0; j < i; ++j) EXPECT_NE(row[1 + 2 * j], p);
    }
    const int m = row[2 * n + 1];
    EXPECT_EQ(row[2 * n + 2], 67);
    EXPECT_EQ(row[2 * n + 3], exp);
    EXPECT_EQ(row[2 * n + 4], 11);
    if (m == 2) {
        EXPECT_EQ(row[2 * n + 5], coins);
    } else {
        ASSERT_EQ(m, 3);
        // The row does not hold the booster's price, so the table is searched for an entry with
        // the same kind and count whose price explains the missing coins. With 1000 coins, a
        // booster priced 300 leaves 700 in the row. One priced 500 is not allowed, because the
        // price must be below half.
        bool found = false;
        for (int b = 0; b < game::kFarmBoosterPriceCount; ++b) {
            const auto price = game::farmBoosterPrice(b);
            if (price.kind == row[2 * n + 6] && price.count == row[2 * n + 7] &&
                row[2 * n + 5] == coins - price.price && price.price < coins / 2) {
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(FarmStateTest, OrdersAskForOpenedFactoriesProducts) {
    game::initFarmData();
    game::setFarmFactoryOpened(0);
    game::setFarmFactoryOpened(2);
    for (int second = 0; second < 120; ++second) {
        // Moves the clock between orders, whereas OrdersOfOneSecondStillVary keeps it still.
        advanceClock(1);
        const auto row = game::makeFarmOrder();
        SCOPED_TRACE(second);
        expectWellFormedOrder(row);
        for (int i = 0; i < row[0]; ++i) {
            // Unlocked 0 and 6, or the next ones 1 and 7.
            const int p = row[1 + 2 * i];
            EXPECT_TRUE(p == 0 || p == 1 || p == 6 || p == 7) << p;
            EXPECT_EQ(row[2 + 2 * i], 1);  // level 0: one pass reaches the target
        }
    }
    // A high level wants more units.
    game::setFarmConfigValue(game::kFarmLevel, 18);
    for (int second = 0; second < 40; ++second) {
        advanceClock(1);
        expectWellFormedOrder(game::makeFarmOrder());
    }
}

TEST_F(FarmStateTest, OrdersOfOneSecondStillVary) {
    game::initFarmData();
    // Four opened factories offer enough different products for orders of two and three lines.
    for (int f : {0, 1, 2, 3}) game::setFarmFactoryOpened(f);
    int lines[4] = {0, 0, 0, 0};
    std::set<std::vector<std::int32_t>> distinct;
    for (int i = 0; i < 300; ++i) {
        const auto row = game::makeFarmOrder();
        expectWellFormedOrder(row);
        // The clamp keeps the index inside lines even for a bad count, since a failed ASSERT in
        // the helper does not stop this loop.
        ++lines[std::clamp(row[0], 0, 3)];
        distinct.insert(row);
    }
    // A reseed from the clock made every order of one second the same single line.
    EXPECT_GT(lines[2], 0);
    EXPECT_GT(lines[3], 0);
    EXPECT_GT(distinct.size(), 50u);
}

TEST_F(FarmStateTest, PickWithNoFactoryOpenedGivesProductZero) {
    game::initFarmData();
    // With nothing to choose from, the pick falls back to product 0, even though factory 0 is
    // closed too.
    EXPECT_EQ(game::pickFarmOrderProduct(), 0);
    game::setFarmFactoryOpened(1);
    for (int p : {3, 4, 5}) game::unlockFarmProduct(p);
    for (int second = 0; second < 30; ++second) {
        advanceClock(1);
        const int p = game::pickFarmOrderProduct();
        EXPECT_TRUE(p >= 3 && p <= 5) << p;  // all three unlocked: no next product
    }
}

}  // namespace

namespace {

// Starts each test from a first-entry farm: 100 cash, factory 0 opened with room for two queued
// products, and its queue and storage empty.
class FarmFactoryActionsTest : public FarmStateTest {
protected:
    void SetUp() override {
        FarmStateTest::SetUp();
        game::initFarmData();
        game::setFarmFactoryOpened(0);
    }
};

TEST_F(FarmFactoryActionsTest, FinishNowPriceStaysBetweenOneAndTheCost) {
    setQueue(0, {2});  // 1800 s, cost 30
    const struct {
        int ago, price;
    } cases[] = {{0, 30}, {900, 15}, {1799, 1}, {5000, 1}, {-600, 30}};
    // The price is the cost scaled by the time left and kept between 1 and the cost. At 900 of
    // 1800 s it is 30 * 900 / 1800 = 15. With one second left, or when overdue, it is 1, and a
    // start in the future still costs no more than 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        game::startFarmFactory(0, static_cast<std::int32_t>(now() - c.ago));
        EXPECT_EQ(game::farmFinishNowPrice(0), c.price);
    }
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 900));
    // Slot 2 must be inside the capacity, or the product 0 there would not move up to the head
    // afterwards.
    game::setFarmQueueCapacity(0, 3);
    setQueue(0, {2, -1, 0});
    EXPECT_EQ(game::farmFinishNow(0), game::FarmAction::Done);
    // Half the time was left, so 15 of the 100 cash is spent. The next product then starts from
    // the current time.
    EXPECT_EQ(game::farmCash(), 85);
    EXPECT_EQ(storage(0)[0], 2);
    EXPECT_EQ(queue(0), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(game::farmFactoryStartTime(0), now());
    EXPECT_EQ(game::farmFinishNow(0), game::FarmAction::Done);
    EXPECT_EQ(game::farmFactoryStartTime(0), 0);  // idle
    EXPECT_EQ(game::farmFinishNow(0), game::FarmAction::Nothing);
    EXPECT_EQ(game::farmFinishNowPrice(0), 0);  // empty queue
}

TEST_F(FarmFactoryActionsTest, AnIdleHeadStartsWhenStorageGetsRoom) {
    setQueue(0, {0, 0});
    // Leaves exactly one free slot, so finishing the head fills the storage and the second product
    // cannot start.
    for (int i = 0; i < 5; ++i) game::setFarmFactoryTop(0, i, 0);
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 600));
    game::farmFinishFront(0);  // fills the last storage slot
    EXPECT_TRUE(game::isFarmStorageFull(0));
    EXPECT_EQ(game::farmFactoryStartTime(0), 0);
    advanceClock(3600);
    game::checkFarmOnStart();
    game::resumeIdleFarmFactory(0);  // no room: stays idle
    EXPECT_EQ(queue(0)[0], 0);
    EXPECT_EQ(game::farmFactoryStartTime(0), 0);

    // Collecting frees a slot and starts the waiting head now. The 3600 s it spent idle do not
    // count, so it still needs its full 600 s, which the checks at 599 and 600 s show.
    ASSERT_EQ(game::farmCollectStorage(0, 3), game::FarmAction::Done);
    EXPECT_EQ(game::farmFactoryStartTime(0), now());
    advanceClock(599);
    game::checkFarmOnStart();
    EXPECT_EQ(queue(0)[0], 0) << "finished at once from a start of 0";
    advanceClock(1);
    game::checkFarmOnStart();
    EXPECT_EQ(queue(0)[0], -1);
    EXPECT_TRUE(game::isFarmStorageFull(0));

    // A head queued into full storage waits idle too, whatever start was stored before.
    game::startFarmFactory(0, static_cast<std::int32_t>(now() - 9000));
    EXPECT_EQ(game::farmQueueProduct(0, 0), game::FarmAction::Done);
    EXPECT_EQ(game::farmFactoryStartTime(0), 0);
}

TEST_F(FarmFactoryActionsTest, FinishingWithFullStorageKeepsTheProduct) {
    setQueue(0, {1});
    for (int i = 0; i < 6; ++i) game::setFarmFactoryTop(0, i, 0);
    EXPECT_EQ(game::farmFinishNow(0), game::FarmAction::Nothing);
    game::farmFinishFront(0);
    EXPECT_EQ(queue(0)[0], 1);
    // The refused finish charges nothing, and the product stays in the queue.
    EXPECT_EQ(game::farmCash(), 100);
}

TEST_F(FarmFactoryActionsTest, BuyingQueueSlots) {
    game::addFarmCash(-51);  // 49 left
    EXPECT_EQ(game::farmBuyQueueSlot(0, 2), game::FarmAction::NoCash);
    EXPECT_EQ(game::farmQueueCapacity(0), 2);
    // Exactly the price of 50 is enough and leaves 0, where 49 was refused.
    game::addFarmCash(1);
    EXPECT_EQ(game::farmBuyQueueSlot(0, 2), game::FarmAction::Done);
    EXPECT_EQ(game::farmQueueCapacity(0), 3);
    EXPECT_EQ(game::farmCash(), 0);
    game::addFarmCash(1000);
    // Buying slot 4 sets the capacity to 4 + 1 = 5 in one step, although slot 3 was not bought
    // first.
    EXPECT_EQ(game::farmBuyQueueSlot(0, 4), game::FarmAction::Done);
    EXPECT_EQ(game::farmQueueCapacity(0), 5);
    EXPECT_EQ(game::farmBuyQueueSlot(0, 3), game::FarmAction::Nothing);  // would shrink the queue
    EXPECT_EQ(game::farmQueueCapacity(0), 5);
    // Slots are numbered 0 to 4, so there is no slot 5 to buy.
    EXPECT_EQ(game::farmBuyQueueSlot(0, 5), game::FarmAction::Nothing);
}

TEST_F(FarmFactoryActionsTest, QueueingAProduct) {
    EXPECT_EQ(game::farmQueueProduct(0, 1), game::FarmAction::Locked);
    EXPECT_EQ(game::farmQueueProduct(0, 3), game::FarmAction::Nothing);  // another factory's
    EXPECT_EQ(game::farmQueueProduct(0, 0), game::FarmAction::Done);
    // The first product goes into the head slot and starts the clock at once.
    EXPECT_EQ(game::farmFactoryStartTime(0), now());
    EXPECT_EQ(game::farmCash(), 90);
    advanceClock(5);
    EXPECT_EQ(game::farmQueueProduct(0, 0), game::FarmAction::Done);
    EXPECT_EQ(game::farmFactoryStartTime(0), now() - 5);  // slot 1 does not restart the clock
    EXPECT_EQ(game::farmQueueProduct(0, 0), game::FarmAction::QueueFull);
    game::setFarmQueueCapacity(0, 3);
    // Two products at 10 each left 80 cash, so taking 85 away leaves too little for a third. The
    // slot added above makes cash the reason for the refusal, not a full queue.
    game::addFarmCash(-85);
    EXPECT_EQ(game::farmQueueProduct(0, 0), game::FarmAction::NoCash);
    EXPECT_EQ(queue(0), (std::vector<int>{0, 0, -1, -1, -1}));
}

TEST_F(FarmFactoryActionsTest, CollectingStopsAtTheBarnCapacity) {
    game::addFarmBarnItem(4, 19);  // a new barn holds 20
    game::setFarmFactoryTop(0, 0, 2);
    game::setFarmFactoryTop(0, 1, 1);
    // Storage slot 2 is empty, so there is nothing to collect. The second argument is a slot and
    // not a product, as the next call shows by moving product 2 out of slot 0.
    EXPECT_EQ(game::farmCollectStorage(0, 2), game::FarmAction::Nothing);
    EXPECT_EQ(game::farmCollectStorage(0, 0), game::FarmAction::Done);
    EXPECT_EQ(game::farmBarnItemCount(2), 1);
    // The barn went from 19 to 20 and is full, so product 1 has to stay in its slot until the
    // higher barn level makes room.
    EXPECT_EQ(game::farmCollectStorage(0, 1), game::FarmAction::BarnFull);
    EXPECT_EQ(storage(0)[1], 1);
    game::setFarmConfigValue(game::kFarmBarnLevel, 1);
    EXPECT_EQ(game::farmCollectStorage(0, 1), game::FarmAction::Done);
    EXPECT_TRUE(game::isFarmStorageEmpty(0));
}

}  // namespace
