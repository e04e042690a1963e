// Geometry and draws of the home board: cells, item placement, the shape map, pictures, rewards.
#pragma once
#include <array>
#include <string>

#include "engine/base/math.h"
#include "game/home/decoration/home_event_tables.h"

namespace game {

constexpr float kHomeCellWidth = 286.0f;
constexpr float kHomeCellHeight = 237.0f;

float homeBoardScale(int n);  // 2 / N; 1 for a board without cells
engine::Vec2 homeCellCenter(int row, int column, int n);
engine::Vec2 homeCellCorner(int row, int column, int n);
engine::Vec2 homeFixedItemPosition(int room, int found);
// The boards whose item always stands at its fixed position: N = 2, and the dining room's N = 3.
bool homeItemHasFixedPosition(int room, int n);

struct HomeItemPlacement {
    engine::Vec2 position{267, 239};
    int row = 0;
    int column = 0;
};

// Places the current item (room slot 1, found slot 9) of the given picture size, choosing and
// storing its cell on the first call for the item; later calls return the stored cell.
HomeItemPlacement placeHomeItem(engine::Size itemSize);

// 1 where the item still covers a cell of the N x N grid; opened blocks are cleared by the caller.
using HomeShapeMap = std::array<std::array<int, kHomeShapeSide>, kHomeShapeSide>;
HomeShapeMap homeShapeMap(int room, int found, int n, int itemRow, int itemColumn);
bool homeShapeFound(const HomeShapeMap& map);  // no covered cell of the item left

std::string homeItemPicture(int room, int found);   // the board's picture of the hidden item
std::string foundItemPicture(int room, int found);  // the found-item popups' picture

// Draws with the process generator, in the order the screens make them.
int rollHomeCoinBonusAmount(int guideStep2);  // 0 for no bonus, else 1000 or 2000
struct HomeCollectReward {
    int base = 0;
    int reward = 0;
    bool doubled = false;
};
HomeCollectReward rollHomeCollectReward(int found);
// What the rolling coin label shows at tick c (1..12) of a roll from `from` over `base`.
int homeCoinRollValue(int from, int base, int c);

}  // namespace game
