// Merge item kinds, the records that carry items and the constant tables keyed by kind and level.
#pragma once

#include <span>
#include <string>

namespace game {

using MergeItemType = int;

struct MergeItemData {
    int kind = 0;  // 0: not a merge item (an empty cell)
    int level = 0;
    constexpr MergeItemData() = default;
    constexpr MergeItemData(int k, int l) : kind(k), level(l) {}
    friend constexpr bool operator==(const MergeItemData& a, const MergeItemData& b) {
        return a.kind == b.kind && a.level == b.level;
    }
    friend constexpr bool operator!=(const MergeItemData& a, const MergeItemData& b) { return !(a == b); }
    friend constexpr bool operator<(const MergeItemData& a, const MergeItemData& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.level < b.level;
    }
};

struct MergeItemCountData {
    int kind = 0;
    int level = 0;
    int count = 0;
};

struct MergeItemIndexData {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

// One generator kind and level.
struct MergeGeneratorData {
    int kind;
    int level;
    int charges;   // items emitted before it is empty
    int cooldown;  // seconds
    int skipPrice; // rubies
    bool startsCharged;
    bool recharges;
};

// (kind, level, weight in percent) of an output, or (kind, level, count) of a feed requirement.
struct MergeItemTriple {
    int kind;
    int level;
    int weight;
};

struct MergeGeneratorOutputs {
    int kind;
    int level;
    std::span<const MergeItemTriple> items;
};

constexpr int kMergeChainCount = 16;
constexpr int kMergeMaxTableLevel = 16;
constexpr int kMergeKindMax = 29;

extern const int kMergeSellPrices[kMergeMaxTableLevel + 1];
extern const int kMergeBuyPrices[kMergeMaxTableLevel + 1];
// Index 0 unused; levels 1..6.
extern const int kMergeCoinsItemRewards[7];

// Sprite-frame name of an item picture.
std::string mergeItemPictureName(int kind, int level);
// Highest level of a kind; 0 for an unknown kind.
int mergeChainMaxLevel(int kind);
const char* mergeChainName(int kind);
int mergeChainCount();
// Chains 1..n open to the ruby market and to promotions past the maximum level.
int unlockedChainCount();
// The same table without the theme test (the orders' count).
int unlockedChainCountForOrders();
bool canLevelPastMax(int kind);
// 0 for a level outside 1..16.
int mergeSellPrice(int level);
int mergeBuyPrice(int level);
// 0 for a level outside 1..6.
int mergeCoinsItemReward(int level);

const MergeGeneratorData* generatorData(int kind, int level);
const MergeGeneratorOutputs* generatorOutputs(int kind, int level);
const MergeGeneratorOutputs* generatorFeedData(int kind, int level);
// The output whose running weight sum first exceeds r (0..99); (0, 0) when the weights fall short.
MergeItemData pickGeneratorOutput(const MergeGeneratorOutputs& outputs, int r);
// Draws r = random() mod the row's weight sum, so a row summing below 100 still emits.
MergeItemData drawGeneratorOutput(const MergeGeneratorOutputs& outputs);

// A merge result that may produce a bubble.
bool isMergeBubbleItem(MergeItemData item);
std::span<const MergeItemData> mergeBubbleItems();

// A reward item of the shared inventory as a merge item; (0, 0) when it is none.
MergeItemData mergeItemFromGameItem(int gameItem);

bool isWildItem(MergeItemData item);
int wildPower(MergeItemData item);

// The board's and the stores' names for the same operations.
inline std::string mergeItemPicture(int kind, int level) { return mergeItemPictureName(kind, level); }
inline int mergeChainTopLevel(int kind) { return mergeChainMaxLevel(kind); }
inline const MergeGeneratorOutputs* mergeGeneratorRecord(int kind, int level) { return generatorOutputs(kind, level); }

}  // namespace game
