// Geometry and draws of the panda home board: cells, item placement, the cell map, coin draws.
#pragma once
#include <array>

#include "engine/base/math.h"
#include "game/home/decoration/home_board_state.h"
#include "game/home/panda/panda_home_tables.h"

namespace game {

float pandaHomeBoardScale(int n);  // 2 / N; 1 for a board without cells
engine::Vec2 pandaHomeCellCentre(int row, int column, int n);
engine::Vec2 pandaHomeCellCorner(int row, int column, int n);

// Places the current item (slot 8) of the given picture size: the stored cell when there is one,
// else a drawn cell that is then stored. Returns the item's centre in board coordinates.
engine::Vec2 placePandaHomeItem(engine::Size itemSize);

// 1 where a cell of the item is under the N x N board, laid from the item's cell.
using PandaCellMap = std::array<std::array<int, kPandaShapeSide>, kPandaShapeSide>;
PandaCellMap pandaHomeShapeMap(int item, int n, int itemRow, int itemColumn);
// The map of the current item with the blocks the record holds open cleared.
PandaCellMap pandaHomeCoveredMap();
bool pandaHomeItemUncovered(const PandaCellMap& map);

// Draws with the process generator, in the order the screens make them.
int rollPandaHomeGold(int guideStep);  // 0 for no coins, else 1,000 or 2,000
HomeCollectReward rollPandaHomeFoundReward(int found);

// The find of the current item, settled at once: its coins are paid and the reward stored until
// the album records the item, so a relaunch shows the found popup again without paying twice.
HomeCollectReward pandaHomeRecordFind(HomeCollectReward reward);
bool pandaHomePendingFind(HomeCollectReward* out);

}  // namespace game
