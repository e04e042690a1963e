// Panda maze play rules: layouts, steps, cell rewards, the bag, the play popups' decisions, builds and packs.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/sidegames/maze/panda_maze_state.h"

namespace game {

enum PandaMazeCellKind : int {
    kMazePath = 0,
    kMazeWallA = 1,
    kMazeWallB = 2,
    kMazeWallC = 3,
    kMazeCoinChest = 4,
    kMazeLivesCell = 5,
    kMazeCardCell = 6,
    kMazePumpkinCell = 7,
    kMazeStart = 8,
    kMazeGoal = 9,
    kMazeRandomItem = 10,
};

enum NPCMoveType : int {
    kWalkLeft = 0, kWalkRight = 1, kWalkUp = 2, kWalkDown = 3,
    kFallLeft = 4, kFallRight = 5, kFallUp = 6, kFallDown = 7,
    kIdleLeft = 8, kIdleRight = 9, kIdleUp = 10, kIdleDown = 11,
};

enum PandaMazeCellState : int { kCellHidden = 0, kCellRevealed = 1, kCellShown = 2, kCellTaken = 3 };

struct PandaMazeReward {
    int kind = -1;
    int count = 0;
    bool operator==(const PandaMazeReward&) const = default;
};

constexpr int kMazeLivesItem = 57;
constexpr int kMazeTicketItem = 56;
constexpr int kMazeCandyItem = 60;
constexpr int kMazeGoalItem = 59;
constexpr int kMazeAllBuildsCoins = 120000;
constexpr int kMazeThirdMazeCoins = 8000;

// The kind of a cell of layout 1..5 (a layout outside reads layout 1).
int pandaMazeLayoutKind(int layout, int row, int col);
// Kind 10 drawn: rand() % 4 + 4, drawn once more when 5.
int drawPandaMazeRandomKind();
bool isPandaMazeWall(int kind);
bool isPandaMazeItem(int kind);  // 4..7

// Cell centre in the board node, and whether a board point falls in its hit rectangle.
float pandaMazeCellX(int col);
float pandaMazeCellY(int row);
bool pandaMazeCellHit(int row, int col, float x, float y);

// The move type of a step from one cell to another (0 left, 1 right, 2 up, 3 down).
int pandaMazeStepDirection(PandaMazeCell from, PandaMazeCell to);
// The resting pose a move type leaves stored; -1 for none (unchanged).
int pandaMazePoseAfter(int moveType);
int pandaMazeFallPose(int direction);  // 4..7
int pandaMazeRisePose(int pose);       // 4..7 -> 8..11, others unchanged
// The cell and its existing neighbours in the order they are revealed.
std::vector<PandaMazeCell> pandaMazeNeighbourhood(int row, int col);

// ---- the bag (record only; the screens fly the icons) ----
// The slot a kind goes to: the first holding that kind or empty; all six taken by others: 0.
int pandaMazeBagSlotFor(int kind);
// Stores kind and count into that slot; returns the slot.
int pandaMazeAddToBag(int kind, int count);
// The first slot holding coins, or -1.
int pandaMazeCoinSlot();
int pandaMazeFilledBagSlots();

// ---- cell rewards ----
PandaMazeReward rollPandaMazeChest();   // r < 96: 100..500 coins, else one item 2
PandaMazeReward rollPandaMazeCard();    // coins, lives or one booster
int rollPandaMazeLives();               // 1..5
std::array<PandaMazeReward, 3> rollPandaMazePumpkin();

// ---- the play popups' decisions, each stored in one step ----
int pandaMazeContinuePrice(int mazeNumber);  // 5, 15, 30
// Continue after a fall: false (nothing changed) when short of tickets; else the price paid, 5
// steps added and the pose risen, stored together.
bool continuePandaMazeAfterFall();
// The goal reached: the third maze's 8,000 coins into the bag and the goal taken, stored together.
// Returns false when the goal was already taken (nothing paid twice).
bool reachPandaMazeGoal(PandaMazeCell goal);
// Collect: pays every bag slot, feeds the stash with its pumpkins and starts a new round, in one
// step. Returns what was paid (for the flights); *stashGain gets the pumpkins the stash took.
std::vector<PandaMazeReward> collectPandaMazeBag(int* stashGain);
// Continue to the next maze: the maze bonus into the bag and the next maze's record with its start,
// goal and first reveal, in one step. Returns the bonus (0 when the maze was not finished).
int continuePandaMazeToNext();
// Draws the maze's start and goal among its layout's candidates and reveals around the start, stored.
void placePandaMazeStartAndGoal();
// Opens one pumpkin: spends it and grants the roll together; false with no pumpkin.
bool openPandaMazePumpkin(const std::array<PandaMazeReward, 3>& roll);

// ---- builds ----
int pandaMazeGiftStageAt(int shownIndex);      // 4 -> 0 … 30 -> 5, else -1
int pandaMazeGiftStageOf(int shownIndex);      // the stage shown on the gift bar at an index
int pandaMazeGiftStageFirst(int stage);
int pandaMazeGiftSize(int stage);
int pandaMazeGiftRewardCount(int shownIndex);  // 2, 3 or 4
int pandaMazeBuildLoopEnd(int i);
// Draws count rewards of distinct kinds.
std::vector<PandaMazeReward> drawPandaMazeGiftRewards(int count);
struct PandaMazeBuild {
    bool built = false;
    int index = 0;  ///< the build index before the build
    int stage = -1; ///< gift stage completed, -1 none
    std::vector<PandaMazeReward> gifts;  ///< stored with the build
};
// Pays the cost, raises the build index and, when a gift stage completes, stores its rewards (after
// the thirtieth build also the 120,000 coins and a fresh start at 0), all in one step.
PandaMazeBuild buildPandaMaze();

// ---- packs ----
std::vector<PandaMazeReward> pandaMazeGoodsPack(int pack);  // 0..3
std::vector<PandaMazeReward> pandaMazeStashGoods();
void grantPandaMazeReward(const PandaMazeReward& r);  // kinds 11 and 21 as coins
// The stash button's label and request (0: none) for a stash count.
std::string pandaMazeStashPrice(int stash);
int pandaMazeStashRequest(int stash);

}  // namespace game
