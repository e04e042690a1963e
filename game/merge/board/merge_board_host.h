// What the board item and the widgets beside the board ask of the board and of the storage.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/merge/items/merge_items.h"

namespace engine {
class Node;
}

namespace game {

class MergeBoardItem;

// The merge board as its items and widgets see it; the board panel implements it.
class MergeBoardHost {
public:
    virtual ~MergeBoardHost() = default;
    // The board that is up, or null (set by the board while it lives).
    static MergeBoardHost* current();
    static void setCurrent(MergeBoardHost* board);

    // Centre of a cell in the board's space.
    virtual engine::Vec2 cellPosition(int column, int row) const = 0;
    // A board item's touch moved (world point) and ended there.
    virtual void onItemDragged(MergeBoardItem& item, engine::Vec2 world) = 0;
    virtual void onItemDropped(MergeBoardItem& item, engine::Vec2 world) = 0;
    // A touch began on an item: the hint stops.
    virtual void hideHint() {}
    virtual int selectedColumn() const = 0;
    virtual int selectedRow() const = 0;
    // Column and row -1, and the board shows it.
    virtual void clearSelection() = 0;
    virtual int freeCellCount() const = 0;
    bool hasRoomForItems(int count) const { return freeCellCount() >= count; }
    // A new item on a free cell, stored at once, flying in after delay.
    virtual void addBoardItem(int kind, int level, float delay) = 0;
    // A chest's random items: n items of levels 1..maxLevel; nothing when fewer cells are free.
    virtual void addRandomItems(int count, int maxLevel) = 0;
    // The build's check mark on an item: whether a current build slot needs it.
    virtual bool isOpenBuildSlot(MergeItemData) const { return false; }
};

// The storage as the storage button sees it; the storage implements it.
class MergeStorageHost {
public:
    virtual ~MergeStorageHost() = default;
    static MergeStorageHost* current();
    // A storage put in place (tests), else the default one.
    static void setCurrent(MergeStorageHost* storage);
    // The game's own storage, set once at start-up.
    static void setDefault(MergeStorageHost* storage);
    virtual bool hasFreeSlot() const = 0;
    // Moves the item into the first free slot; false when none.
    virtual bool storeItem(const MergeBoardItem& item) = 0;
    // The stored items, in slot order (the board's item count list adds them).
    virtual std::vector<MergeItemData> storedItems() const { return {}; }
};

}  // namespace game
