// Geometry and draws of the panda home board: cells, item placement, the cell map, coin draws.
#include "game/home/panda/panda_home_board_state.h"

#include <algorithm>
#include <vector>

#include "game/app/random_helpers.h"
#include "game/home/panda/panda_home_state.h"

namespace game {
namespace {

// Works out where the cells and the hidden item lie on an N x N board and which cells still cover
// the item, and draws the coin rewards. Cell sizes are given for a 2 x 2 board and scaled by 2 /
// N. Placement stores the cell it draws, and the cell map is later laid from that stored cell, so
// placement has to come first.
constexpr float kCellWidth = 218.5f;
constexpr float kCellHeight = 216.0f;
constexpr float kLeft = 24.5f, kRight = 445.0f, kBottom = 22.0f, kTop = 440.0f;
constexpr int kWideItem = 21;  // laid from its cell without centring, in row 0

int currentSide() { return pandaBlockRowCol(pandaHomeItemsFound()); }

}  // namespace

// A side of 2 gives 1 and a side of 4 gives 0.5; zero or less gives 1 and avoids the division.
float pandaHomeBoardScale(int n) { return n > 0 ? 2.0f / static_cast<float>(n) : 1.0f; }

engine::Vec2 pandaHomeCellCentre(int row, int column, int n) {
    // On a 2 x 2 board, cell (0, 0) has its centre at (133.75, 130).
    float s = pandaHomeBoardScale(n);
    return {kLeft + (static_cast<float>(column) + 0.5f) * kCellWidth * s,
            kBottom + (static_cast<float>(row) + 0.5f) * kCellHeight * s};
}

engine::Vec2 pandaHomeCellCorner(int row, int column, int n) {
    // Moves half a scaled cell per row or column: on a 2 x 2 board, (1, 1) gives (243, 238), while
    // its centre is (352.25, 346).
    float s = pandaHomeBoardScale(n);
    return {kLeft + static_cast<float>(column + 1) * 0.5f * kCellWidth * s,
            kBottom + static_cast<float>(row + 1) * 0.5f * kCellHeight * s};
}

engine::Vec2 placePandaHomeItem(engine::Size size) {
    const int item = pandaHomeItemsFound();
    const int n = currentSide();
    auto [row, column] = pandaHomeItemCell();
    // A -1 in either part means that no cell is stored yet.
    const bool stored = row != -1 && column != -1;
    if (item == kWideItem) {
        if (!stored) {
            column = randomInt() % 2 == 1 ? 1 : 0;
            row = 0;
            pandaHomeSetItemCell(row, column);
        }
        // Column 0 gives x = 233 and column 1 gives x = 300.
        return row != 0 || column != 0 ? engine::Vec2{300, 245} : engine::Vec2{233, 245};
    }
    if (stored) return pandaHomeCellCentre(row, column, n);
    std::vector<std::pair<int, int>> candidates;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The first guide points at block 1: the item is never under it then.
            if (n == 2 && pandaHomeGuideStep() == 1 && i == 0 && j == 1) continue;
            engine::Vec2 c = pandaHomeCellCentre(i, j, n);
            // Keeps only cells where the whole picture fits. With a width of 200 on a 2 x 2 board,
            // x must lie between 124.5 and 345, so column 0 at 133.75 passes and column 1 at
            // 352.25 does not.
            if (c.x >= kLeft + size.width / 2 && c.x <= kRight - size.width / 2 &&
                c.y >= kBottom + size.height / 2 && c.y <= kTop - size.height / 2) {
                candidates.emplace_back(i, j);
            }
        }
    }
    // No cell fits: a fixed point is returned and nothing is stored, so the next call draws again.
    if (candidates.empty()) return {275, 250};
    auto pick = candidates[static_cast<std::size_t>(randomInt()) % candidates.size()];
    pandaHomeSetItemCell(pick.first, pick.second);
    return pandaHomeCellCentre(pick.first, pick.second, n);
}

PandaCellMap pandaHomeShapeMap(int item, int n, int itemRow, int itemColumn) {
    PandaCellMap map{};
    const PandaShape& shape = pandaTargetItem(item);
    int h = 0, w = 0;
    for (int x = 0; x < kPandaShapeSide; ++x) {
        int inColumn = 0, inRow = 0;
        for (int y = 0; y < kPandaShapeSide; ++y) {
            // Swapped indices let one pass sum column x and row x together; the largest sums
            // become the shape's height and width.
            inColumn += shape[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            inRow += shape[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        }
        h = std::max(h, inColumn);
        w = std::max(w, inRow);
    }
    // Centres the shape on its cell: height 3 at row 2 starts at row 1. The lower bound of 0 also
    // covers an unstored cell of -1.
    int r0 = std::max(0, itemRow - h / 2);
    int c0 = std::max(0, itemColumn - w / 2);
    if (pandaClampItem(item) == kWideItem) {
        r0 = std::max(0, itemRow);
        c0 = std::max(0, itemColumn);
    }
    // Limits writes to both the board and the fixed-size map.
    const int side = std::min(n, kPandaShapeSide);
    int r = r0;
    for (const auto& shapeRow : shape) {
        bool marked = false;
        for (int x = 0; x < kPandaShapeSide; ++x) {
            if (!shapeRow[static_cast<std::size_t>(x)]) continue;
            if (n == 2) {
                // One block per cell on the smallest board: the item covers only its own cell.
                if (itemRow >= 0 && itemRow < 2 && itemColumn >= 0 && itemColumn < 2) {
                    map[static_cast<std::size_t>(itemRow)][static_cast<std::size_t>(itemColumn)] = 1;
                }
                marked = true;
            } else if (r < side && c0 + x < side) {
                map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c0 + x)] = 1;
                marked = true;
            }
        }
        // A shape row that marked nothing takes up no board row, so blank rows at the top do not
        // push the item down.
        if (marked && n != 2) ++r;
    }
    return map;
}

PandaCellMap pandaHomeCoveredMap() {
    const int n = currentSide();
    auto [row, column] = pandaHomeItemCell();
    PandaCellMap map = pandaHomeShapeMap(pandaHomeItemsFound(), n, row, column);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Blocks are numbered row by row: on a side of 4, row 1 column 2 is block 6. An open
            // block no longer covers its cell.
            if (!pandaHomeBlockPresent(i * n + j)) map[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0;
        }
    }
    return map;
}

bool pandaHomeItemUncovered(const PandaCellMap& map) {
    for (const auto& row : map) {
        for (int c : row) {
            if (c) return false;
        }
    }
    return true;
}

int rollPandaHomeGold(int guideStep) {
    int r = randomInt() % 100;
    // Of the values 0 to 99, 86 give no coins. Guide step 2 skips this exit and so gets coins
    // every time.
    if (r <= 85 && guideStep != 2) return 0;
    // Three of the four values of the low two bits give 1000, the fourth 2000.
    return (randomInt() & 3) != 0 ? 1000 : 2000;
}

HomeCollectReward rollPandaHomeFoundReward(int found) {
    HomeCollectReward out;
    // From the third find on, the base is 1000 to 7000 in steps of 100.
    out.base = (found == 0 || found == 1) ? 1000 : 1000 + 100 * (randomInt() % 61);
    out.reward = out.base;
    if (randomInt() % 100 > 90) {
        out.doubled = true;
        // The base stays undoubled: 3400 is kept beside a reward of 6800, and the popup counts the
        // two parts separately.
        out.reward = 2 * out.base;
    }
    return out;
}

}  // namespace game
