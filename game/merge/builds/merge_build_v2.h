// Build version 2: the five island layouts, what is built ("merge_build_finishedv2"), ready targets,
// plane timers, and the plane quest's tiers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/merge/items/merge_items.h"

namespace game {

constexpr int kMergeIslands = 5;
constexpr int kMergeIslandRewardSlot = 64;  // island + 1 once its finish was paid
constexpr int kMergePlaneTimerSlot = 66;    // + 10 x island + upgrade
constexpr int kMergePlaneShowSlot = 117;    // 1: plane panels hidden
constexpr int kMergePlaneTierSlot = 118;
constexpr int kMergePlaneWait = 14400;

// A map node's name: a build code "6_2" or an upgrade code "6_2a14_3_1_12_5_1".
struct BuildCodeV2 {
    bool upgrade = false;
    int kind = 0, level = 0;  // the build item, or the upgrade's base
    int firstKind = 0, firstLevel = 0, firstCount = 0;
    int secondKind = 0, secondLevel = 0, secondCount = 0;
};
BuildCodeV2 parseBuildCodeV2(std::string_view name);

// The island's codes in stored order; empty outside 0..4.
const std::vector<std::string>& islandCodesV2(int island);
int islandBuildCount(int island);  // 20 above island 4
int islandRewardCoinsV2(int island);
int islandUpgradeCount(int island);

// Entry i < n is build item i, entry n + k upgrade k. Loaded lazily; cleared first.
void loadBuildFinishedV2();
void saveBuildFinishedV2();
const std::vector<std::vector<bool>>& buildFinishedV2();
bool isBuiltV2(int island, int entry);
// Sets the entry and saves.
void setBuiltV2(int island, int entry);
// Drops the held record so the next query reads the store.
void forgetBuildFinishedV2();

// Slot 63, kept to 0..4.
int currentIslandIndex();
void setCurrentIslandIndex(int island);
// Slot 64 - 1, or -1.
int islandRewardIndex();
void setIslandRewardIndex(int island);
int finishedBuildCount(int island);  // 0 above island 4
int finishedBuildCount();
int islandBuildCount();
bool isIslandBuilt(int island);
int unlockedChainCountV2();
int unlockedChainCountForOrdersV2();

// A target that can be served now: one entry (a build item) or three (an upgrade's base, then its
// two ingredients); each (kind, level, count, island).
struct ReadyTargetV2 {
    int island = 0;
    std::string code;
    std::vector<MergeItemIndexData> needs;
};
std::vector<ReadyTargetV2> readyTargetsV2();
std::vector<std::vector<MergeItemIndexData>> readyBuildTargetsV2();
bool isBuildableNow(int kind, int level);
bool isUpgradeIngredientNow(int kind, int level);
std::string buildTargetPicturePath(int island, const std::string& code);

std::int64_t planeTimerEnd(int island, int upgrade);
void restartPlaneTimer(int island, int upgrade);
// What a plane panel pays now: 100 before its first use, 10 once its wait ended, 0 while waiting.
int planePanelAmount(int island, int upgrade);

// "merge_build_index" = 0 (the version-1 key, kept) and "merge_build_finishedv2" = "".
void resetBuildV2();

// ---- plane quest ----
struct PlaneTierReward {
    int item = -1;
    int count = 0;
    int needed = 0;
};
int planesNeeded(int tier);
PlaneTierReward planeTierReward(int tier);
int planeCount();
int planeTier();  // slot 118, never below 0
bool canClaimPlaneTier();
// Enough planes: stores the next tier and posts the plane count; the reward is the caller's to pay.
// Else nothing (item -1).
PlaneTierReward claimPlaneTier();
// Pays a tier's reward at once: merge items are queued for the board, other kinds go to the store.
void grantPlaneTierReward(const PlaneTierReward& reward);

}  // namespace game
