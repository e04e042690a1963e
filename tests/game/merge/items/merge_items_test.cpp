// Merge item records, picture names, kind tables, generator lookups and weighted picks.
#include "game/merge/items/merge_items.h"

#include "../../progress/progress_test_util.h"

namespace {

using game::MergeItemData;

class MergeItemsTest : public progress_test::StateTest {};

// Records order by kind first and by level only within one kind, so 2/9 sorts before 3/1 although
// its level is higher. An equal pair is not less than itself, which a strict ordering needs for
// sorting and sorted containers.
TEST_F(MergeItemsTest, RecordOrderingAndEquality) {
    EXPECT_TRUE(MergeItemData(3, 5) < MergeItemData(3, 6));
    EXPECT_TRUE(MergeItemData(2, 9) < MergeItemData(3, 1));
    EXPECT_FALSE(MergeItemData(3, 6) < MergeItemData(3, 5));
    EXPECT_FALSE(MergeItemData(3, 5) < MergeItemData(3, 5));
    EXPECT_EQ(MergeItemData(3, 5), MergeItemData(3, 5));
    EXPECT_NE(MergeItemData(3, 5), MergeItemData(5, 3));
    // A record built without arguments is 0/0. The weighted pick further down hands back this same
    // value when a draw emits nothing.
    EXPECT_EQ(MergeItemData(), MergeItemData(0, 0));
}

TEST_F(MergeItemsTest, PictureNames) {
    // The level is appended to a base name that may itself end in a digit: kind 24 at level 4 is
    // "24_wild2" plus "4", and kind 23 at level 1 is "23_wild1" plus "1". Kind 0 and levels of
    // zero or below fall back to the null picture.
    const struct {
        int kind, level;
        const char* name;
    } cases[] = {
        {3, 5, "mobile/end_to_end/3_coconut5.png"},   {24, 4, "everybody/end_to_end/24_wild24.png"},
        {23, 1, "everybody/end_to_end/23_wild11.png"}, {15, 3, "mobile/end_to_end/15_magicstone3.png"},
        {0, 3, "mobile/end_to_end/null.png"},          {7, 0, "mobile/end_to_end/null.png"},
        {25, -2, "mobile/end_to_end/null.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::mergeItemPictureName(c.kind, c.level), c.name) << c.kind << "/" << c.level;
    // Every kind and level the generators emit has a picture of its own.
    for (int k = 1; k <= 29; ++k) {
        EXPECT_EQ(game::mergeItemPictureName(k, 1).find("null"), std::string::npos) << k;
        EXPECT_GE(game::mergeChainMaxLevel(k), 1) << k;
    }
    EXPECT_EQ(game::mergeItemPictureName(99, 1).find("null"), std::string::npos);  // unknown kind: no crash
}

TEST_F(MergeItemsTest, KindTablesAndPrices) {
    EXPECT_EQ(game::mergeChainCount(), 16);
    EXPECT_EQ(game::mergeChainMaxLevel(1), 7);
    EXPECT_EQ(game::mergeChainMaxLevel(14), 16);
    EXPECT_EQ(game::mergeChainMaxLevel(15), 3);
    // Kinds outside the table, below or above it, give 0 instead of reading past its ends.
    EXPECT_EQ(game::mergeChainMaxLevel(-1), 0);
    EXPECT_EQ(game::mergeChainMaxLevel(500), 0);
    EXPECT_EQ(game::mergeSellPrice(1), 20);
    EXPECT_EQ(game::mergeSellPrice(16), 50000);
    // Prices run up to 16 here; one step further gives 0, as 7 does for the coin rewards below.
    EXPECT_EQ(game::mergeSellPrice(17), 0);
    EXPECT_EQ(game::mergeBuyPrice(5), 4000);
    EXPECT_EQ(game::mergeBuyPrice(16), 6400000);
    EXPECT_EQ(game::mergeCoinsItemReward(6), 1200);
    EXPECT_EQ(game::mergeCoinsItemReward(7), 0);
    // Generator and feed outputs never exceed the chosen maximum level of what they emit.
    for (int k = 0; k < 40; ++k) {
        // The ranges run past the filled entries on purpose: a pair without outputs or feed data
        // returns null and is skipped. Both lookups must return the same pointer type to share the
        // braced list.
        for (int l = 0; l < 8; ++l) {
            for (const auto* rows : {game::generatorOutputs(k, l), game::generatorFeedData(k, l)}) {
                if (!rows) continue;
                for (const auto& t : rows->items) EXPECT_LE(t.level, game::mergeChainMaxLevel(t.kind)) << k << "/" << l;
            }
        }
    }
}

TEST_F(MergeItemsTest, UnlockedChainsAndLevelPastMax) {
    const struct {
        // Build indexes 0 to 3 unlock 8 + 2 * index chains, so index 3 gives 14. Indexes outside
        // that range, here 4 and -1, fall back to 8.
        int buildIndex, unlocked;
    } rows[] = {{0, 8}, {1, 10}, {2, 12}, {3, 14}, {4, 8}, {-1, 8}};
    for (const auto& r : rows) {
        // The count has to be worked out from the stored index on each call, because the loop
        // changes it between reads.
        store().setInt("merge_build_index", r.buildIndex);
        EXPECT_EQ(game::unlockedChainCount(), r.unlocked) << r.buildIndex;
    }
    for (int k : {13, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28}) EXPECT_FALSE(game::canLevelPastMax(k)) << k;
    store().setInt("merge_build_index", 0);  // chains 1..8: highest max 14 (kinds 7, 8)
    EXPECT_TRUE(game::canLevelPastMax(1));
    EXPECT_FALSE(game::canLevelPastMax(7));
    // Kind 12 is refused while the highest unlocked maximum is 14 and allowed once kind 14 raises
    // it to 16. A kind already at the highest maximum, such as 7 above or 14 below, has no room to
    // go further.
    EXPECT_FALSE(game::canLevelPastMax(12));
    store().setInt("merge_build_index", 3);  // chains 1..14: kind 14 reaches 16
    EXPECT_TRUE(game::canLevelPastMax(12));
    EXPECT_FALSE(game::canLevelPastMax(14));
}

TEST_F(MergeItemsTest, GeneratorLookups) {
    const auto* g = game::generatorData(28, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->charges, 20);
    EXPECT_EQ(g->cooldown, 1500);
    EXPECT_EQ(g->skipPrice, 10);
    EXPECT_FALSE(g->startsCharged);
    EXPECT_FALSE(g->recharges);
    ASSERT_NE(game::generatorData(17, 1), nullptr);
    EXPECT_TRUE(game::generatorData(17, 1)->recharges);
    EXPECT_EQ(game::generatorData(13, 6)->charges, 6);
    // Generator data is found by the exact pair of kind and level: 13/6 is a generator, while 13/5
    // has no entry and does not borrow one from a neighbouring level.
    EXPECT_EQ(game::generatorData(13, 5), nullptr);
    EXPECT_EQ(game::generatorData(26, 5), nullptr);
    EXPECT_EQ(game::generatorOutputs(13, 6)->items.size(), 1u);
    EXPECT_EQ(game::generatorOutputs(28, 3)->items.size(), 7u);
    EXPECT_EQ(game::generatorOutputs(1, 1), nullptr);
    const auto* feed = game::generatorFeedData(13, 6);
    ASSERT_NE(feed, nullptr);
    ASSERT_EQ(feed->items.size(), 1u);
    EXPECT_EQ(feed->items[0].kind, 29);
    EXPECT_EQ(feed->items[0].level, 3);
    EXPECT_EQ(feed->items[0].weight, 1);
    // Being a generator does not imply taking feed: 17/1 has charges and outputs but null feed
    // data, so callers must check before reading it.
    EXPECT_EQ(game::generatorFeedData(17, 1), nullptr);
}

TEST_F(MergeItemsTest, WeightedPickWalksRunningSums) {
    // The running sums are 30, 55, 75 and 100, and the first sum greater than the draw wins. Draw
    // 54 is still the second item, 55 is the third, and 75 to 99 give the last.
    const auto& out = *game::generatorOutputs(17, 1);  // 30, 25, 20, 25
    const struct {
        int r;
        MergeItemData item;
    } cases[] = {{0, {11, 1}}, {29, {11, 1}}, {30, {11, 2}}, {54, {11, 2}}, {55, {11, 3}}, {75, {12, 1}}, {99, {12, 1}}};
    for (const auto& c : cases) EXPECT_EQ(game::pickGeneratorOutput(out, c.r), c.item) << c.r;
    // Weights summing to 99: the top draw emits nothing.
    EXPECT_EQ(game::pickGeneratorOutput(*game::generatorOutputs(26, 1), 98), MergeItemData(22, 3));
    EXPECT_EQ(game::pickGeneratorOutput(*game::generatorOutputs(26, 1), 99), MergeItemData());
    // This call picks its own random number, so the loop can check only that each result is one of
    // the two listed outputs.
    for (int i = 0; i < 50; ++i) {
        const auto item = game::drawGeneratorOutput(*game::generatorOutputs(18, 1));
        EXPECT_TRUE(item == MergeItemData(13, 1) || item == MergeItemData(29, 1));
    }
}

TEST_F(MergeItemsTest, GameItemsWildsAndBubbles) {
    EXPECT_EQ(game::mergeItemFromGameItem(41), MergeItemData(26, 4));
    EXPECT_EQ(game::mergeItemFromGameItem(35), MergeItemData(23, 4));
    EXPECT_EQ(game::mergeItemFromGameItem(51), MergeItemData(27, 3));
    // These ids have no merge item. Only the kind is compared, since 0 there already means no
    // item.
    for (int g : {0, 34, 45, 46, 47, 48, 52}) EXPECT_EQ(game::mergeItemFromGameItem(g).kind, 0) << g;

    // A wild needs both a kind from 23 to 25 and level 4; 24/3 fails on the level and 22/4 on the
    // kind.
    EXPECT_TRUE(game::isWildItem({24, 4}));
    EXPECT_FALSE(game::isWildItem({24, 3}));
    EXPECT_FALSE(game::isWildItem({22, 4}));
    // For a level 4 wild the power is its kind minus 22, so 25 gives 3 and 23 gives 1. Other items
    // answer with their own level, as 5/7 does with 7.
    EXPECT_EQ(game::wildPower({25, 4}), 3);
    EXPECT_EQ(game::wildPower({23, 4}), 1);
    EXPECT_EQ(game::wildPower({24, 2}), 2);
    EXPECT_EQ(game::wildPower({5, 7}), 7);

    EXPECT_EQ(game::mergeBubbleItems().size(), 27u);
    EXPECT_TRUE(game::isMergeBubbleItem({14, 12}));
    EXPECT_TRUE(game::isMergeBubbleItem({1, 5}));
    EXPECT_FALSE(game::isMergeBubbleItem({1, 6}));
}

}  // namespace
