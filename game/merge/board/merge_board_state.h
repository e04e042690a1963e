// Merge board rules over a snapshot of its 63 cells: geometry, drops, placements, new board, hints, records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/items/merge_items.h"

namespace game {

constexpr int kMergeCellCount = kMergeColumns * kMergeRows;

// One cell as the rules see it; index = row * 9 + column.
struct MergeCell {
    int kind = 0;
    int level = 0;
    bool bubble = false;
    bool charged = false;
    int charges = 0;
    std::int64_t readyTime = 0;
    bool fed = false;
    int feed0 = 0, feed1 = 0;
    MergeItemData item() const { return {kind, level}; }
};
using MergeCells = std::array<MergeCell, kMergeCellCount>;

struct MergeCellRef {
    int column = -1;
    int row = -1;
    bool valid() const { return column >= 0 && row >= 0; }
    friend bool operator==(const MergeCellRef&, const MergeCellRef&) = default;
};
inline int mergeCellIndex(int column, int row) { return row * kMergeColumns + column; }

// ---- geometry ----
engine::Vec2 mergeCellCentre(int column, int row);
// Columns 7..8 of rows 5..6 are never used.
bool isUsableMergeCell(int column, int row);
bool isInMergeBoardArea(engine::Vec2 local);
// The cell under a point of the panel's space, clamped to the grid.
MergeCellRef mergePointToCell(engine::Vec2 local);
int mergeFreeCellCount(const MergeCells& cells);

// ---- drops ----
// A copy item of power 1, 2, 3 may copy a target below level 9, below 11, at most 12.
bool copyPowerAllows(int power, int targetLevel);
// Whether the target of an equal item goes one level up (or changes chain at its top).
bool mergeItemCanLevelUp(MergeItemData item);
// The merge-possible effect while dragging source over target.
bool mergeHighlightOnDrag(const MergeCell& source, const MergeCell& target);
enum class MergeDropAction { SpringBack, Merge, Swap, Feed, Copy };
// A drop on another usable cell; targetAcceptsFeed is the target's feeding check.
MergeDropAction classifyMergeDrop(const MergeCell& source, const MergeCell& target, bool targetAcceptsFeed);

// ---- placements (draws from the game's random generator) ----
// Sweeps rows (g + j) mod 7, columns (f + k) mod 7, 101 times, 25 %; else the first empty usable cell.
MergeCellRef pickPlacementCell(const MergeCells& cells, MergeCellRef excluded);
// From a random row and column, scanning cyclically: the first empty usable cell.
MergeCellRef pickBubbleCell(const MergeCells& cells);
struct MergePlacement {
    MergeCellRef cell;
    MergeItemData item;
};
// A chest's n items of levels 1..maxLevel; none when fewer than n cells are free or nothing can be drawn.
std::vector<MergePlacement> chestItemPlacements(const MergeCells& cells, int count, int maxLevel);
// The first board: two flowers at (7, 1) and (8, 1), then 9 food, 7 chairs, 7 vacation, 6 tasty items.
std::vector<MergePlacement> newBoardPlacements();

// ---- hints ----
std::vector<std::pair<MergeCellRef, MergeCellRef>> mergeHintPairs(const MergeCells& cells);

// ---- stored records ----
const char* mergeBoardKey();  // "merge_plate", "merge_plate2" in theme 1
std::string formatBoardRecord(const MergeCells& cells);
// None for a text under 126 characters or one that splits into fewer than 126 numbers.
std::optional<std::array<MergeItemData, kMergeCellCount>> parseBoardRecord(const std::string& text);
std::string formatBirthRecord(const MergeCells& cells);
struct MergeBirthRecord {
    int column = 0, row = 0, charges = 0;
    std::int64_t readyTime = 0;
    bool fed = false;
    int feed0 = 0, feed1 = 0;
};
// Whole groups of 7 of a text over 13 characters; none otherwise.
std::vector<MergeBirthRecord> parseBirthRecord(const std::string& text);

}  // namespace game
