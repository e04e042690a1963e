// Geometry and draws of the home board: cells, item placement, the shape map, pictures, rewards.
#include "game/home/decoration/home_board_state.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/app/random_helpers.h"
#include "game/home/decoration/home_event_state.h"

namespace game {

// Turns a board of N x N cells into positions, hides an item on it, works out which cells the item
// covers and draws the coin rewards. The scale shrinks the cells as N grows, so the board keeps
// the size of two full cells each way. placeHomeItem reads the room, the found count and the
// stored cell from the event state and writes a newly chosen cell back. That cell is the input of
// homeShapeMap, and homeShapeFound reports success once the caller has cleared every covered cell
// of the map.
float homeBoardScale(int n) { return n > 0 ? 2.0f / static_cast<float>(n) : 1.0f; }

// With N = 4 the scale is 0.5 and a cell is 143 x 118.5, so cell 0, 0 has its centre at 68.5,
// 56.25. The -3 shifts the whole grid and has to match the bounds in placeHomeItem.
engine::Vec2 homeCellCenter(int row, int column, int n) {
    float s = homeBoardScale(n);
    return {(column + 0.5f) * kHomeCellWidth * s - 3, (row + 0.5f) * kHomeCellHeight * s - 3};
}

// Moves half a cell per index: with N = 2, column 0 gives x = 140 and column 1 gives 283. The
// division by 2.0f keeps the half that an integer division would drop.
engine::Vec2 homeCellCorner(int row, int column, int n) {
    float s = homeBoardScale(n);
    return {(column + 1) / 2.0f * kHomeCellWidth * s - 3, (row + 1) / 2.0f * kHomeCellHeight * s - 3};
}

engine::Vec2 homeFixedItemPosition(int room, int found) {
    if (room == 1 && found == 0) return {222, 190};
    if (room == 1 && found == 1) return {267, 300};
    return {267, 239};
}

bool homeItemHasFixedPosition(int room, int n) { return n == 2 || (room == 1 && n == 3); }

HomeItemPlacement placeHomeItem(engine::Size itemSize) {
    int room = homeRoomIndex();
    int found = homeItemsFound();
    int n = homeGridSide(room, found);
    bool fixed = homeItemHasFixedPosition(room, n);
    HomeItemPlacement out;
    auto [row, column] = homeItemCell();
    // A -1 in either coordinate means that no cell has been chosen for this item yet.
    if (row == -1 || column == -1) {
        if (fixed) {
            out.position = homeFixedItemPosition(room, found);
        } else {
            float w = itemSize.width, h = itemSize.height;
            std::vector<std::pair<int, int>> cells;
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    engine::Vec2 p = homeCellCenter(r, c, n);
                    // Keeps the cells where the whole picture stays on the board. A picture 300
                    // wide needs a centre between 147 and 420, which with N = 4 leaves columns 1
                    // and 2 (211.5 and 354.5).
                    if (p.x >= w / 2 - 3 && p.x <= 570 - w / 2 && p.y >= h / 2 - 3 && p.y <= 472 - h / 2)
                        cells.emplace_back(r, c);
                }
            }
            if (!cells.empty()) {
                // The cast comes before the modulo, so the index is unsigned and stays inside the
                // list whatever the sign of the draw.
                auto pick = cells[static_cast<std::size_t>(randomInt()) % cells.size()];
                out.row = pick.first;
                out.column = pick.second;
                out.position = homeCellCenter(out.row, out.column, n);
            }
        }
        // An item with a fixed position stores cell 0, 0 as well. That ends the -1 state, and
        // homeShapeMap still gets a usable cell.
        setHomeItemCell(out.row, out.column);
        return out;
    }
    if (fixed) {
        out.position = homeFixedItemPosition(room, found);
        return out;
    }
    // A stored cell off the grid (tampered, or an older grid) is brought back onto it.
    out.row = std::clamp(row, 0, std::max(0, n - 1));
    // The inner max keeps the upper bound at 0 for a board without cells; std::clamp is undefined
    // when its upper bound is below the lower one.
    out.column = std::clamp(column, 0, std::max(0, n - 1));
    out.position = homeCellCenter(out.row, out.column, n);
    return out;
}

HomeShapeMap homeShapeMap(int room, int found, int n, int itemRow, int itemColumn) {
    const HomeShape& shape = homeItemShape(room, found);
    // h and w reach from the shape's first row and column to its last filled ones, so empty
    // leading rows count as part of the size.
    int h = 0, w = 0;
    for (int i = 0; i < kHomeShapeSide; ++i) {
        for (int j = 0; j < kHomeShapeSide; ++j) {
            if (shape[i][j]) {
                h = std::max(h, i + 1);
                w = std::max(w, j + 1);
            }
        }
    }
    // Centres the shape on the item's cell: height 3 at row 4 covers rows 3 to 5. At the top and
    // left edges the shape is pushed inwards, while at the far edges the cells that stick out are
    // dropped below.
    int r0 = std::max(0, itemRow - h / 2);
    int c0 = std::max(0, itemColumn - w / 2);
    // This item stands at a fixed position that its cell does not describe, so its origin is set
    // by hand.
    if (room == 1 && found == 1) {
        r0 = 1;
        c0 = 0;
    }
    HomeShapeMap map{};
    // The map has kHomeShapeSide cells a side whatever N is, so the smaller of the two bounds the
    // writes.
    int side = std::min(n, kHomeShapeSide);
    for (int i = 0; i < kHomeShapeSide; ++i) {
        for (int j = 0; j < kHomeShapeSide; ++j) {
            int r = r0 + i, c = c0 + j;
            if (shape[i][j] && r >= 0 && r < side && c >= 0 && c < side) map[r][c] = 1;
        }
    }
    return map;
}

// A map with no covered cell counts as found, and that includes one that was empty from the start.
bool homeShapeFound(const HomeShapeMap& map) {
    for (const auto& row : map)
        for (int v : row)
            if (v) return false;
    return true;
}

namespace {
std::string numberedPicture(const char* prefix, int number) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s%02d.png", prefix, number);
    return buf;
}
}  // namespace

// Pictures are numbered from 01, so found = 4 gives 05. A count outside 0 to 20 falls back to the
// first picture of the room other than room 1.
std::string homeItemPicture(int room, int found) {
    if (found > 20 || found < 0) return numberedPicture("device/deaf/hot/decorate_home_ui_box_keting_", 1);
    return numberedPicture(room == 1 ? "device/deaf/hot/decorate_home_ui_box_canting_"
                                     : "device/deaf/hot/decorate_home_ui_box_keting_",
                           found + 1);
}

std::string foundItemPicture(int room, int found) {
    if (found > 20 || found < 0) return numberedPicture("device/deaf/hot/decorate_home_collect_keting_item_", 1);
    return numberedPicture(room == 1 ? "device/deaf/hot/decorate_home_collect_canting_item_"
                                     : "device/deaf/hot/decorate_home_collect_keting_item_",
                           found + 1);
}

int rollHomeCoinBonusAmount(int guideStep2) {
    // Drawn before the guide is looked at, so the generator moves on by one even when the guide
    // rules the bonus out. With draws from 0 up, 9 in 100 pass, and a second draw makes one in
    // four of those 2000.
    int r = randomInt() % 100;
    if (r < 91 || guideStep2 == 1) return 0;
    return randomInt() % 4 == 0 ? 2000 : 1000;
}

HomeCollectReward rollHomeCollectReward(int found) {
    HomeCollectReward out;
    // The first two pieces give a flat 1000 and take no draw here; later ones give 1000 to 6000 in
    // steps of 100.
    out.base = (found == 0 || found == 1) ? 1000 : 1000 + 100 * (randomInt() % 51);
    out.reward = out.base;
    // Draws 91 to 99 double the reward, 9 in 100. base keeps the single amount because the popup
    // counts it up twice.
    if (randomInt() % 100 > 90) {
        out.doubled = true;
        out.reward = 2 * out.base;
    }
    return out;
}

int homeCoinRollValue(int from, int base, int c) {
    if (c >= 12) return from + base;
    // Hundreds follow the progress and the last digits just flicker: from 0 over 2500, tick 6
    // gives 1250, cut to 1200, plus 66 and 20, so 1286. Tick 12 takes the branch above and lands
    // on the exact sum.
    int part = static_cast<int>(static_cast<double>(base) * c / 12.0);
    return from + 100 * (part / 100) + 11 * (c % 10) + 20;
}

}  // namespace game
