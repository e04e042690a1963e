// The panda home board's rules: cell geometry, item placement, the cell map and the coin draws.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/random.h"
#include "game/home/panda/panda_home_board_state.h"
#include "game/home/panda/panda_home_state.h"
#include "support/game_test.h"

namespace game {
namespace {

// Checks the panda home board's rules on the saved record alone, with no screen. The number of
// found items selects the current item and its grid; the item's cell is drawn once and stored, and
// opened blocks then uncover the shape laid out around that cell. Random draws are made repeatable
// by seeding the engine's generator, and many seeds are tried where a rule must hold for a range
// of outcomes.
class PandaBoardTest : public testsupport::GameTest {
protected:
    // The reset comes before the two slots are written, since it would otherwise undo them. It
    // also drops any stored cell, so the next placement draws afresh.
    static void atItem(int found, int guide = 4) {
        pandaHomeResetRound();
        pandaHomeConfigs()[kPandaSlotFound] = found;
        pandaHomeConfigs()[kPandaSlotGuide] = guide;
        savePandaHomeRecord();
    }
    // Map entries are 0 or 1, so their sum is the number of marked cells.
    static int cells(const PandaCellMap& m) {
        int n = 0;
        for (const auto& r : m) for (int c : r) n += c;
        return n;
    }
};

TEST_F(PandaBoardTest, CellCentresAndCorners) {
    // A cell is 2 * 218.5 / n wide. On a 2 x 2 board column 0 is centred at 24.5 + 109.25 =
    // 133.75; on 6 x 6 the width shrinks to a third of 218.5.
    EXPECT_FLOAT_EQ(pandaHomeCellCentre(0, 0, 2).x, 24.5f + 0.5f * 218.5f);
    EXPECT_FLOAT_EQ(pandaHomeCellCentre(1, 1, 2).y, 22.0f + 1.5f * 216.0f);
    EXPECT_FLOAT_EQ(pandaHomeCellCentre(5, 5, 6).x, 24.5f + 5.5f * 218.5f / 3.0f);
    // A corner uses the column without the extra half: column 1 of 4 starts one width of 109.25
    // after the 24.5 margin.
    EXPECT_FLOAT_EQ(pandaHomeCellCorner(0, 1, 4).x, 24.5f + 2 * 0.5f * 218.5f * 0.5f);
    EXPECT_FLOAT_EQ(pandaHomeBoardScale(0), 1.0f);
}

TEST_F(PandaBoardTest, FirstItemAvoidsTheGuidedBlockAndStaysPut) {
    std::set<std::pair<int, int>> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        atItem(0, 1);
        placePandaHomeItem({100, 100});
        auto cell = pandaHomeItemCell();
        // With the guide at step 1, block (0, 1) is kept free of the item.
        EXPECT_NE(cell, std::make_pair(0, 1));
        seen.insert(cell);
        engine::Vec2 again = placePandaHomeItem({100, 100});
        EXPECT_EQ(pandaHomeItemCell(), cell) << "a stored cell is kept";
        EXPECT_EQ(again, pandaHomeCellCentre(cell.first, cell.second, 2));
    }
    // Excluding one block of the 2 x 2 board leaves three, and 40 seeds have to reach all of them,
    // so the draw is not stuck on one cell.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(PandaBoardTest, ItemTwentyOneSitsInRowZeroAndIsLaidWithoutCentring) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        atItem(21);
        engine::Vec2 p = placePandaHomeItem({300, 300});
        auto [row, column] = pandaHomeItemCell();
        EXPECT_EQ(row, 0);
        // This must stop the test on a bad column: an unplaced -1 cast to size_t would index far
        // outside the map.
        ASSERT_TRUE(column == 0 || column == 1);
        EXPECT_EQ(p, column == 1 ? engine::Vec2(300, 245) : engine::Vec2(233, 245));
        auto map = pandaHomeShapeMap(21, 6, row, column);
        // Its first shape row "0111" starts at the item's own column.
        EXPECT_EQ(map[0][static_cast<std::size_t>(column)], 0);
        EXPECT_EQ(map[0][static_cast<std::size_t>(column) + 1], 1);
        // All 22 cells of the shape fit on the 6 x 6 board from either column, so nothing is cut
        // off.
        EXPECT_EQ(cells(map), 22);
    }
}

TEST_F(PandaBoardTest, TooLargeAPictureLeavesTheItemUnplaced) {
    atItem(5);
    // An oversized picture gets a fixed position, and the cell stays at (-1, -1), the mark for not
    // placed.
    EXPECT_EQ(placePandaHomeItem({900, 900}), engine::Vec2(275, 250));
    EXPECT_EQ(pandaHomeItemCell(), std::make_pair(-1, -1));
}

TEST_F(PandaBoardTest, ShapeMapsAreCentredOnTheItemCell) {
    struct Case { int item, n, row, column, cells; std::pair<int, int> firstCell; const char* why; };
    // The three-wide row around column 1 starts at column 0. The plus around (2, 2) starts at (1,
    // 1), so its top arm is (1, 2); around (0, 0) the start of (-1, -1) is held at 0 and the arm
    // moves to (0, 1).
    const Case kCases[] = {
        {0, 2, 1, 0, 1, {1, 0}, "one cell on 2 x 2"},
        {2, 3, 1, 1, 3, {1, 0}, "a row of three centred"},
        {10, 5, 2, 2, 5, {1, 2}, "a plus"},
        {10, 5, 0, 0, 5, {0, 1}, "a plus at the corner starts at 0"},
        {18, 6, 5, 5, 6, {3, 4}, "rows and columns past the edge are dropped"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        auto map = pandaHomeShapeMap(c.item, c.n, c.row, c.column);
        // The count alone would accept a shifted shape, so one known cell is checked with it.
        EXPECT_EQ(cells(map), c.cells);
        EXPECT_EQ(map[static_cast<std::size_t>(c.firstCell.first)][static_cast<std::size_t>(c.firstCell.second)], 1);
    }
}

TEST_F(PandaBoardTest, OpenedBlocksUncoverTheItem) {
    atItem(0);
    // The cell is set by hand so that the block covering it is known: block = row * 2 + column,
    // which gives 3 for (1, 1).
    pandaHomeSetItemCell(1, 1);
    auto map = pandaHomeCoveredMap();
    EXPECT_FALSE(pandaHomeItemUncovered(map));
    pandaHomeOpenBlock(0);
    EXPECT_FALSE(pandaHomeItemUncovered(pandaHomeCoveredMap())) << "another block leaves it covered";
    pandaHomeOpenBlock(3);  // row 1, column 1 on the 2 x 2 board
    EXPECT_TRUE(pandaHomeItemUncovered(pandaHomeCoveredMap()));
    // A damaged cell outside the board marks nothing instead of writing past the map.
    EXPECT_EQ(cells(pandaHomeShapeMap(0, 2, 7, -3)), 0);
}

TEST_F(PandaBoardTest, CoinDraws) {
    std::set<int> gold, guided, firstTwo, later;
    int doubled = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Random::seed(seed);
        gold.insert(rollPandaHomeGold(4));
        guided.insert(rollPandaHomeGold(2));
        // The argument is 0 or 1 here, the first two finds, whose base is fixed at 1000. The call
        // below passes 5 to reach the random range.
        auto a = rollPandaHomeFoundReward(seed % 2);
        firstTwo.insert(a.base);
        auto b = rollPandaHomeFoundReward(5);
        later.insert(b.base);
        // The base stays undoubled in the result, so a doubled 3000 has a reward of 6000.
        EXPECT_EQ(b.reward, b.doubled ? 2 * b.base : b.base);
        doubled += b.doubled;
    }
    EXPECT_EQ(gold, (std::set<int>{0, 1000, 2000}));
    EXPECT_EQ(guided, (std::set<int>{1000, 2000})) << "the guided opening always pays";
    EXPECT_EQ(firstTwo, std::set<int>{1000});
    EXPECT_EQ(*later.begin(), 1000);
    EXPECT_LE(*later.rbegin(), 7000);
    // The set is ordered, so its last element is the largest draw; it must come close to the 7000
    // limit as well as respect it.
    EXPECT_GT(*later.rbegin(), 6000);
    // Out of 400 draws, 11 to 79 may be doubled: it has to happen, but stay well under a quarter
    // of the time.
    EXPECT_GT(doubled, 10);
    EXPECT_LT(doubled, 80);
    // The label's count-up is the home board's, shared.
    EXPECT_EQ(homeCoinRollValue(0, 1000, 12), 1000);
    // The second argument is the amount added, not the target: starting at 1000 and adding 1000
    // ends at 2000.
    EXPECT_EQ(homeCoinRollValue(1000, 1000, 12), 2000);
}

}  // namespace
}  // namespace game
