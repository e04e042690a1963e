// Merge item kinds, picture names and the constant tables keyed by kind and level.
#include "game/merge/items/merge_items.h"

#include <array>

#include "engine/platform/settings.h"
#include "game/app/random_helpers.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/items/merge_state.h"

namespace game {

// Holds the static data of merge items and answers lookups on it by kind and level. Prices and
// kind rows are read through bounds-checked accessors, while generator rows are found by a linear
// search that returns pointers into static tables, so callers must not free them. A generator has
// one row for its charges and another for its outputs; a draw sums the output weights and walks
// them to a single item. No state is kept here: the number of open chains comes from the season
// and the saved build index.
const int kMergeSellPrices[kMergeMaxTableLevel + 1] = {0,    20,   40,   80,    160,   320,   600,   1000, 2000,
                                                       3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000};
// Levels 1 to 4 hold 0, which is also what mergeBuyPrice returns for a level outside the table, so
// a caller can't tell the two apart. The first priced level is 5, at 4000.
const int kMergeBuyPrices[kMergeMaxTableLevel + 1] = {0,      0,      0,      0,      0,       4000,
                                                      7500,   14500,  28000,  55000,  100000,  190000,
                                                      375000, 800000, 1500000, 3200000, 6400000};
const int kMergeCoinsItemRewards[7] = {0, 10, 30, 80, 200, 500, 1200};

namespace {

// A row's position in kKinds is its kind, so rows can't be reordered or removed. The stem goes
// straight into picture file names; changing it changes which file is looked up.
struct KindRow {
    const char* stem;
    int maxLevel;
};
// Kinds 0..15 are the chains; 16..29 are our own stems and levels for the non-chain kinds, sized
// to cover every level the generator and feed tables produce.
constexpr std::array<KindRow, 30> kKinds = {{{"", 0},
                                             {"sand", 7},
                                             {"chair", 8},
                                             {"coconut", 10},
                                             {"flower", 10},
                                             {"food", 11},
                                             {"building", 12},
                                             {"vacation", 14},
                                             {"tasty", 14},
                                             {"shell", 11},
                                             {"apparel", 13},
                                             {"swimring", 9},
                                             {"seaside", 14},
                                             {"treasure", 15},
                                             {"adventure", 16},
                                             {"magicstone", 3},
                                             {"crystal", 1},
                                             {"sandbucket", 1},
                                             {"cooler", 1},
                                             {"magicpot", 1},
                                             {"starfish", 1},
                                             {"lantern", 1},
                                             {"coins", 6},
                                             {"wild", 4},
                                             {"wild", 4},
                                             {"wild", 4},
                                             {"coinsbox", 4},
                                             {"wildbox", 3},
                                             {"mixbox", 3},
                                             {"feed", 3}}};

// Columns follow MergeGeneratorData: 17/1 emits 18 items, then cools down for 14400 s (4 hours) or
// is skipped for 10 rubies. Only the kind 28 rows start uncharged, and only kinds 17 to 19
// recharge.
constexpr MergeGeneratorData kBirthDatas[] = {
    {17, 1, 18, 14400, 10, true, true}, {18, 1, 16, 14400, 10, true, true}, {19, 1, 13, 21600, 10, true, true},
    {26, 1, 7, 0, 0, true, false},      {26, 2, 11, 0, 0, true, false},     {26, 3, 16, 0, 0, true, false},
    {26, 4, 16, 0, 0, true, false},     {27, 1, 4, 0, 0, true, false},      {27, 2, 7, 0, 0, true, false},
    {27, 3, 9, 0, 0, true, false},      {13, 6, 6, 0, 0, true, false},      {28, 1, 14, 600, 4, false, false},
    {28, 2, 20, 1500, 10, false, false}, {28, 3, 24, 3600, 20, false, false}};

constexpr MergeItemTriple kOut17_1[] = {{11, 1, 30}, {11, 2, 25}, {11, 3, 20}, {12, 1, 25}};
constexpr MergeItemTriple kOut18_1[] = {{13, 1, 95}, {29, 1, 5}};
// These weights add up to 99, the one output row that misses 100, so code drawing from it must not
// assume a total of 100.
constexpr MergeItemTriple kOut26_1[] = {{22, 1, 33}, {22, 2, 33}, {22, 3, 33}};
constexpr MergeItemTriple kOut26_2[] = {{22, 1, 25}, {22, 2, 25}, {22, 3, 25}, {22, 4, 25}};
constexpr MergeItemTriple kOut26_3[] = {{22, 2, 25}, {22, 3, 25}, {22, 4, 25}, {22, 5, 25}};
constexpr MergeItemTriple kOut26_4[] = {{22, 3, 25}, {22, 4, 25}, {22, 5, 25}, {22, 6, 25}};
constexpr MergeItemTriple kOut27_1[] = {{23, 1, 80}, {24, 1, 20}};
constexpr MergeItemTriple kOut27_2[] = {{23, 2, 40}, {23, 3, 40}, {24, 1, 10}, {24, 2, 10}};
constexpr MergeItemTriple kOut27_3[] = {{23, 2, 35}, {23, 3, 35}, {24, 2, 10}, {24, 3, 10}, {25, 1, 10}};
constexpr MergeItemTriple kOut19_1[] = {{15, 1, 60}, {15, 2, 23}, {16, 1, 17}};
constexpr MergeItemTriple kOut13_6[] = {{14, 1, 100}};
constexpr MergeItemTriple kOut28_1[] = {{22, 1, 21}, {22, 2, 21}, {29, 1, 8}, {11, 1, 42}, {11, 1, 8}};
constexpr MergeItemTriple kOut28_2[] = {{22, 2, 25}, {22, 3, 10}, {29, 1, 10}, {11, 1, 20},
                                        {11, 2, 20}, {12, 1, 8},  {12, 2, 7}};
constexpr MergeItemTriple kOut28_3[] = {{22, 3, 20}, {22, 4, 8},  {29, 1, 16}, {11, 2, 20},
                                        {11, 3, 20}, {12, 2, 8},  {12, 3, 8}};

// Covers the same kind and level pairs as kBirthDatas in a different order; a new generator needs
// a row in both. The spans only point at the kOut arrays, so those must keep static storage.
const MergeGeneratorOutputs kBirthDataItems[] = {
    {17, 1, kOut17_1}, {18, 1, kOut18_1}, {26, 1, kOut26_1}, {26, 2, kOut26_2}, {26, 3, kOut26_3},
    {26, 4, kOut26_4}, {27, 1, kOut27_1}, {27, 2, kOut27_2}, {27, 3, kOut27_3}, {19, 1, kOut19_1},
    {13, 6, kOut13_6}, {28, 1, kOut28_1}, {28, 2, kOut28_2}, {28, 3, kOut28_3}};

// The third number is a count here, not a weight: 13/6 asks for one 29/3.
constexpr MergeItemTriple kFeed13_6[] = {{29, 3, 1}};
const MergeGeneratorOutputs kBirthPutInData[] = {{13, 6, kFeed13_6}};

constexpr MergeItemData kBubbleItems[] = {{1, 5},  {2, 5},   {2, 8},   {3, 6},   {3, 9},  {4, 6},  {4, 9},
                                          {5, 7},  {5, 9},   {6, 5},   {6, 8},   {6, 10}, {9, 6},  {9, 8},
                                          {10, 6}, {10, 9},  {10, 11}, {11, 7},  {12, 7}, {12, 10}, {13, 5},
                                          {13, 8}, {13, 11}, {13, 14}, {14, 6},  {14, 9}, {14, 12}};

struct GameItemRow {
    int gameItem;
    MergeItemData item;
};
// Numbers 45 to 48 are absent because merge_links.cpp grants them as chests and rubies. A new row
// also needs its number in that file's registration loop, or no grant will queue it for the board.
constexpr GameItemRow kGameItems[] = {{35, {23, 4}}, {36, {24, 4}}, {37, {25, 4}}, {38, {26, 1}}, {39, {26, 2}},
                                      {40, {26, 3}}, {41, {26, 4}}, {42, {28, 1}}, {43, {28, 2}}, {44, {28, 3}},
                                      {49, {27, 1}}, {50, {27, 2}}, {51, {27, 3}}};

bool knownKind(int kind) { return kind >= 0 && kind < static_cast<int>(kKinds.size()); }

// Serves both row types, since it needs only their kind and level fields. The first match wins,
// and nullptr means the item has no such row, so results must be tested before use.
template <typename Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], int kind, int level) {
    for (const Row& row : rows) {
        if (row.kind == kind && row.level == level) return &row;
    }
    return nullptr;
}

}  // namespace

// An empty cell or a level below 1 gets the blank picture. Otherwise 5/7 gives
// "mobile/end_to_end/5_food7.png". The level isn't checked against the kind's maximum.
std::string mergeItemPictureName(int kind, int level) {
    if (kind == 0 || level < 1) return "mobile/end_to_end/null.png";
    // The three wild kinds share one stem, so the file name carries a variant digit (kind - 22)
    // before the level: 24/3 becomes "24_wild23.png", meaning variant 2, level 3.
    if (kind >= 23 && kind <= 25) {
        return "everybody/end_to_end/" + std::to_string(kind) + "_wild" + std::to_string(kind - 22) +
               std::to_string(level) + ".png";
    }
    return "mobile/end_to_end/" + std::to_string(kind) + "_" + mergeChainName(kind) + std::to_string(level) +
           ".png";
}

int mergeChainMaxLevel(int kind) { return knownKind(kind) ? kKinds[kind].maxLevel : 0; }
const char* mergeChainName(int kind) { return knownKind(kind) ? kKinds[kind].stem : ""; }
int mergeChainCount() { return kMergeChainCount; }

// Season 1 takes its count from build 2 and ignores the saved index. Otherwise index 1, 2 or 3
// opens 10, 12 or 14 chains, and any other value falls back to 8.
int unlockedChainCount() {
    if (mergeSeason() == 1) return unlockedChainCountV2();
    switch (engine::Settings::instance().getInt("merge_build_index", 0)) {
    case 1: return 10;
    case 2: return 12;
    case 3: return 14;
    default: return 8;
    }
}

int unlockedChainCountForOrders() {
    switch (engine::Settings::instance().getInt("merge_build_index", 0)) {
    case 1: return 10;
    case 2: return 12;
    case 3: return 14;
    default: return 8;
    }
}

// True when some open chain goes higher than this kind does. Kind 7 tops out at 14: with 12 chains
// open none goes beyond that, so the answer is false; with 14 open, chain 13 reaches 15 and it
// becomes true. An unknown kind counts as maximum 0 and would pass, so pass only real item kinds.
bool canLevelPastMax(int kind) {
    if (kind == 13 || (kind >= 17 && kind <= 19) || (kind >= 22 && kind <= 28)) return false;
    const int own = mergeChainMaxLevel(kind);
    const int unlocked = unlockedChainCount();
    // The second bound keeps the scan within the chain rows whatever count the build 2 source
    // returns.
    for (int j = 1; j <= unlocked && j < kMergeChainCount; ++j) {
        if (kKinds[j].maxLevel > own) return true;
    }
    return false;
}

int mergeSellPrice(int level) { return level >= 1 && level <= kMergeMaxTableLevel ? kMergeSellPrices[level] : 0; }
int mergeBuyPrice(int level) { return level >= 1 && level <= kMergeMaxTableLevel ? kMergeBuyPrices[level] : 0; }
int mergeCoinsItemReward(int level) { return level >= 1 && level <= 6 ? kMergeCoinsItemRewards[level] : 0; }

const MergeGeneratorData* generatorData(int kind, int level) { return findRow(kBirthDatas, kind, level); }
const MergeGeneratorOutputs* generatorOutputs(int kind, int level) { return findRow(kBirthDataItems, kind, level); }
const MergeGeneratorOutputs* generatorFeedData(int kind, int level) { return findRow(kBirthPutInData, kind, level); }

// The comparison is strict, so each output owns exactly as many values of r as its weight. For
// 17/1 the running sums are 30, 55, 75 and 100: r = 29 gives 11/1, r = 30 gives 11/2 and r = 99
// gives 12/1.
MergeItemData pickGeneratorOutput(const MergeGeneratorOutputs& outputs, int r) {
    int sum = 0;
    for (const auto& t : outputs.items) {
        sum += t.weight;
        if (sum > r) return {t.kind, t.level};
    }
    return {};
}

MergeItemData drawGeneratorOutput(const MergeGeneratorOutputs& outputs) {
    int sum = 0;
    for (const auto& t : outputs.items) sum += t.weight;
    // Guards the modulo below against a zero divisor when a row has no items or no weight.
    if (sum <= 0) return {};
    return pickGeneratorOutput(outputs, randomInt() % sum);
}

bool isMergeBubbleItem(MergeItemData item) {
    for (const auto& b : kBubbleItems) {
        if (b == item) return true;
    }
    return false;
}
std::span<const MergeItemData> mergeBubbleItems() { return kBubbleItems; }

// An unmapped number gives (0, 0), the same as an empty cell, so callers that can receive other
// game items must check the kind before queuing the result.
MergeItemData mergeItemFromGameItem(int gameItem) {
    for (const auto& row : kGameItems) {
        if (row.gameItem == gameItem) return row.item;
    }
    return {};
}

// Lower levels of kinds 23 to 25 don't count as wild; only level 4 does.
bool isWildItem(MergeItemData item) { return item.kind >= 23 && item.kind <= 25 && item.level == 4; }
// A finished wild is ranked by its kind: 23/4 gives 1, 24/4 gives 2 and 25/4 gives 3. Anything
// else returns its own level, so the result means a power only once isWildItem holds.
int wildPower(MergeItemData item) { return isWildItem(item) ? item.kind - 22 : item.level; }

}  // namespace game
