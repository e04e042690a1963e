// Board rules: point to cell, the drop table, placements, chest items, the new board, hints and the records.
#include "game/merge/board/merge_board_state.h"

#include "../../progress/progress_test_util.h"
#include <set>

#include "engine/platform/random.h"
#include "game/merge/items/merge_state.h"

namespace {

using game::MergeCell;
using game::MergeCellRef;
using game::MergeDropAction;

// Checks the board rules as plain functions over an array of 63 cells, without a panel or nodes.
// Cells are stored row by row, so index = row * 9 + column, and the 2 by 2 corner from (7, 5) to
// (8, 6) is part of the array but can't be used. Random placements are checked by what must hold
// for any draw, such as staying on usable cells. The records turn the same array into text and
// back, and damaged text must give either no board or values within range.
class MergeBoardStateTest : public progress_test::StateTest {
protected:
    static MergeCell cell(int kind, int level, bool bubble = false) {
        MergeCell c;
        c.kind = kind;
        c.level = level;
        c.bubble = bubble;
        return c;
    }
    // Fills the corner cells too, so a test makes room just by clearing the cells it wants free.
    static game::MergeCells full() {
        game::MergeCells cells{};
        for (auto& c : cells) c = cell(1, 1);
        return cells;
    }
};

TEST_F(MergeBoardStateTest, PointToCellAndCorner) {
    // Row 0 is at the top while y grows upward, so (13, 617) is the first cell and (785, 17) the
    // last. The final two points differ by 2 in y and straddle the border between rows 6 and 5.
    const struct {
        float x, y;
        int c, r;
    } rows[] = {{13, 617, 0, 0}, {56, 59, 0, 6}, {785, 17, 8, 6}, {99, 101, 1, 6}, {99, 103, 1, 5}};
    for (const auto& r : rows) EXPECT_EQ(game::mergePointToCell({r.x, r.y}), (MergeCellRef{r.c, r.r})) << r.x << "," << r.y;
    // The edges are tight: x 12 is outside though 13 still hits column 0, and y 617 is inside
    // while 618 is not.
    EXPECT_FALSE(game::isInMergeBoardArea({12, 300}));
    EXPECT_FALSE(game::isInMergeBoardArea({400, 618}));
    EXPECT_TRUE(game::isInMergeBoardArea({400, 617}));
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 7; ++r) EXPECT_EQ(game::isUsableMergeCell(c, r), !(c >= 7 && r >= 5)) << c << "," << r;
    EXPECT_EQ(game::mergeFreeCellCount(game::MergeCells{}), 59);
}

TEST_F(MergeBoardStateTest, DropTable) {
    // The rows pin down which rule wins. Whether the target takes the source as feed is passed in
    // by the caller, not worked out from the two cells. A level 4 copy item of power 1, 2 or 3
    // copies up to level 8, 10 or 12; one level higher the drop becomes a swap.
    const struct {
        MergeCell source, target;
        bool feeds;
        MergeDropAction action;
        const char* why;
    } rows[] = {
        {cell(3, 2), cell(3, 2), false, MergeDropAction::Merge, "equal items"},
        {cell(26, 4), cell(26, 4), false, MergeDropAction::SpringBack, "top level that may not change"},
        {cell(1, 7), cell(1, 7), false, MergeDropAction::Merge, "top level that may change chain"},
        {cell(3, 2, true), cell(3, 2), false, MergeDropAction::Swap, "a bubbled source never merges"},
        {cell(3, 2), cell(3, 4), false, MergeDropAction::Swap, "same chain, other level"},
        {cell(29, 3), cell(13, 6), true, MergeDropAction::Feed, "feed accepted"},
        {cell(23, 4), cell(5, 8), false, MergeDropAction::Copy, "power 1 on 8"},
        {cell(23, 4), cell(5, 9), false, MergeDropAction::Swap, "power 1 on 9"},
        {cell(24, 4), cell(5, 10), false, MergeDropAction::Copy, "power 2 on 10"},
        {cell(24, 4), cell(5, 11), false, MergeDropAction::Swap, "power 2 on 11"},
        {cell(25, 4), cell(6, 12), false, MergeDropAction::Copy, "power 3 on 12"},
        {cell(25, 4), cell(7, 13), false, MergeDropAction::Swap, "power 3 on 13"},
        {cell(23, 4), cell(24, 4), false, MergeDropAction::Swap, "copy onto copy"},
        {cell(23, 4), cell(5, 3, true), false, MergeDropAction::Swap, "copy onto a bubble"},
        {cell(23, 3), cell(5, 3), false, MergeDropAction::Swap, "a wild below level 4 copies nothing"},
    };
    for (const auto& r : rows) EXPECT_EQ(game::classifyMergeDrop(r.source, r.target, r.feeds), r.action) << r.why;
    EXPECT_TRUE(game::mergeHighlightOnDrag(cell(3, 2), cell(3, 2)));
    // Being equal isn't enough to light up: these two are the same copy item at level 4.
    EXPECT_FALSE(game::mergeHighlightOnDrag(cell(23, 4), cell(23, 4)));
    EXPECT_TRUE(game::mergeHighlightOnDrag(cell(25, 4), cell(6, 12)));
}

TEST_F(MergeBoardStateTest, Placements) {
    // A full board gives a reference that isn't valid, so the caller has to test it before using
    // the cell.
    EXPECT_FALSE(game::pickPlacementCell(full(), {}).valid());
    // Only columns 7..8 free: the sweeps never reach them, the fallback does.
    auto cells = full();
    cells[static_cast<std::size_t>(game::mergeCellIndex(8, 2))] = {};
    cells[static_cast<std::size_t>(game::mergeCellIndex(7, 4))] = {};
    for (int seed = 0; seed < 5; ++seed) {
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        // The fallback doesn't depend on the seed: it takes the first free cell in row order, so
        // (8, 2) comes before (7, 4). With (8, 2) excluded the next one is found.
        EXPECT_EQ(game::pickPlacementCell(cells, {}), (MergeCellRef{8, 2}));
        EXPECT_EQ(game::pickPlacementCell(cells, {8, 2}), (MergeCellRef{7, 4}));
    }
    // Never the corner, never the excluded cell.
    game::MergeCells empty{};
    // Many draws, because a single one could miss the corner or the excluded cell by luck.
    for (int i = 0; i < 200; ++i) {
        const MergeCellRef c = game::pickPlacementCell(empty, {3, 3});
        ASSERT_TRUE(game::isUsableMergeCell(c.column, c.row));
        EXPECT_FALSE(c == (MergeCellRef{3, 3}));
        const MergeCellRef b = game::pickBubbleCell(empty);
        EXPECT_TRUE(game::isUsableMergeCell(b.column, b.row));
    }
}

TEST_F(MergeBoardStateTest, ChestItems) {
    auto cells = full();
    for (int c = 0; c < 5; ++c) cells[static_cast<std::size_t>(game::mergeCellIndex(c, 0))] = {};
    // Six items don't fit into five cells, so the answer is an empty list and not a part of the
    // items.
    EXPECT_TRUE(game::chestItemPlacements(cells, 6, 3).empty());  // 5 free
    cells[static_cast<std::size_t>(game::mergeCellIndex(5, 0))] = {};
    const auto six = game::chestItemPlacements(cells, 6, 3);
    ASSERT_EQ(six.size(), 6u);
    for (const auto& p : six) {
        // The free cells are the first six of the top row, so a placement in another row would
        // cover an item.
        EXPECT_EQ(p.cell.row, 0);
        EXPECT_GE(p.item.level, 1);
        EXPECT_LE(p.item.level, 3);
        EXPECT_GE(p.item.kind, 1);
        EXPECT_LE(p.item.kind, game::unlockedChainCount());
    }
    // Levels past every unlocked chain's top come down to the highest reachable (8 chains: 14).
    for (const auto& p : game::chestItemPlacements(game::MergeCells{}, 40, 16)) {
        // Level 16 was asked for, but the cap is 14, and the chain picked for an item must itself
        // reach the item's level.
        EXPECT_LE(p.item.level, 14);
        EXPECT_GE(game::mergeChainMaxLevel(p.item.kind), p.item.level);
        EXPECT_TRUE(game::isUsableMergeCell(p.cell.column, p.cell.row));
    }
    EXPECT_TRUE(game::chestItemPlacements(game::MergeCells{}, 6, 0).empty());  // no modulo by 0
}

TEST_F(MergeBoardStateTest, NewBoard) {
    const auto placed = game::newBoardPlacements();
    // Indexed by kind, from 1 to 8; slot 0 stays unused.
    int count[9] = {};
    std::set<int> cells;
    for (const auto& p : placed) {
        ++count[p.item.kind];
        EXPECT_EQ(p.item.level, 1);
        EXPECT_TRUE(game::isUsableMergeCell(p.cell.column, p.cell.row));
        // insert reports false for an index already in the set, so two items sharing a cell would
        // fail here.
        EXPECT_TRUE(cells.insert(game::mergeCellIndex(p.cell.column, p.cell.row)).second);
    }
    // The first two placements are fixed and come first, so the random ones have to work around
    // them. The counts below add up to 31, the number the panel expects on its first board.
    EXPECT_EQ(placed[0].cell, (MergeCellRef{7, 1}));
    EXPECT_EQ(placed[1].cell, (MergeCellRef{8, 1}));
    EXPECT_EQ(count[4], 2);
    EXPECT_EQ(count[5], 9);
    EXPECT_EQ(count[2], 7);
    EXPECT_EQ(count[7], 7);
    EXPECT_EQ(count[8], 6);
}

TEST_F(MergeBoardStateTest, Hints) {
    game::MergeCells cells{};
    cells[0] = cell(3, 2);
    cells[5] = cell(3, 2);
    cells[7] = cell(26, 4);
    cells[8] = cell(26, 4);  // top level that may not change: no hint
    // A bubble doesn't keep a pair from being hinted. With the pair of kind 26 left out, this one
    // is the second of the two hints.
    cells[10] = cell(4, 1, true);
    cells[11] = cell(4, 1);
    const auto hints = game::mergeHintPairs(cells);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].first, (MergeCellRef{0, 0}));
    EXPECT_EQ(hints[0].second, (MergeCellRef{5, 0}));
}

TEST_F(MergeBoardStateTest, Records) {
    game::MergeCells cells{};
    cells[0] = cell(3, 2);
    // Index 62 is the last cell of the array, so the round trip covers both ends.
    cells[62] = cell(25, 4);
    cells[20] = cell(17, 1);
    // Index 20 is 2 * 9 + 2, so its record below starts with 2*2; index 30 becomes 3*3 in the same
    // way.
    cells[20].charges = 5;
    cells[20].readyTime = 836500000;
    cells[30] = cell(13, 6);
    cells[30].fed = true;
    cells[30].feed0 = 1;
    const std::string board = game::formatBoardRecord(cells);
    EXPECT_EQ(board.substr(0, 8), "3*2*0*0*");
    EXPECT_EQ(board.back(), '*');
    const auto items = game::parseBoardRecord(board);
    ASSERT_TRUE(items.has_value());
    for (int i = 0; i < 63; ++i) EXPECT_EQ((*items)[static_cast<std::size_t>(i)], cells[static_cast<std::size_t>(i)].item()) << i;
    // Only the two generators are written, seven numbers for each: column, row, charges, ready
    // time, the fed flag and two feed counts. The items in cells 0 and 62 leave no trace here.
    EXPECT_EQ(game::formatBirthRecord(cells), "2*2*5*836500000*0*0*0*3*3*0*0*1*1*0*");
    const auto births = game::parseBirthRecord(game::formatBirthRecord(cells));
    ASSERT_EQ(births.size(), 2u);
    EXPECT_EQ(births[0].readyTime, 836500000);
    EXPECT_TRUE(births[1].fed);

    // Short texts, and long ones that split into fewer than 126 numbers, are no board.
    EXPECT_FALSE(game::parseBoardRecord(std::string(125, '1')).has_value());
    allowLog("fields, no board");
    // Long enough by its characters, but without a star it's a single number.
    EXPECT_FALSE(game::parseBoardRecord(std::string(251, '1')).has_value());
    std::string few;
    for (int i = 0; i < 70; ++i) few += "12*";  // 210 characters, 70 numbers
    EXPECT_FALSE(game::parseBoardRecord(few).has_value());
    // A stored kind 15 comes back as the copy item of power 1; one outside the tables as nothing.
    std::string text = "15*2*99*1*";
    // Fills up to 63 cells, so the text passes the count of 126 and the bad field alone is tested.
    for (int i = 2; i < 63; ++i) text += "0*0*";
    expectLog("stored record merge_plate: 1 field(s) out of range (2)");
    const auto loaded = game::parseBoardRecord(text);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ((*loaded)[0], game::MergeItemData(23, 4));
    EXPECT_EQ((*loaded)[1], game::MergeItemData());
    EXPECT_TRUE(game::parseBirthRecord("1*2*3*4*5*6*").empty());  // 13 characters or fewer
    expectLog("; a record cut short");
    // Nine numbers make one full record of seven; the two left over are dropped with a log entry.
    EXPECT_EQ(game::parseBirthRecord("1*2*3*4*5*6*7*8*9*").size(), 1u);
    // A record whose cell lies off the board belongs to no cell; its other numbers read within range.
    const auto off = game::parseBirthRecord("9*0*3*4*0*0*0*1*1*-5*-1*7*2*2*");
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].charges, 0);
    EXPECT_EQ(off[0].readyTime, 0);
    EXPECT_TRUE(off[0].fed) << "a flag above 1 reads as set";
}

}  // namespace
