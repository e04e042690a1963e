// Adventure pass tables: task targets, points and texts, level thresholds, reward rows and chest items.
#include <algorithm>
#include <array>

#include "game/events/adventurepass/adventure_pass_state.h"

namespace game {
namespace {

// Gives the pass its fixed numbers. Lookups clamp type, level, row and entry to the table, so a
// damaged record reads the nearest entry instead of running past an array.
constexpr std::array<int, kAdventurePassTypes> kLevelCount{3, 3, 2, 2, 2, 2, 2, 2, 3, 2, 2, 3, 3};
// type × 3 + level
constexpr std::array<int, 39> kTargets{
    1, 3, 5,  5, 10, 20,  20, 40, 0,  20, 40, 0,  20, 40, 0,  20, 40, 0,  3, 6, 0,
    6, 12, 0,  1000, 2000, 4000,  50, 100, 0,  50, 100, 0,  1, 2, 3,  1, 2, 3};
// Types with two levels carry a 0 in their third column; clampLevel keeps lookups off it.
constexpr std::array<int, 39> kPoints{
    10, 30, 50,  20, 40, 60,  30, 60, 0,  30, 60, 0,  30, 60, 0,  30, 60, 0,  30, 60, 0,
    30, 60, 0,  30, 60, 120,  30, 60, 0,  30, 60, 0,  40, 80, 120,  15, 30, 45};
constexpr std::array<int, kAdventurePassTypes> kLines{2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2};
// Index 0 belongs to no level; 10 stands for every level from 10.
constexpr std::array<int, 22> kThresholds{
    0, 20, 40, 60, 90, 120, 150, 180, 200, 200, 1000,
    0, 50, 100, 150, 200, 250, 300, 350, 400, 600, 1000};

constexpr std::array<PassReward, kAdventurePassRows> kNormal1{{
    {11, 1000}, {7, 10}, {2, 1}, {8, 10}, {11, 1000}, {9, 10}, {2, 1}, {10, 10}, {11, 2000}, {1, 1}}};
constexpr std::array<PassReward, kAdventurePassRows> kNormal2{{
    {11, 2000}, {7, 15}, {2, 2}, {8, 15}, {11, 2000}, {9, 15}, {2, 2}, {10, 15}, {11, 4000}, {0, 1}}};
constexpr std::array<PassReward, kAdventurePassRows> kExtra{{
    {11, 5000}, {3, 2}, {1, 1}, {4, 2}, {11, 5000}, {5, 2}, {1, 1}, {6, 2}, {11, 10000}, {0, 1}}};
constexpr std::array<int, kBonusChestEntries> kChestItems{11, 0, 5, 1};

int clampType(int type) { return std::clamp(type, 0, kAdventurePassTypes - 1); }
int clampLevel(int type, int level) { return std::clamp(level, 0, kLevelCount[clampType(type)] - 1); }
int clampRow(int row) { return std::clamp(row, 0, kAdventurePassRows - 1); }
// Type 9 has two levels, so level 2 is read as 1 and the index is 9 × 3 + 1 = 28, a target of 100.
int index(int type, int level) { return clampType(type) * 3 + clampLevel(type, level); }

}  // namespace

int taskLevelCount(int type) { return kLevelCount[clampType(type)]; }
int taskTarget(int type, int level) { return std::max(1, kTargets[index(type, level)]); }
int taskPoints(int type, int level) { return kPoints[index(type, level)]; }

// Text ids run on from 13 without gaps, one per level of each type in turn. Type 2 level 1 has six
// ids before its type, so it gets 13 + 6 + 1 = 20.
int taskTextId(int type, int level) {
    int sum = 0;
    for (int t = 0; t < clampType(type); ++t) sum += kLevelCount[t];
    return 13 + sum + clampLevel(type, level);
}

int taskTextLines(int type, int) { return kLines[clampType(type)]; }

int passLevelThreshold(int cycle, int level) {
    const int c = cycle == 2 ? 1 : 0;
    // Each cycle takes 11 entries: cycle 2 at level 9 reads entry 20, which is 600.
    return kThresholds[c * 11 + std::clamp(level, 1, 10)];
}

PassReward passNormalReward(int cycle, int row) {
    return cycle == 2 ? kNormal2[clampRow(row)] : kNormal1[clampRow(row)];
}

PassReward passExtraReward(int cycle, int row) {
    PassReward r = kExtra[clampRow(row)];
    // r is a copy, so doubling leaves the table as it is; row 0 gives 5,000 in cycle 1 and 10,000
    // in cycle 2.
    r.count *= cycle == 2 ? 2 : 1;
    return r;
}

PassReward bonusChestReward(int entry) {
    const int item = kChestItems[std::clamp(entry, 0, kBonusChestEntries - 1)];
    return {item, item == 11 ? 15000 : 2};
}

}  // namespace game
