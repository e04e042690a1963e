// Panda maze play rules: layouts, steps, cell rewards, the bag, the play popups' decisions, builds and packs.
#include "game/sidegames/maze/panda_maze_play.h"

#include <algorithm>

#include "game/app/random_helpers.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {

using Layout = std::array<std::array<int, kMazeCols>, kMazeRows>;
// Indexed as layout number minus 1, then row, then column; the numbers are PandaMazeCellKind
// values. Row 0 has the greatest y on the board. A layout has several 8s and 9s because these are
// candidates, from which placePandaMazeStartAndGoal draws one start and one goal. Each layout
// therefore needs at least one of both.
constexpr std::array<Layout, 5> kLayouts{{
    {{{3, 8, 3, 3, 7, 3, 3, 3, 9, 3},
      {3, 0, 7, 0, 4, 0, 0, 7, 9, 3},
      {6, 5, 3, 4, 3, 3, 3, 3, 9, 7},
      {3, 0, 3, 0, 3, 0, 0, 3, 9, 3},
      {8, 8, 3, 4, 3, 3, 3, 3, 7, 6},
      {3, 0, 4, 0, 4, 0, 0, 5, 9, 3},
      {3, 8, 3, 3, 7, 3, 3, 6, 7, 3}}},
    {{{9, 9, 0, 0, 10, 2, 0, 0, 0, 0},
      {9, 9, 2, 2, 2, 2, 2, 2, 2, 0},
      {9, 9, 10, 0, 7, 0, 10, 0, 10, 2},
      {10, 10, 0, 2, 2, 10, 2, 10, 0, 2},
      {0, 2, 7, 2, 10, 0, 2, 0, 8, 8},
      {10, 2, 0, 2, 2, 2, 10, 2, 2, 8},
      {0, 2, 10, 0, 7, 0, 10, 0, 8, 8}}},
    {{{8, 8, 0, 0, 7, 0, 4, 0, 9, 9},
      {0, 2, 4, 2, 2, 2, 2, 4, 2, 4},
      {4, 2, 0, 5, 4, 6, 2, 0, 2, 9},
      {7, 6, 4, 2, 7, 7, 2, 4, 6, 7},
      {0, 2, 0, 2, 6, 4, 0, 0, 2, 9},
      {0, 2, 4, 2, 2, 2, 2, 4, 2, 4},
      {8, 8, 0, 4, 0, 7, 0, 5, 4, 9}}},
    {{{0, 2, 0, 10, 0, 10, 0, 10, 0, 8},
      {9, 2, 10, 0, 7, 1, 10, 1, 1, 8},
      {9, 2, 0, 10, 0, 0, 0, 1, 0, 8},
      {7, 2, 2, 2, 2, 10, 1, 1, 10, 0},
      {9, 0, 10, 0, 7, 0, 10, 0, 10, 2},
      {10, 2, 2, 10, 1, 10, 1, 1, 0, 2},
      {9, 9, 0, 0, 1, 0, 10, 0, 8, 8}}},
    {{{8, 8, 0, 0, 4, 7, 4, 0, 6, 9},
      {0, 3, 7, 3, 6, 3, 4, 3, 3, 4},
      {4, 4, 0, 4, 4, 0, 4, 3, 0, 9},
      {0, 3, 3, 3, 3, 5, 3, 0, 0, 4},
      {4, 4, 0, 4, 4, 0, 4, 3, 0, 9},
      {0, 3, 7, 3, 6, 3, 4, 3, 3, 4},
      {8, 8, 0, 0, 4, 7, 4, 0, 6, 9}}},
}};

constexpr std::array<int, 6> kGiftSizes{4, 4, 5, 5, 6, 6};
// Running totals of kGiftSizes: 4, 4 + 4 = 8, 8 + 5 = 13, up to 30. A change to one table has to
// be carried into the other, and the last end has to stay equal to kMazeBuilds, since
// buildPandaMaze looks for the final build only when a stage completes.
constexpr std::array<int, 6> kGiftEnds{4, 8, 13, 18, 24, 30};
constexpr std::array<int, kMazeBuilds> kLoopEnds{50, 170, 50,  50, 50, 170, 150, 50, 230, 50, 50,  50,  150, 50,  50,
                                                 50, 50,  50,  50, 150, 50, 50, 50, 150, 150, 155, 170, 150, 50, 50};

struct Pack {
    // How many leading entries of items count; the {0, 0} entries after them only fill the array.
    int size;
    std::array<PandaMazeReward, 4> items;
};
constexpr std::array<Pack, 4> kPacks{{
    {2, {{{56, 40}, {11, 7500}, {0, 0}, {0, 0}}}},
    {3, {{{1, 1}, {56, 80}, {11, 15000}, {0, 0}}}},
    {4, {{{2, 1}, {1, 2}, {56, 130}, {21, 30000}}}},
    {4, {{{56, 250}, {1, 3}, {2, 1}, {21, 52500}}}},
}};

// Results are reduced with % to form ranges and vector indexes, so the value must not be negative.
int rnd() { return randomInt(); }

}  // namespace

int pandaMazeLayoutKind(int layout, int row, int col) {
    // A cell off the board reads as a wall, so a neighbour can be probed without a bounds check.
    if (row < 0 || row >= kMazeRows || col < 0 || col >= kMazeCols) return kMazeWallA;
    const int l = layout >= 1 && layout <= 5 ? layout : 1;
    return kLayouts[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int drawPandaMazeRandomKind() {
    int k = rnd() % 4 + 4;
    // The second draw may give 5 again and is then kept, so a lives cell comes up 1 time in 16 and
    // kinds 4, 6 and 7 each 5 times in 16.
    if (k == kMazeLivesCell) k = rnd() % 4 + 4;
    return k;
}

bool isPandaMazeWall(int kind) { return kind >= kMazeWallA && kind <= kMazeWallC; }
bool isPandaMazeItem(int kind) { return kind >= kMazeCoinChest && kind <= kMazePumpkinCell; }

float pandaMazeCellX(int col) { return (static_cast<float>(col) + 0.5f) * 63.2f; }
// Rows count against y: row 6 is centred at 31.5 and row 0 at 421.5.
float pandaMazeCellY(int row) { return (6.0f - static_cast<float>(row) + 0.5f) * 65.0f - 1.0f; }
// The rectangle is one unit larger than the cell pitch in both directions and includes its edges,
// so neighbours overlap. Column 0 covers x from 1 to 65.2 and column 1 starts at 64.2: a point at
// 65 hits both, and the caller's scan order decides.
bool pandaMazeCellHit(int row, int col, float x, float y) {
    const float left = pandaMazeCellX(col) - (31.6f - 1.0f);
    const float bottom = pandaMazeCellY(row) - (32.5f - 1.0f);
    return x >= left && x <= left + 64.2f && y >= bottom && y <= bottom + 66.0f;
}

int pandaMazeStepDirection(PandaMazeCell from, PandaMazeCell to) {
    if (to.row == from.row) return from.col < to.col ? kWalkRight : kWalkLeft;
    if (from.col == to.col) return to.row < from.row ? kWalkUp : kWalkDown;
    // For a diagonal pair the column alone decides. Two equal cells are caught by the first test
    // and give kWalkLeft.
    return from.col < to.col ? kWalkRight : kWalkLeft;
}

int pandaMazePoseAfter(int moveType) {
    // The enum keeps left, right, up, down in the same order in its walk, fall and idle groups, so
    // adding 8 turns a walk into the matching idle pose: kWalkUp 2 becomes kIdleUp 10. The fall
    // and rise helpers below rely on the same order with steps of 4.
    if (moveType >= kWalkLeft && moveType <= kWalkDown) return moveType + 8;
    if (moveType >= kFallLeft && moveType <= kIdleDown) return moveType;
    return -1;
}
int pandaMazeFallPose(int direction) { return kFallLeft + std::clamp(direction, 0, 3); }
int pandaMazeRisePose(int pose) { return pose >= kFallLeft && pose <= kFallDown ? pose + 4 : pose; }

// The order is the cell itself, then row + 1, row - 1, column + 1 and column - 1. The limits 5 and
// 8 are written for seven rows and ten columns.
std::vector<PandaMazeCell> pandaMazeNeighbourhood(int row, int col) {
    std::vector<PandaMazeCell> out;
    if (row >= 0 && row < kMazeRows && col >= 0 && col < kMazeCols) out.push_back({row, col});
    if (row <= 5) out.push_back({row + 1, col});
    if (row >= 1) out.push_back({row - 1, col});
    if (col <= 8) out.push_back({row, col + 1});
    if (col >= 1) out.push_back({row, col - 1});
    // The tests above check one coordinate each, so a centre off the board could still add cells
    // off the board; they are dropped here.
    std::erase_if(out, [](PandaMazeCell c) { return c.row < 0 || c.row >= kMazeRows || c.col < 0 || c.col >= kMazeCols; });
    return out;
}

int pandaMazeBagSlotFor(int kind) {
    for (int i = 0; i < kMazeBagSlots; ++i) {
        const int k = pandaMazeBagKind(i);
        // Stopping at the first empty slot is right only while the bag fills from the front
        // without gaps; a kind stored behind a gap would get a second slot.
        if (k == kind || k == -1) return i;
    }
    return 0;
}

int pandaMazeAddToBag(int kind, int count) {
    const int slot = pandaMazeBagSlotFor(kind);
    pandaMazeSetBagKind(slot, kind);
    pandaMazeAddBagCount(slot, count);
    return slot;
}

int pandaMazeCoinSlot() {
    for (int i = 0; i < kMazeBagSlots; ++i)
        if (pandaMazeBagKind(i) == kItemCoins) return i;
    return -1;
}

int pandaMazeFilledBagSlots() {
    int n = 0;
    for (int i = 0; i < kMazeBagSlots; ++i) n += pandaMazeBagKind(i) != -1;
    return n;
}

PandaMazeReward rollPandaMazeChest() {
    // 96 in 100 rolls give coins, in steps of 100 from 100 to 500.
    if (rnd() % 100 < 96) return {kItemCoins, (rnd() % 5) * 100 + 100};
    return {kItemUndo, 1};
}

PandaMazeReward rollPandaMazeCard() {
    // One roll is split into bands: 0 to 39 coins (100 to 1000), 40 to 79 lives (1 to 5), then 5
    // in 100 each for kinds 2, 5, 3 and 4. A roll of 92 gives kind 3, a roll of 95 kind 4.
    const int r = rnd() % 100;
    if (r <= 39) return {kItemCoins, (rnd() % 10) * 100 + 100};
    if (r <= 79) return {kMazeLivesItem, rnd() % 5 + 1};
    if (r <= 84) return {2, 1};
    if (r <= 89) return {5, 1};
    return {r > 94 ? 4 : 3, 1};
}

int rollPandaMazeLives() { return rnd() % 5 + 1; }

// The first reward is always candies. The second turns into coins, and the third into one of kinds
// 1 to 6, with a chance of 14 in 100 each.
std::array<PandaMazeReward, 3> rollPandaMazePumpkin() {
    std::array<PandaMazeReward, 3> r{{{kMazeCandyItem, 0}, {kMazeCandyItem, 0}, {kMazeCandyItem, 0}}};
    if (rnd() % 100 >= 86) r[1].kind = kItemCoins;
    if (rnd() % 100 >= 86) r[2].kind = 1 + rnd() % 6;
    // Candy amounts run from 20 to 60 in tens. All three get one here; the loop below then
    // replaces it with 500 for coins and 1 for an item.
    for (auto& x : r) x.count = (rnd() % 5) * 10 + 20;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].kind == kItemCoins) r[i].count = 500;
        else if (i == 2 && r[i].kind != kMazeCandyItem) r[i].count = 1;
    }
    return r;
}

int pandaMazeContinuePrice(int mazeNumber) { return mazeNumber == 0 ? 5 : mazeNumber == 1 ? 15 : 30; }

bool continuePandaMazeAfterFall() {
    const int price = pandaMazeContinuePrice(pandaMazeNumber());
    // Having exactly the price is enough: in maze number 1, 15 tickets pass and leave 0.
    if (pandaMazeTickets() < price) return false;
    pandaMazeAddTickets(-price);
    pandaMazeAddLives(5);
    pandaMazeSetPandaPose(pandaMazeRisePose(pandaMazePandaPose()));
    return true;
}

bool reachPandaMazeGoal(PandaMazeCell goal) {
    // The taken state marks the goal as paid, and continuePandaMazeToNext later requires it before
    // it moves on.
    if (pandaMazeCellState(goal.row, goal.col) == kCellTaken) return false;
    // Maze numbers start at 0, so 2 is the third maze.
    if (pandaMazeNumber() == 2) {
        const int slot = pandaMazeCoinSlot();
        if (slot >= 0) pandaMazeAddBagCount(slot, kMazeThirdMazeCoins);
        else pandaMazeAddToBag(kItemCoins, kMazeThirdMazeCoins);
    }
    pandaMazeSetCellState(goal.row, goal.col, kCellTaken);
    pandaMazeSetGoalCell(goal.row, goal.col);
    return true;
}

std::vector<PandaMazeReward> collectPandaMazeBag(int* stashGain) {
    std::vector<PandaMazeReward> paid;
    int gain = 0;
    for (int i = 0; i < kMazeBagSlots; ++i) {
        const PandaMazeReward r{pandaMazeBagKind(i), pandaMazeBagCount(i)};
        if (r.kind < 0) continue;
        paid.push_back(r);
        // The limit is tested before adding, so a stash of 11 still takes the whole bag count and
        // can end above 12. The pumpkins are also granted as a normal reward below.
        if (r.kind == kMazePumpkinItem && pandaMazePumpkinStash() <= 11) {
            const int before = pandaMazePumpkinStash();
            pandaMazeAddPumpkinStash(r.count);
            gain = r.count;
            (void)before;
        }
        grantPandaMazeReward(r);
    }
    // Must follow the loop, which still reads the finished round's bag. It runs for an empty bag
    // too.
    pandaMazeNewRoundChange();
    if (stashGain) *stashGain = gain;
    return paid;
}

int continuePandaMazeToNext() {
    const PandaMazeCell goal = pandaMazeGoalCell();
    if (goal.row < 0 || pandaMazeCellState(goal.row, goal.col) != kCellTaken) return 0;
    // Read before the maze change, so the bonus belongs to the maze just finished.
    const int bonus = pandaMazeBonusCoins(pandaMazeNumber());
    pandaMazeAddToBag(kItemCoins, bonus);
    pandaMazeNextMazeChange();
    // Comes after the change because it reads the current layout number and cell states.
    placePandaMazeStartAndGoal();
    return bonus;
}

void placePandaMazeStartAndGoal() {
    const int layout = pandaMazeLayoutNumber();
    std::vector<PandaMazeCell> starts, goals;
    for (int row = 0; row < kMazeRows; ++row)
        for (int col = 0; col < kMazeCols; ++col) {
            const int kind = pandaMazeLayoutKind(layout, row, col);
            if (kind == kMazeStart && starts.size() < 10) starts.push_back({row, col});
            if (kind == kMazeGoal && goals.size() < 10) goals.push_back({row, col});
        }
    if (starts.empty() || goals.empty()) return;
    const PandaMazeCell start = starts[static_cast<std::size_t>(rnd() % static_cast<int>(starts.size()))];
    const PandaMazeCell goal = goals[static_cast<std::size_t>(rnd() % static_cast<int>(goals.size()))];
    pandaMazeSetPandaCell(start.row, start.col);
    pandaMazeSetGoalCell(goal.row, goal.col);
    for (const auto& c : pandaMazeNeighbourhood(start.row, start.col))
        if (pandaMazeCellState(c.row, c.col) == kCellHidden) pandaMazeSetCellState(c.row, c.col, kCellRevealed);
}

// The roll is made by the caller, so the rewards granted are the very ones it can show.
bool openPandaMazePumpkin(const std::array<PandaMazeReward, 3>& roll) {
    if (pandaMazePumpkins() <= 0) return false;
    pandaMazeAddPumpkins(-1);
    for (const auto& r : roll) grantPandaMazeReward(r);
    return true;
}

int pandaMazeGiftStageAt(int shownIndex) {
    for (std::size_t k = 0; k < kGiftEnds.size(); ++k)
        if (kGiftEnds[k] == shownIndex) return static_cast<int>(k);
    return -1;
}

int pandaMazeGiftStageOf(int n) {
    // An index equal to an end already belongs to the next stage: 12 gives stage 2, 13 gives stage
    // 3. pandaMazeGiftStageAt(13) instead gives 2, the stage just completed. From 30 on the result
    // stays 5.
    for (std::size_t k = 0; k < kGiftEnds.size(); ++k)
        if (n < kGiftEnds[k]) return static_cast<int>(k);
    return 5;
}

int pandaMazeGiftStageFirst(int stage) {
    // A stage begins where the one before it ends: stage 2 begins at 8.
    return stage <= 0 ? 0 : kGiftEnds[static_cast<std::size_t>(std::min(stage, 5) - 1)];
}
int pandaMazeGiftSize(int stage) { return kGiftSizes[static_cast<std::size_t>(std::clamp(stage, 0, 5))]; }

int pandaMazeGiftRewardCount(int shownIndex) {
    // Meant for the indexes where a stage completes: 4 and 8 give 2 rewards, 13 and 18 give 3, 24
    // and 30 give 4.
    if (shownIndex <= 8) return 2;
    if (shownIndex <= 18) return 3;
    return 4;
}

int pandaMazeBuildLoopEnd(int i) { return kLoopEnds[static_cast<std::size_t>(std::clamp(i, 0, kMazeBuilds - 1))]; }

std::vector<PandaMazeReward> drawPandaMazeGiftRewards(int count) {
    std::array<int, 8> order{};
    pickDistinctRandoms(order.data(), 8, 9);
    constexpr std::array<int, 8> kKinds{0, 1, 2, 3, 4, 5, 6, kItemCoins};
    std::vector<PandaMazeReward> out;
    for (int i = 0; i < std::clamp(count, 0, 8); ++i) {
        const int v = std::clamp(order[static_cast<std::size_t>(i)], 1, 8);
        if (v == 8) out.push_back({kItemCoins, (rnd() % 4) * 1000 + 2000});
        else out.push_back({kKinds[static_cast<std::size_t>(v - 1)], 1});
    }
    return out;
}

PandaMazeBuild buildPandaMaze() {
    PandaMazeBuild b;
    b.index = pandaMazeBuildIndex();
    const int cost = pandaMazeBuildCost(b.index);
    // A negative cost also means that nothing can be built; the result then keeps built false and
    // nothing is spent.
    if (cost < 0 || pandaMazeCandies() < cost) return b;
    b.built = true;
    pandaMazeAddCandies(-cost);
    pandaMazeAddBuildIndex(1);
    // Read again after the step, because gift stages complete on the new index: building at index
    // 3 gives 4, which completes stage 0 and draws two gifts.
    const int shown = pandaMazeBuildIndex();
    b.stage = pandaMazeGiftStageAt(shown);
    if (b.stage >= 0) {
        b.gifts = drawPandaMazeGiftRewards(pandaMazeGiftRewardCount(shown));
        // The gifts are paid here, so a caller that shows b.gifts must not grant them again.
        for (const auto& g : b.gifts) grantPandaMazeReward(g);
        if (shown == kMazeBuilds) {
            addCoins(kMazeAllBuildsCoins);
            pandaMazeAddBuildIndex(-1);  // a negative step stores 0: the picture starts again
        }
    }
    return b;
}

std::vector<PandaMazeReward> pandaMazeGoodsPack(int pack) {
    const Pack& p = kPacks[static_cast<std::size_t>(std::clamp(pack, 0, 3))];
    return {p.items.begin(), p.items.begin() + p.size};
}

std::vector<PandaMazeReward> pandaMazeStashGoods() { return {{kItemCoins, 20000}, {1, 2}, {kMazeTicketItem, 80}}; }

void grantPandaMazeReward(const PandaMazeReward& r) {
    // Empty entries, with a negative kind or no count, are skipped without effect, so callers need
    // not filter them.
    if (r.kind < 0 || r.count <= 0) return;
    if (r.kind == kItemCoins || r.kind == 21) addCoins(r.count);
    else addItemCount(r.kind, r.count);
}

std::string pandaMazeStashPrice(int stash) {
    if (stash >= 12) return "$2.99";
    if (stash >= 6) return "$4.99";
    return "$9.99";
}

// Uses the same limits, 12 and 6, as pandaMazeStashPrice; change them together or the label and
// the request will disagree. A stash of 6 gives 120, a stash of 5 gives none.
int pandaMazeStashRequest(int stash) {
    if (stash >= 12) return 121;
    if (stash >= 6) return 120;
    return 0;
}

}  // namespace game
