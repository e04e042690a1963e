// Constant tables of the home decoration event: grid sides, item shapes, phase sizes and rewards.
#pragma once
#include <array>
#include <cstdint>

namespace game {

constexpr int kHomeRooms = 2;
constexpr int kHomeItemsPerRoomTable = 21;  // rows of the per-item tables (the dining room uses 14)
constexpr int kHomePhases = 4;
constexpr int kHomeShapeSide = 6;

// A (GameItem kind, amount) pair; kind -1 is nothing.
struct HomeReward {
    int kind = -1;
    int count = 0;
};

// 1 where a cell of the item lies; [row][column], row 0 at the bottom of the board.
using HomeShape = std::array<std::array<std::uint8_t, kHomeShapeSide>, kHomeShapeSide>;

// Every accessor keeps its indices to the table's range, so a tampered record reads a real entry.
int homeClampRoom(int room);
int homeClampItem(int found);
int homeGridSide(int room, int found);             // N of the N x N board; 0 for items a room lacks
const HomeShape& homeItemShape(int room, int found);
int homePhaseItemCount(int room, int phase);       // {5,5,5,6} and {4,5,5,0}
int homeTicketCostEntry(int index);                // 8 entries, all 1
HomeReward homeChapterReward(int room, int phase, int i);  // i 0..3
HomeReward homeTopReward(int room, int i);                 // i 0..2
HomeReward homeShopReward(int pack, int i);                // pack 0..2, i 0..3

}  // namespace game
