// Constant tables of the panda home event: board sides, item shapes, phase sizes, rewards, pictures.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/home/decoration/home_event_tables.h"

namespace game {

constexpr int kPandaItemTotal = 30;
constexpr int kPandaPhases = 4;
constexpr int kPandaShapeSide = 6;
constexpr int kPandaCostSteps = 8;

// 1 where a cell of the item lies; [shape row][shape column], as the table gives them.
using PandaShape = std::array<std::array<std::uint8_t, kPandaShapeSide>, kPandaShapeSide>;

// Every accessor keeps its index to the table's range, so a tampered record reads a real entry.
int pandaClampItem(int item);                 // 0..29
int pandaBlockRowCol(int item);               // N of the N x N board
const PandaShape& pandaTargetItem(int item);
int pandaPhaseSizeOf(int phase);              // {7, 7, 8, 8}; phase 4 (all found) reads 7
int pandaTicketCostEntry(int index);          // 8 entries, all 1; outside reads 1
HomeReward pandaChapterReward(int phase, int i);  // phase 0..3, i 0..3
HomeReward pandaTopReward(int i);                 // i 0..2
HomeReward pandaShopReward(int pack, int i);      // pack 0..2, i 0..2

// Item pictures by item index; an index outside 0..29 gives the first picture.
std::string pandaItemSmallPicture(int item);
std::string pandaItemBoardFrame(int item);
std::string pandaItemLargePicture(int item);
inline constexpr const char* kPandaItemSheet = "device/lady/twice/panda_home_phase2x.plist";

}  // namespace game
