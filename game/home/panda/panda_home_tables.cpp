// Constant tables of the panda home event: board sides, item shapes, phase sizes, rewards, pictures.
#include "game/home/panda/panda_home_tables.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace game {
namespace {

// Holds the event's fixed data and hands it out through functions that accept any index. Items,
// phases and rewards count from 0, while picture numbers count from 1. Depending on the table, an
// index out of range is clamped to the nearest entry or answered with a default, so callers may
// pass the found count even when it has reached 30.
constexpr int kCoins = 11;
constexpr int kTickets = 52;

// Shapes row by row from the table's first row, rows separated by "/", '1' = a cell of the item.
constexpr PandaShape shape(std::string_view rows) {
    // Starts out zeroed, so short rows and absent rows need no padding in the text.
    PandaShape s{};
    int r = 0, c = 0;
    for (char ch : rows) {
        if (ch == '/') { ++r; c = 0; continue; }
        // Cells beyond the shape's side are dropped silently, so an oversized text loses its edge
        // instead of failing.
        if (r < kPandaShapeSide && c < kPandaShapeSide) s[r][c] = ch == '1' ? 1 : 0;
        ++c;
    }
    return s;
}

// Indexed by item, in step with kTargetItems. The side must leave room for the shape: item 21 is
// six rows high and has side 6.
constexpr std::array<int, kPandaItemTotal> kBlockRowCol{2, 2, 3, 3, 4, 4, 5, 5, 4, 4, 5, 5, 6, 6, 4,
                                                        4, 5, 5, 6, 6, 6, 6, 6, 5, 6, 5, 6, 6, 6, 6};

constexpr std::array<PandaShape, kPandaItemTotal> kTargetItems{{
    shape("1"), shape("1"), shape("111"), shape("1"), shape("1"), shape("1"), shape("1"), shape("1"),
    shape("1"), shape("111"), shape("010/111/010"), shape("110/111/011"), shape("010/111/010"),
    shape("1111/01111/0111"), shape("111/111/010"), shape("1"), shape("1"), shape("111/111/010"),
    shape("111/111/111/111/11"), shape("11/111/111"), shape("010/111/111"),
    shape("0111/0111/0011/11111/11111/01111"), shape("111/111/111"), shape("1"), shape("1"),
    shape("1"), shape("0111/11111/10001"), shape("011/111/111/111/010"), shape("011/111/111"),
    shape("111/111/010"),
}};

// The sizes add up to the 30 items; the record's phase ends 7, 14, 22 and 30 repeat these sums.
constexpr std::array<int, kPandaPhases> kPhaseSizes{7, 7, 8, 8};
// Entry 0 is the cost of play step 1.
constexpr std::array<int, kPandaCostSteps> kTicketCost{1, 1, 1, 1, 1, 1, 1, 1};

constexpr std::array<std::array<HomeReward, 4>, kPandaPhases> kChapterRewards{{
    {{{kCoins, 20000}, {2, 5}, {3, 1}, {1, 1}}},
    {{{kCoins, 20000}, {kTickets, 2}, {4, 1}, {0, 1}}},
    {{{kCoins, 30000}, {2, 5}, {5, 1}, {1, 1}}},
    {{{kCoins, 30000}, {kTickets, 2}, {6, 1}, {0, 1}}},
}};

constexpr std::array<HomeReward, 3> kTopRewards{{{21, 100000}, {2, 5}, {1, 3}}};

// The order within a pack matters: the shop takes coins from entry 0 of packs 0 and 1, and from
// entry 1 of pack 2.
constexpr std::array<std::array<HomeReward, 3>, 3> kShopRewards{{
    {{{kCoins, 20000}, {kTickets, 1}, {3, 2}}},
    {{{kCoins, 3000}, {4, 2}, {2, 2}}},
    {{{kTickets, 10}, {kCoins, 2000}, {5, 1}}},
}};

// Item 0 becomes number 1, and an item out of range also gets number 1.
std::string numbered(const char* format, int item) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, item < 0 || item >= kPandaItemTotal ? 1 : item + 1);
    return buf;
}

}  // namespace

// A found count of 30 lands on item 29, the last one.
int pandaClampItem(int item) { return std::clamp(item, 0, kPandaItemTotal - 1); }
int pandaBlockRowCol(int item) { return kBlockRowCol[static_cast<std::size_t>(pandaClampItem(item))]; }
const PandaShape& pandaTargetItem(int item) { return kTargetItems[static_cast<std::size_t>(pandaClampItem(item))]; }

int pandaPhaseSizeOf(int phase) {
    // Between the thirtieth item and the restart the phase reads 4; 7 of 7 shows a full bar.
    if (phase >= kPandaPhases) return 7;
    return kPhaseSizes[static_cast<std::size_t>(std::max(0, phase))];
}

int pandaTicketCostEntry(int index) {
    return index < 0 || index >= kPandaCostSteps ? 1 : kTicketCost[static_cast<std::size_t>(index)];
}

// An unknown entry gives an empty reward, but an unknown phase is clamped, so phase 4 still reads
// the last phase's rewards.
HomeReward pandaChapterReward(int phase, int i) {
    if (i < 0 || i >= 4) return {};
    return kChapterRewards[static_cast<std::size_t>(std::clamp(phase, 0, kPandaPhases - 1))][static_cast<std::size_t>(i)];
}

HomeReward pandaTopReward(int i) { return i < 0 || i >= 3 ? HomeReward{} : kTopRewards[static_cast<std::size_t>(i)]; }

// Here both indexes are checked and neither is clamped, so a wrong pack never yields another
// pack's goods.
HomeReward pandaShopReward(int pack, int i) {
    if (pack < 0 || pack >= 3 || i < 0 || i >= 3) return {};
    return kShopRewards[static_cast<std::size_t>(pack)][static_cast<std::size_t>(i)];
}

// Item 30 gives picture 1 here, not the last picture, because the numbering does not clamp.
std::string pandaItemSmallPicture(int item) { return numbered("device/lady/iterative/panda_home_item_%d.png", item); }
std::string pandaItemBoardFrame(int item) { return numbered("device/lady/twice/panda_home_item2x_%d.png", item); }
std::string pandaItemLargePicture(int item) { return numbered("device/lady/iterative/panda_home_item_bs%d.png", item); }

}  // namespace game
