// Merge record "merge_config", rubies, chest counts and the queue of items for the board.
#pragma once

#include <vector>

namespace game {

struct MergeItemData {
    int kind = 0;  // 0: not a merge item
    int level = 0;
};

constexpr int kMergeRubySlot = 50;

int getMergeConfig(int slot);
void setMergeConfig(int slot, int value);
int mergeRubyCount();
// Slot 50, never below 0; posts "ruby_count_change"; saves.
void addMergeRubies(int n);
// "merge_chest_count" + kind, never below 0.
void changeMergeChestCount(int n, int chestKind);
int mergeChestCount(int chestKind);
MergeItemData mergeItemFromGameItem(int gameItem);
// Appends one item to "merge_add_items" (kind and level of each item joined by "*").
void queueMergeItemToAdd(int kind, int level);
std::vector<MergeItemData> pendingMergeItems();

}  // namespace game
