// What the board tells the build, collection, order and item-info screens of later steps.
#pragma once

#include <functional>

#include "game/merge/items/merge_items.h"

namespace game {

// Each owner fills its hooks when it is built; an empty hook logs once and does nothing.
struct MergeBoardLinks {
    std::function<void(MergeItemData)> markCollectionFound;  // a merged or produced item
    std::function<void()> clearBuildLists;                   // the build icons' lists
    std::function<void()> refreshBuildMarks;                 // the build icons' finish marks
    std::function<void(MergeItemData)> markBuildItemPresent; // an item on the board
    std::function<void(MergeItemData, int column, int row)> selectionChanged;  // kind 0: none
    std::function<void()> showOrderItems;                    // the board's order items
    std::function<bool(MergeItemData)> isOpenBuildSlot;      // a current build slot needs it
};
MergeBoardLinks& mergeBoardLinks();
// Calls the hook, or logs once per name that its owner is not built yet.
void mergeLinkMissing(const char* name);

}  // namespace game
