// Constant tables of the home decoration event: grid sides, item shapes, phase sizes and rewards.
#include "game/home/decoration/home_event_tables.h"

#include <algorithm>
#include <string_view>

namespace game {
namespace {

// Serves the event's fixed numbers through small lookup functions, so callers never index the
// tables themselves. Rooms and found counts are clamped to the nearest entry, while a reward
// position outside its table yields kNone. The tables depend on each other: grid sides and shapes
// share the found count as index, and the phase sizes decide when a chapter's rewards are due.
constexpr int kCoins = 11;
constexpr int kTickets = 62;

// Shapes written row by row from the bottom, rows separated by "/", '1' = a cell of the item.
constexpr HomeShape shape(std::string_view rows) {
    // Starts with all cells 0 and fills them from the text. In "011/111/111" the first row leaves
    // column 0 empty and sets columns 1 and 2.
    HomeShape s{};
    int r = 0, c = 0;
    for (char ch : rows) {
        if (ch == '/') { ++r; c = 0; continue; }
        // Characters beyond the shape's side are dropped, not written outside the array.
        if (r < kHomeShapeSide && c < kHomeShapeSide) s[r][c] = ch == '1' ? 1 : 0;
        ++c;
    }
    return s;
}

// Indexed by room and by pieces already found: the first living-room piece lies on a 2 by 2 board,
// and from the seventh on the side is 6. The dining row's zeros pad the places after its 14
// pieces.
constexpr std::array<std::array<int, kHomeItemsPerRoomTable>, kHomeRooms> kBlockRowCol{{
    {2, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {2, 3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0},
}};

// Each shape has to fit the grid side at the same position in kBlockRowCol, so change the two
// together.
constexpr std::array<std::array<HomeShape, kHomeItemsPerRoomTable>, kHomeRooms> kTargetItems{{
    {shape("11/11"), shape("011/111/111"), shape("010/111/111"), shape("111"), shape("011/011/011"),
     shape("1"), shape("110/111/011"), shape("011/011/010"), shape("11111/11111/01110"),
     shape("1/1/1"), shape("111/111/111"), shape("111/111/111"), shape("1"), shape("11111"),
     shape("110/110/111"), shape("110/010/111/111/110"), shape("111/111/111"), shape("111/111/111"),
     shape("010/111/011"), shape("011/111/010"), shape("011/111/010")},
    {shape("11/11"), shape("111/111"), shape("111/111/111"), shape("111/111/111/111/111"),
     shape("111/111/010"), shape("111/111/111"), shape("1111/1111/0101"),
     shape("10000/11111/00011"), shape("111/111/111"), shape("11111/11111/11111"),
     shape("111/111/111"), shape("111/111/101"), shape("00110/11111/01110"), shape("111/111/111"),
     shape(""), shape(""), shape(""), shape(""), shape(""), shape(""), shape("")},
}};

// The rows add up to 21 and 14, the totals homeRoomItemTotal states separately. The dining room's
// last 0 goes with its three chapters.
constexpr std::array<std::array<int, kHomePhases>, kHomeRooms> kPhaseItems{{{5, 5, 5, 6}, {4, 5, 5, 0}}};

constexpr std::array<int, 8> kTicketCost{1, 1, 1, 1, 1, 1, 1, 1};

// Kind -1 with count 0 fails the checks in earnHomeChapter, so this entry pays nothing.
constexpr HomeReward kNone{-1, 0};
constexpr std::array<std::array<std::array<HomeReward, 4>, kHomePhases>, kHomeRooms> kChapterRewards{{
    {{{{{kCoins, 16000}, {0, 1}, {3, 1}, {2, 1}}},
      {{{kCoins, 18000}, {1, 1}, {4, 1}, {2, 1}}},
      {{{kCoins, 19000}, {0, 1}, {5, 1}, {2, 1}}},
      {{{kCoins, 20000}, {1, 1}, {6, 1}, {2, 1}}}}},
    {{{{{kCoins, 21000}, {0, 1}, {4, 1}, {2, 1}}},
      {{{kCoins, 22000}, {1, 1}, {5, 1}, {2, 1}}},
      {{{kCoins, 24000}, {0, 1}, {6, 1}, {2, 1}}},
      {{kNone, kNone, kNone, kNone}}}},
}};

// The first entry of each room is paid through addCoins by its count alone; earnHomeChapter
// doesn't read its kind.
constexpr std::array<std::array<HomeReward, 3>, kHomeRooms> kTopRewards{{
    {{{21, 70000}, {1, 2}, {0, 2}}},
    {{{21, 90000}, {0, 2}, {1, 2}}},
}};

constexpr std::array<std::array<HomeReward, 4>, 3> kShopRewards{{
    {{{kCoins, 30000}, {kTickets, 5}, {1, 2}, kNone}},
    {{{kCoins, 10000}, {kTickets, 10}, {0, 2}, {5, 2}}},
    {{{kCoins, 20000}, {kTickets, 8}, {1, 1}, {6, 1}}},
}};

template <typename T>
bool inRange(int i, const T& table) { return i >= 0 && i < static_cast<int>(table.size()); }

}  // namespace

int homeClampRoom(int room) { return std::clamp(room, 0, kHomeRooms - 1); }
// After the 21st living-room piece the count 21 reads entry 20, so lookups stay inside the tables.
int homeClampItem(int found) { return std::clamp(found, 0, kHomeItemsPerRoomTable - 1); }

int homeGridSide(int room, int found) { return kBlockRowCol[homeClampRoom(room)][homeClampItem(found)]; }

const HomeShape& homeItemShape(int room, int found) {
    return kTargetItems[homeClampRoom(room)][homeClampItem(found)];
}

int homePhaseItemCount(int room, int phase) {
    // A phase past the end reads the last size: living-room phase 4 gives 6, dining-room phase 4
    // gives 0.
    return kPhaseItems[homeClampRoom(room)][std::clamp(phase, 0, kHomePhases - 1)];
}

int homeTicketCostEntry(int index) { return inRange(index, kTicketCost) ? kTicketCost[index] : 1; }

HomeReward homeChapterReward(int room, int phase, int i) {
    // The phase is rejected here rather than clamped, so a phase past the end can't yield the last
    // chapter's rewards again.
    if (phase < 0 || phase >= kHomePhases || i < 0 || i >= 4) return kNone;
    return kChapterRewards[homeClampRoom(room)][phase][i];
}

HomeReward homeTopReward(int room, int i) {
    if (i < 0 || i >= 3) return kNone;
    return kTopRewards[homeClampRoom(room)][i];
}

HomeReward homeShopReward(int pack, int i) {
    // Packs count from 0 here, unlike homePackBought, which takes slots 4 to 6.
    if (!inRange(pack, kShopRewards) || i < 0 || i >= 4) return kNone;
    return kShopRewards[pack][i];
}

}  // namespace game
