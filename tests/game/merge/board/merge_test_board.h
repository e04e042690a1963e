// A small stand-in board and storage for the board item and widget tests: a grid of real items.
#pragma once

#include <vector>

#include "engine/nodes/node.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_board_item.h"

namespace merge_test {

// Stands where the board would be and registers itself as the current host, so that items and
// widgets reach it through MergeBoardHost::current(). It holds a grid of real items, answers
// questions about cells and selection, and only records drags, drops and requests for new items.
// Tests set its public fields first, act on a widget, then read the records. It leaves the host
// empty when it goes, unless another board has taken over.
class TestBoard : public engine::Node, public game::MergeBoardHost {
public:
    static engine::RefPtr<TestBoard> create(int columns = 9, int rows = 7) {
        engine::RefPtr<TestBoard> b(new TestBoard());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                auto item = game::MergeBoardItem::create(0, 0, c, r, b.get());
                b->addChild(item);
                b->items.push_back(item.get());
            }
        game::MergeBoardHost::setCurrent(b.get());
        return b;
    }
    ~TestBoard() override {
        if (game::MergeBoardHost::current() == this) game::MergeBoardHost::setCurrent(nullptr);
    }
    game::MergeBoardItem* at(int c, int r) const {
        for (auto* i : items)
            if (i->column() == c && i->row() == r) return i;
        return nullptr;
    }
    // Cells are 86 apart and row 0 is on top: row 0 gives y = 59 + 86 * 6 = 575, row 6 gives 59.
    engine::Vec2 cellPosition(int c, int r) const override { return {56.0f + 86 * c, 59.0f + 86 * (6 - r)}; }
    void onItemDragged(game::MergeBoardItem&, engine::Vec2 world) override { drags.push_back(world); }
    void onItemDropped(game::MergeBoardItem& item, engine::Vec2 world) override {
        drops.push_back(world);
        dropped.push_back(item.item());
    }
    int selectedColumn() const override { return selC; }
    int selectedRow() const override { return selR; }
    void clearSelection() override { selC = selR = -1; }
    // A freeOverride of 0 or more wins, so a test can claim a full board without filling it;
    // otherwise the items of kind 0 are counted.
    int freeCellCount() const override {
        if (freeOverride >= 0) return freeOverride;
        int n = 0;
        for (auto* i : items) n += i->kind() == 0;
        return n;
    }
    void addBoardItem(int kind, int level, float) override { added.push_back({kind, level}); }
    void addRandomItems(int count, int maxLevel) override { randomCalls.push_back({count, maxLevel}); }

    std::vector<game::MergeBoardItem*> items;  // children of the board
    std::vector<engine::Vec2> drags, drops;
    std::vector<game::MergeItemData> dropped, added;
    // The item pair is reused here: its first value is the count, its second the highest level.
    std::vector<game::MergeItemData> randomCalls;  // (count, maxLevel)
    int selC = -1, selR = -1;
    int freeOverride = -1;
};

class TestStorage : public game::MergeStorageHost {
public:
    TestStorage() { setCurrent(this); }
    ~TestStorage() override {
        if (current() == this) setCurrent(nullptr);
    }
    bool hasFreeSlot() const override { return free > 0; }
    // Refuses before touching anything, so a failed store leaves both the free count and the list
    // as they were.
    bool storeItem(const game::MergeBoardItem& item) override {
        if (free < 1) return false;
        --free;
        stored.push_back(item.item());
        return true;
    }
    int free = 1;
    std::vector<game::MergeItemData> stored;
};

}  // namespace merge_test
