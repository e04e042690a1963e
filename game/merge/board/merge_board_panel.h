// The merge board: 9 x 7 board items, drags and drops, merges, taps, placements, hints and its records.
#pragma once

#include <array>
#include <vector>

#include "engine/nodes/node.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_board_item.h"
#include "game/merge/board/merge_board_state.h"

namespace game {

// Every item on the board not in a bubble, then the stored items; rebuilt by each save and load.
std::vector<MergeItemCountData>& mergeItemCountList();

// Shows the merge board as an engine node and serves as the host that board items and chest
// buttons talk to. Geometry questions go straight to the free rule functions, so what is drawn and
// what the rules accept share one grid. One array of 63 pointers holds the items, and snapshot
// describes the board as plain cells, the form the drop, placement, hint and record rules work on.
// The selection, the hint pairs and the coin target are kept beside the items.
class MergeBoardPanel : public engine::Node, public MergeBoardHost {
public:
    // createMergeBoard: the board inside the hosting screen's node.
    static engine::RefPtr<MergeBoardPanel> create(engine::Node* screen);
    static MergeBoardPanel* instance();
    ~MergeBoardPanel() override;
    const char* typeName() const override { return "MergeBoardPanel"; }

    // ---- MergeBoardHost ----
    engine::Vec2 cellPosition(int column, int row) const override { return mergeCellCentre(column, row); }
    void onItemDragged(MergeBoardItem& item, engine::Vec2 world) override;
    void onItemDropped(MergeBoardItem& item, engine::Vec2 world) override;
    void hideHint() override;
    // With nothing selected this and selectedRow return -1, the default of MergeCellRef.
    int selectedColumn() const override { return selected_.column; }
    int selectedRow() const override { return selected_.row; }
    void clearSelection() override;
    int freeCellCount() const override;
    // The item pointer that addItemFlyingIn returns is dropped here, because the host interface
    // returns nothing.
    void addBoardItem(int kind, int level, float delay) override { addItemFlyingIn(kind, level, delay); }
    void addRandomItems(int count, int maxLevel) override;
    bool isOpenBuildSlot(MergeItemData item) const override;

    // ---- the board's operations ----
    MergeBoardItem* itemAt(int column, int row) const;
    bool isUsableCell(int column, int row) const { return isUsableMergeCell(column, row); }
    // Zero items fit even on a full board here, while hasFreeCells refuses any n below 1.
    bool canAddItems(int n) const { return freeCellCount() >= n; }
    bool hasFreeCells(int n) const { return n >= 1 && freeCellCount() >= n; }
    MergeBoardItem* addItemFlyingIn(int kind, int level, float delay);
    MergeBoardItem* placeItemRandomly(int kind, int level, MergeCellRef excluded);
    bool addItemWithState(int kind, int level, int birthCount, std::int64_t readyTime, bool isPutIn, int putIn0,
                          int putIn1);
    bool removeFirstItem(int kind, int level);
    bool removeItemAt(int column, int row);
    MergeBoardItem* addBubbleItem(int kind, int level, MergeCellRef from);
    void swapItems(MergeBoardItem& a, MergeBoardItem& b);

    void saveBoard();
    bool loadBoard();
    static void resetBoardRecords();
    static void markBuildTargetsOnBoard();

    bool checkWelcomeBack();
    void openPlateAddChestPopup();
    void openPlateAddItemPopup();
    void openItemInfo(MergeItemData item);
    void refreshSelection();
    void showStartGuide();
    void showHint();
    void boardTick();

    MergeCells snapshot() const;
    // The reference is to the live list, so a caller that needs the pairs after the hints change
    // must copy them.
    const std::vector<std::pair<MergeCellRef, MergeCellRef>>& hints() const { return hints_; }
    int hintRounds() const { return hintRounds_; }
    engine::Node* selectionFrame() const { return frame_.get(); }
    // Where coin items fly (the screen's coin counter).
    void setCoinTarget(engine::Node* node) { coinTarget_ = node; }

private:
    MergeBoardPanel() = default;
    bool init(engine::Node* screen);
    void newBoard();
    void flyInItem(MergeBoardItem& item, float delay);
    void tapSelected(MergeBoardItem& item);
    void dropOnCell(MergeBoardItem& source, MergeBoardItem& target);
    void select(MergeCellRef cell);
    void afterBoardDrop();
    void markFound(MergeItemData item);

    // Plain pointers hold no reference: the node tree keeps the items alive, so an entry must not
    // outlast its item's place among the children.
    std::array<MergeBoardItem*, kMergeCellCount> items_{};  // children of the panel
    // A counted reference back to the owner would form a cycle that keeps both alive.
    engine::Node* screen_ = nullptr;                         // the hosting screen owns the panel
    engine::RefPtr<engine::Node> frame_;
    MergeCellRef selected_;
    std::vector<std::pair<MergeCellRef, MergeCellRef>> hints_;
    float idle_ = 0;
    int hintRounds_ = 0;
    bool dragSound_ = false;
    // Counted, unlike screen_, so the node stays valid as a flight target even after it has left
    // its parent.
    engine::RefPtr<engine::Node> coinTarget_;
};

}  // namespace game
