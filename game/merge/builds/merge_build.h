// Merge build version 1: five builds of item slots, their stored flags, the ready list and the fill step.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/merge/items/merge_items.h"

namespace game {

constexpr int kMergeBuilds = 5;
constexpr int kMergeBuildSlotsMax = 29;

int buildSlotCount(int build);  // 29 beyond build 4
int buildRewardCoins(int build);
MergeItemData buildSlotItem(int build, int slot);

// "merge_build_index", kept to 0..4.
int currentBuildIndex();
void setCurrentBuildIndex(int index);
int buildSlotCount();
// The popup's build, kept to 0..4.
int selectedBuildIndex();
void setSelectedBuildIndex(int index);

// Flags are held per build, so browsing another build never writes into the current one.
void loadFilledSlots(int build);
void saveFilledSlots(int build);
bool isSlotFilled(int build, int slot);
int filledSlotCount(int build);
inline int filledSlotCount() { return filledSlotCount(currentBuildIndex()); }
bool isBuildComplete(int build);
bool isOpenBuildSlot(int kind, int level);
void resetBuilds();
bool allBuildsDone();  // "merge_build_all"

// The ready list of the build icon: items on the board or in storage that fit an open slot.
const std::vector<MergeItemData>& readyBuildItems();
void addReadyBuildItem(int kind, int level);
void removeReadyBuildItem(int kind, int level);
void clearReadyBuildItems();
void rescanReadyBuildItems();
int readyBuildItemCount(int kind, int level);
bool hasReadyBuildItems(int kind, int level, int n);
bool canFillSelectedBuild();
// Theme 1: what the ready list can build now (one item) and upgrade now (both ingredients ready), the
// version-2 targets already announced, and the island the icon last announced (-1 none).
const std::set<MergeItemData>& canBuildItems();
const std::set<MergeItemData>& canUpgradeItems();
std::set<std::string>& finishItemNames();
int buildIconUpdateIndex();
void setBuildIconUpdateIndex(int island);
// The first open slot of the current build for the item, or -1.
int openSlotFor(MergeItemData item);

// Fills slot of the current build once its item left the board (else the storage); false, nothing
// filled, when neither holds one.
bool fillBuildSlot(int slot);

// The coins the island reward popup pays for the build just finished.
void setMergeIslandRewardCoins(int coins);
int mergeIslandRewardCoins();

}  // namespace game
