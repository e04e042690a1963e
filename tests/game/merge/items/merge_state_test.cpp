// Merge record: loading, notifications of set and add, rubies, reset, item queue, ruby market, guide test.
#include "game/merge/items/merge_state.h"

#include "../../progress/progress_test_util.h"
#include "engine/platform/local_clock.h"
#include "game/app/packed_record.h"

namespace {

using progress_test::PostRecorder;

class MergeStateTest : public progress_test::StateTest {
protected:
    // Parses the saved text afresh, so a check through this sees what was written to the store and
    // not just what is held in memory.
    std::vector<std::int32_t> stored() { return game::PackedRecord::parse(store().getString("merge_config")); }
    // Replaces the saved text and loads it at once; the load makes the getters answer from the new
    // text.
    void storeText(const std::string& text) {
        store().setString("merge_config", text);
        game::loadMergeConfig();
    }
};

TEST_F(MergeStateTest, LoadsStoredText) {
    // Slots missing from the text read as 0, and saving pads the record to 125 numbers. Text with
    // a single number and no separator is not taken as a record, so "5" yields zeros. In "x*-3*9z"
    // the unreadable field becomes 0 and the trailing letter is dropped.
    const struct {
        std::string text;
        std::vector<int> head;
        std::size_t size;
    } cases[] = {
        {"5*7", {5, 7, 0}, 125},
        {"5", {0, 0}, 125},
        {"", {0}, 125},
        {"x*-3*9z", {0, -3, 9}, 125},
    };
    for (const auto& c : cases) {
        storeText(c.text);
        for (std::size_t i = 0; i < c.head.size(); ++i) {
            EXPECT_EQ(game::getMergeConfig(static_cast<int>(i)), c.head[i]) << c.text << " @" << i;
        }
        game::saveMergeConfig();
        EXPECT_EQ(stored().size(), c.size) << c.text;
    }
    // Builds 130 numbers, 1 to 130, so slot 129 holds 130. Saving must not cut the record back to
    // 125.
    std::string longText = "1";
    for (int i = 1; i < 130; ++i) longText += "*" + std::to_string(i + 1);
    storeText(longText);
    EXPECT_EQ(game::getMergeConfig(129), 130);  // longer records keep their values
    game::saveMergeConfig();
    EXPECT_EQ(stored().size(), 130u);
    // The text ends with the last digit of 130, so no separator follows the final number.
    EXPECT_EQ(store().getString("merge_config").back(), '0');
}

TEST_F(MergeStateTest, SetPostsOnlyOnChange) {
    PostRecorder rec({"daily_merge_reward_chest_times_change", "merge_chest_changed",
                      "daily_merge_reward_item_times_change"});
    // The flag is raised first so that the change to slot 60 below can be seen to clear it.
    game::setMergeChestRefreshDone(true);
    // Slot 60 is already 0, so this neither posts nor writes; the record key does not even come
    // into being.
    game::setMergeConfig(60, 0);
    EXPECT_TRUE(rec.posts.empty());
    EXPECT_FALSE(store().has("merge_config"));
    game::setMergeConfig(60, 3);
    EXPECT_EQ(rec.posts, (std::vector<std::string>{"daily_merge_reward_chest_times_change", "merge_chest_changed"}));
    EXPECT_FALSE(game::mergeChestRefreshDone());
    EXPECT_EQ(stored()[60], 3);
    // Repeating the value adds no post, which keeps the count at the two from the first change.
    game::setMergeConfig(60, 3);
    EXPECT_EQ(rec.posts.size(), 2u);
    game::setMergeConfig(58, 1);
    EXPECT_EQ(rec.posts.back(), "daily_merge_reward_item_times_change");
    // Slot 57 raises none of the watched notifications, yet its new value is still saved.
    game::setMergeConfig(57, 2);
    EXPECT_EQ(rec.posts.size(), 3u);
    EXPECT_EQ(stored()[57], 2);
}

TEST_F(MergeStateTest, AddPostsAfterChangeAndHasNoBound) {
    std::vector<int> seen;
    PostRecorder rec({"merge_plane_count_change", "merge_miss_boss_drop_count_change"});
    // A second observer under the same target reads slot 65 while the post is being delivered. The
    // recorder goes on noting posts too, so one registration does not replace the other.
    engine::Notifications::instance().observe(&rec, "merge_plane_count_change",
                                              [&](engine::Ref*) { seen.push_back(game::getMergeConfig(65)); });
    // Adding 4 and then -10 leaves -6: counts changed this way are not held at zero, unlike the
    // rubies below.
    game::addToMergeConfig(65, 4);
    game::addToMergeConfig(65, -10);
    EXPECT_EQ(seen, (std::vector<int>{4, -6}));  // observers read the new count
    EXPECT_EQ(game::getMergeConfig(65), -6);
    // These two slots together add one watched post, but both sums are saved.
    game::addToMergeConfig(119, 2);
    game::addToMergeConfig(64, 2);
    EXPECT_EQ(rec.posts, (std::vector<std::string>{"merge_plane_count_change", "merge_plane_count_change",
                                                   "merge_miss_boss_drop_count_change"}));
    EXPECT_EQ(stored()[119], 2);
    EXPECT_EQ(stored()[64], 2);
}

TEST_F(MergeStateTest, RubiesNeverBelowZero) {
    PostRecorder rec({"ruby_count_change"});
    game::addMergeRubies(30);
    // 30 - 1000 would be -970 and is held at 0. The post goes out for this call as well, and slot
    // 50 stores the held value.
    game::addMergeRubies(-1000);
    EXPECT_EQ(game::mergeRubyCount(), 0);
    EXPECT_EQ(rec.posts.size(), 2u);
    EXPECT_EQ(stored()[50], 0);
}

TEST_F(MergeStateTest, ResetKeepsOnlyTheCount) {
    game::setMergeConfig(3, 9);
    game::resetMergeConfig();
    // Gives the second reset something to wipe: the rubies sit in slot 50, inside the range
    // checked for zeros.
    game::addMergeRubies(5);
    game::resetMergeConfig();
    const auto v = stored();
    ASSERT_EQ(v.size(), 125u);
    for (int i = 0; i < 124; ++i) EXPECT_EQ(v[i], 0) << i;
    // Slot 124 counts the resets and survives them, hence 2 after two calls.
    EXPECT_EQ(v[124], 2);
    game::PackedRecord::unloadAll();  // a restart reads the store
    EXPECT_EQ(game::getMergeConfig(124), 2);
}

TEST_F(MergeStateTest, ItemQueue) {
    EXPECT_TRUE(game::pendingMergeItems().empty());
    game::queueMergeItemToAdd(3, 5);
    game::queueMergeItemToAdd(22, 1);
    // The queue is one flat text of kind and level pairs, appended in order, so 3/5 and 22/1
    // become four numbers.
    EXPECT_EQ(store().getString("merge_add_items"), "3*5*22*1");
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<game::MergeItemData>{{3, 5}, {22, 1}}));
    // A trailing number without a partner is ignored: 4/2 is kept and the lone 9 dropped.
    store().setString("merge_add_items", "4*2*9");
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<game::MergeItemData>{{4, 2}}));
    expectLog("merge_add_items: item");
    // The pairs are 30/1, 4/17, -1/2 and 29/16. The first three fall outside the allowed kinds or
    // levels and are skipped with a log line, without losing the valid pair behind them.
    store().setString("merge_add_items", "30*1*4*17*-1*2*29*16");
    EXPECT_EQ(game::pendingMergeItems(), (std::vector<game::MergeItemData>{{29, 16}}));
    game::clearPendingMergeItems();
    EXPECT_EQ(store().getString("merge_add_items", "x"), "");
    EXPECT_TRUE(game::pendingMergeItems().empty());
}

TEST_F(MergeStateTest, MarketOffersGeneratedOnFirstRead) {
    const struct {
        int buildIndex, maxKind;
    } rows[] = {{0, 8}, {1, 10}, {3, 14}};
    for (const auto& r : rows) {
        // Offers are stored once generated, so each row needs empty state or it would read those
        // of the row before.
        freshState();
        store().setInt("merge_build_index", r.buildIndex);
        const auto offers = game::rubyMarketOffers();
        ASSERT_EQ(offers.size(), 8u);
        // The first offer is the fixed free one: currency 0 and price 0.
        EXPECT_EQ(offers[0].kind, 26);
        EXPECT_EQ(offers[0].currency, 0);
        EXPECT_EQ(game::rubyOfferPrice(offers[0]), 0);
        // The fifth offer is also fixed in kind, stock and base price; only its percentage varies.
        EXPECT_EQ(offers[4].kind, 27);
        EXPECT_EQ(offers[4].stock, 2);
        EXPECT_EQ(offers[4].basePrice, 127);
        EXPECT_GE(offers[4].pricePercent, 30);
        EXPECT_LE(offers[4].pricePercent, 80);
        // The other six are random, so just their bounds are checked. The highest kind follows the
        // number of unlocked chains.
        for (int k : {1, 2, 3, 5, 6, 7}) {
            const auto& o = offers[k];
            EXPECT_GE(o.kind, 1);
            EXPECT_LE(o.kind, r.maxKind);
            EXPECT_GE(o.level, 3);
            EXPECT_LE(o.level, 6);
            EXPECT_GE(o.stock, 3);
            EXPECT_LE(o.stock, 5);
            EXPECT_EQ(o.pricePercent % 10, 0);
            const int coins[] = {8000, 14000, 25000, 45000}, rubies[] = {16, 32, 65, 120};
            // The base price depends on level and currency, with level 3 at index 0: a level 5
            // offer costs 25000 in currency 1 and 65 otherwise.
            EXPECT_EQ(o.basePrice, o.currency == 1 ? coins[o.level - 3] : rubies[o.level - 3]);
        }
        EXPECT_EQ(stored()[1], 26);
        // A second read keeps the offers.
        EXPECT_EQ(game::rubyMarketOffers()[3].basePrice, offers[3].basePrice);
    }
}

TEST_F(MergeStateTest, OfferPriceAndBuying) {
    // The fields are kind, level, stock, percent, currency and base price. 30 percent of 8000 is
    // 2400, a percent of 0 means the full price, and 65 * 70 / 100 = 45.5 is cut to 45.
    EXPECT_EQ(game::rubyOfferPrice({1, 3, 1, 30, 1, 8000}), 2400);
    EXPECT_EQ(game::rubyOfferPrice({1, 3, 1, 0, 1, 8000}), 8000);
    EXPECT_EQ(game::rubyOfferPrice({1, 3, 1, 70, 2, 65}), 45);  // truncated
    // The first read creates the offers, so there is something to mark as bought.
    game::rubyMarketOffers();
    game::markRubyMarketItemBought(26, 1);
    EXPECT_EQ(game::rubyMarketOffers()[0].stock, 0);
    game::markRubyMarketItemBought(26, 1);  // sold out stays 0
    EXPECT_EQ(game::rubyMarketOffers()[0].stock, 0);
    game::markRubyMarketItemBought(27, 1);
    // Offers take six slots each from slot 1, with stock third: 1 + 4 * 6 + 2 = 27 for the fifth
    // offer, down from 2 to 1.
    EXPECT_EQ(stored()[4 * 6 + 3], 1);
}

TEST_F(MergeStateTest, MarketCountdownRunsToTheNextSixHourBoundary) {
    // The refill is the next 6-hour boundary plus a minute, stored once and counted down.
    const struct {
        // At 7:20:10 the next boundary is 12:00:00, 16790 seconds off, plus 60 gives 16850. A time
        // exactly on a boundary counts towards the following one, so 6:00:00 has the full 21660
        // left.
        int hour, minute, second, left;
    } rows[] = {{0, 0, 0, 21660}, {5, 59, 59, 61}, {6, 0, 0, 21660}, {7, 20, 10, 16850}};
    for (const auto& r : rows) {
        freshState();
        engine::LocalClock::setFixed({2026, 3, 4, r.hour, r.minute, r.second, 62, 3});
        EXPECT_EQ(game::rubyMarketSecondsLeft(), r.left) << r.hour << ":" << r.minute << ":" << r.second;
        // Slot 0 holds the due moment itself, not the seconds left, so the countdown needs no
        // further writes.
        EXPECT_EQ(game::getMergeConfig(0), now() + r.left);
    }
    const auto due = game::getMergeConfig(0);
    // Asking for the countdown has also generated the offers; nothing here has read them directly.
    EXPECT_EQ(stored()[1], 26);
    game::setMergeConfig(1, 5);  // marks the offers so a regeneration would show
    advanceClock(30);
    EXPECT_EQ(game::rubyMarketSecondsLeft(), 16820);
    EXPECT_EQ(game::getMergeConfig(0), due);
    EXPECT_EQ(game::getMergeConfig(1), 5);
    // Goes one second past the due moment, which sets a new one and replaces the marked offer.
    advanceClock(16821);
    EXPECT_EQ(game::rubyMarketSecondsLeft(), 21599);  // 12:01:01 → 18:01:00
    EXPECT_EQ(game::getMergeConfig(1), 26);
}

TEST_F(MergeStateTest, StoredOfferOutsideTheTablesIsDropped) {
    game::rubyMarketOffers();
    // Slot 13 is the kind of offer 2, and 31 lies outside the kinds.
    game::setMergeConfig(1 + 6 * 2, 31);
    expectLog("ruby offer 2");
    const auto offers = game::rubyMarketOffers();
    // The bad offer is emptied but keeps its place, so the indexes of the others do not shift.
    EXPECT_EQ(offers[2].kind, 0);
    EXPECT_EQ(offers[2].stock, 0);
}

TEST_F(MergeStateTest, GuidePendingNeedsEveryCondition) {
    EXPECT_EQ(game::mergeSeason(), 0);
    auto setUp = [&](int done, int guide, int secondsLeft, int level) {
        // Must come first, since it would wipe the values set after it.
        freshState();
        game::setMergeConfig(123, done);
        store().setInt("merge_guide", guide);
        store().setInt("card_level", level);
        // The source is called after this helper has returned, so it has to capture the parameter
        // by value; a reference would dangle.
        game::setMergeEventSecondsLeftSource([secondsLeft] { return secondsLeft; });
    };
    // The first row meets every condition and each later row breaks exactly one: the done slot,
    // the guide step, the time left, or the level, where 32 passes and 31 does not.
    const struct {
        int done, guide, secondsLeft, level;
        bool pending;
    } rows[] = {{0, 2, 100, 32, true}, {1, 2, 100, 32, false}, {0, 1, 100, 32, false},
                {0, 2, 0, 32, false},  {0, 2, 100, 31, false}};
    for (const auto& r : rows) {
        setUp(r.done, r.guide, r.secondsLeft, r.level);
        EXPECT_EQ(game::isMergeGuidePending(), r.pending) << r.done << r.guide << r.secondsLeft << r.level;
    }
}

}  // namespace
