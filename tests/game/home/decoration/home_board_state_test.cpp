// The home board's rules: item placement, the shape map, pictures and the found-piece draws.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "support/game_test.h"
#include "game/home/decoration/home_board_state.h"
#include "game/home/decoration/home_event_state.h"

namespace game {
namespace {

// Tests the board rules without building any screen. atItem puts the stored event state at a given
// room and number of found items, which selects the current item, and the tests then call the rule
// functions directly. Placement also reads and writes the item's stored cell, so those tests set
// or clear it first. Random draws are made repeatable by seeding the engine's generator before the
// call.
class HomeBoardTest : public testsupport::GameTest {
protected:
    static void atItem(int room, int found) {
        resetHomeRound();
        setHomeRoomIndex(room);
        // Written straight into the shared config list, so it has to be saved explicitly.
        homeConfigs()[kHomeSlotFound] = found;
        saveHomeConfig();
    }
};

// One placement and its expected outcome. A storedRow of -1 means that no cell was stored
// beforehand.
struct PlaceCase {
    int room, found;
    engine::Size size;
    int storedRow, storedColumn;
    engine::Vec2 position;
    int row, column;
    const char* why;
};

TEST_F(HomeBoardTest, PlacesTheItemAndKeepsItsCell) {
    // Cell positions divide 572 by 474 into side * side cells and shift the centre by -3. The
    // column gives x and the row gives y. In a 3x3 grid, cell 1,1 has its centre at 1.5 * 572 / 3
    // - 3 = 283 and 1.5 * 474 / 3 - 3 = 234. Cell 9,-7 is clamped to 3,0 in its 4x4 grid.
    const PlaceCase kCases[] = {
        {0, 0, {200, 200}, -1, -1, {267, 239}, 0, 0, "living 2x2: fixed"},
        {1, 0, {200, 200}, -1, -1, {222, 190}, 0, 0, "dining 2x2: its own point"},
        {1, 1, {200, 200}, -1, -1, {267, 300}, 0, 0, "dining 3x3: fixed"},
        {1, 1, {200, 200}, 2, 2, {267, 300}, 0, 0, "dining 3x3: a stored cell is ignored"},
        {0, 1, {300, 300}, -1, -1, {283, 234}, 1, 1, "living 3x3: the one cell that fits"},
        {0, 1, {600, 600}, -1, -1, {267, 239}, 0, 0, "no cell fits: board centre, cell 0,0"},
        {0, 6, {100, 100}, 2, 3, {(3 + 0.5f) * 286 / 3 - 3, (2 + 0.5f) * 237 / 3 - 3}, 2, 3, "stored"},
        {0, 2, {100, 100}, 9, -7, {(0.5f) * 143 - 3, (3.5f) * 118.5f - 3}, 3, 0, "tampered cell clamped"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        atItem(c.room, c.found);
        if (c.storedRow != -1) setHomeItemCell(c.storedRow, c.storedColumn);
        HomeItemPlacement p = placeHomeItem(c.size);
        EXPECT_FLOAT_EQ(p.position.x, c.position.x);
        EXPECT_FLOAT_EQ(p.position.y, c.position.y);
        EXPECT_EQ(p.row, c.row);
        EXPECT_EQ(p.column, c.column);
        // With nothing stored before, the chosen cell must have been saved by the call itself.
        if (c.storedRow == -1) {
            EXPECT_EQ(homeItemCell(), std::make_pair(c.row, c.column)) << "stored";
        }
    }
}

TEST_F(HomeBoardTest, ChosenCellIsStoredAndReturnedOnTheNextVisit) {
    atItem(0, 8);  // 6x6, a small picture fits many cells
    std::set<std::pair<int, int>> seen;
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        engine::Random::seed(seed);
        // Clears the stored cell, or the previous pass's cell would be reused and the new seed
        // would have no effect.
        setHomeItemCell(-1, -1);
        HomeItemPlacement first = placeHomeItem({150, 150});
        seen.insert({first.row, first.column});
        // Not seeded again, so a new draw could land elsewhere. Getting the same cell each time
        // shows that the stored one is used.
        HomeItemPlacement again = placeHomeItem({150, 150});
        EXPECT_EQ(again.row, first.row);
        EXPECT_EQ(again.column, first.column);
        EXPECT_EQ(homeItemCell(), std::make_pair(first.row, first.column));
        engine::Vec2 c = again.position;
        // Half of the 150 wide picture is 75, so these bounds keep it on the board, with 3 units
        // of slack at the left and bottom.
        EXPECT_GE(c.x, 75 - 3);
        EXPECT_LE(c.x, 570 - 75);
        EXPECT_GE(c.y, 75 - 3);
        EXPECT_LE(c.y, 472 - 75);
    }
    EXPECT_GT(seen.size(), 3u) << "the cell is drawn, not fixed";
}

using Rows = std::array<const char*, 6>;
HomeShapeMap mapOf(const Rows& rows) {
    // Starts all zero. The column loop stops at the end of each string, so "" leaves a row empty
    // and "11" sets just its first two cells.
    HomeShapeMap m{};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; rows[r][c]; ++c) m[r][c] = rows[r][c] == '1';
    return m;
}

struct ShapeCase {
    int room, found, row, column;
    Rows expected;
    const char* why;
};

TEST_F(HomeBoardTest, ShapeMapIsAnchoredOnTheItemCellAndClippedToTheGrid) {
    // The item's cell is the anchor, and whatever falls outside the grid is dropped. Item 9 at
    // cell 3,4 is a column of three, so it covers rows 2 to 4 of column 4.
    const ShapeCase kCases[] = {
        {0, 0, 0, 0, {"11", "11", "", "", "", ""}, "2x2 fills its grid"},
        {1, 1, 0, 0, {"", "111", "111", "", "", ""}, "dining item 1 sits on rows 1 and 2"},
        {0, 3, 0, 3, {"0011", "", "", "", "", ""}, "right end clipped at column 4"},
        {0, 1, 0, 0, {"011", "111", "111", "", "", ""}, "anchor never below row or column 0"},
        {0, 15, 5, 0, {"", "", "", "110", "010", "111"}, "top two rows clipped"},
        {0, 9, 3, 4, {"", "", "00001", "00001", "00001", ""}, "a column centred on its cell"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        HomeShapeMap m = homeShapeMap(c.room, c.found, homeGridSide(c.room, c.found), c.row, c.column);
        HomeShapeMap want = mapOf(c.expected);
        EXPECT_EQ(m, want);
    }
    // A piece counts as found once none of its cells is left set. Clearing three of the four is
    // not enough, and clearing the last one is.
    HomeShapeMap m = homeShapeMap(0, 0, 2, 0, 0);
    EXPECT_FALSE(homeShapeFound(m));
    m[0][0] = m[0][1] = m[1][0] = 0;
    EXPECT_FALSE(homeShapeFound(m));
    m[1][1] = 0;
    EXPECT_TRUE(homeShapeFound(m));
}

TEST_F(HomeBoardTest, PicturesByRoomAndCount) {
    // File numbers are the zero-based index plus one, with two digits: 13 gives 14. In room 1 an
    // index of 21 is past that room's items and falls back to picture 01 of the other room.
    EXPECT_EQ(homeItemPicture(0, 0), "device/deaf/hot/decorate_home_ui_box_keting_01.png");
    EXPECT_EQ(homeItemPicture(1, 13), "device/deaf/hot/decorate_home_ui_box_canting_14.png");
    EXPECT_EQ(homeItemPicture(1, 21), "device/deaf/hot/decorate_home_ui_box_keting_01.png");
    EXPECT_EQ(foundItemPicture(0, 20), "device/deaf/hot/decorate_home_collect_keting_item_21.png");
    EXPECT_EQ(foundItemPicture(1, 0), "device/deaf/hot/decorate_home_collect_canting_item_01.png");
    EXPECT_EQ(foundItemPicture(1, 21), "device/deaf/hot/decorate_home_collect_keting_item_01.png");
}

TEST_F(HomeBoardTest, FoundPieceRewardDraws) {
    bool sawDouble = false, sawSingle = false;
    std::set<int> bases;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::seed(seed);
        // seed % 2 gives a count of 0 or 1, and for both the base is fixed at 1000.
        HomeCollectReward first = rollHomeCollectReward(seed % 2);
        EXPECT_EQ(first.base, 1000);
        EXPECT_EQ(first.reward, first.doubled ? 2000 : 1000);
        HomeCollectReward later = rollHomeCollectReward(7);
        // Later bases are 1000 + 100 * n with n from 0 to 50, hence the range of 1000 to 6000 in
        // hundreds.
        EXPECT_GE(later.base, 1000);
        EXPECT_LE(later.base, 6000);
        EXPECT_EQ(later.base % 100, 0);
        EXPECT_EQ(later.reward, later.doubled ? 2 * later.base : later.base);
        bases.insert(later.base);
        (later.doubled ? sawDouble : sawSingle) = true;
    }
    EXPECT_TRUE(sawDouble);
    EXPECT_TRUE(sawSingle);
    EXPECT_GT(bases.size(), 20u);

    // The draw order: the amount first, then the double test.
    engine::Random::seed(99);
    // Repeats the two draws by hand from the same seed. Swapping them inside the function would
    // change both results. Doubling needs a draw of 91 to 99, so it happens 9 times in 100.
    int a = engine::Random::next() % 51, d = engine::Random::next() % 100;
    engine::Random::seed(99);
    HomeCollectReward r = rollHomeCollectReward(4);
    EXPECT_EQ(r.base, 1000 + 100 * a);
    EXPECT_EQ(r.doubled, d > 90);
}

TEST_F(HomeBoardTest, CoinLabelRollSpinsTheLastDigits) {
    // Twelve steps that end exactly on the total. The second argument is the amount added, not the
    // target, so from 1000 the last step gives 2000.
    const int kFromZero[] = {31, 142, 253, 364, 475, 586, 597, 708, 819, 820, 931, 1000};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(homeCoinRollValue(0, 1000, c), kFromZero[c - 1]) << c;
    EXPECT_EQ(homeCoinRollValue(1000, 1000, 1), 1031);
    EXPECT_EQ(homeCoinRollValue(1000, 1000, 12), 2000);
}

TEST_F(HomeBoardTest, CoinBonusIsRareAndNeverDuringTheSecondGuide) {
    int shown = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Random::seed(seed);
        int amount = rollHomeCoinBonusAmount(0);
        EXPECT_TRUE(amount == 0 || amount == 1000 || amount == 2000);
        shown += amount != 0;
        // Seeds again with the same value, so the argument alone decides the result: 1 suppresses
        // the bonus even where 0 would have shown it.
        engine::Random::seed(seed);
        EXPECT_EQ(rollHomeCoinBonusAmount(1), 0);
    }
    // Wide bounds for 400 draws: the bonus has to occur, but in well under a fifth of them.
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 70);
}

}  // namespace
}  // namespace game
