// Panda maze: the "panda_maze_config" record, its accessors, window, show rule, ticket cost and resets.
#pragma once

namespace game {

enum PandaMazeSlot {
    kMazeTickets = 0,
    kMazeStarted = 1,
    kMazeLayout = 2,
    kMazePandaRow = 3,
    kMazePandaCol = 4,
    kMazePandaPose = 5,
    kMazeGoalRow = 6,
    kMazeGoalCol = 7,
    kMazeBagKind = 8,
    kMazeBagCount = 14,
    kMazeReserved = 20,
    kMazeGuide = 21,
    kMazeLives = 22,
    kMazePumpkins = 23,
    kMazeNumber = 24,
    kMazeStash = 25,
    kMazeCandies = 26,
    kMazeBuildIndex = 27,
    kMazeCells = 28,
};
constexpr int kMazeRecordLength = 98;
constexpr int kMazeRows = 7;
constexpr int kMazeCols = 10;
constexpr int kMazeBagSlots = 6;
constexpr int kMazeBuilds = 30;
constexpr int kMazeStashMax = 12;
constexpr int kMazeWindow = 777600;
constexpr int kMazePumpkinItem = 58;

struct PandaMazeCell {
    int row = 0, col = 0;
};
struct PandaMazePlays {
    int plays = 0, rest = 0, cost = 0;
    bool operator==(const PandaMazePlays&) const = default;
};

void loadPandaMazeConfig();
void savePandaMazeConfig();
int pandaMazeValue(int slot);

int pandaMazeTickets();
void pandaMazeAddTickets(int n);
int pandaMazeLives();
void pandaMazeAddLives(int n);
int pandaMazePumpkins();
void pandaMazeAddPumpkins(int n);
int pandaMazeCandies();
void pandaMazeAddCandies(int n);
int pandaMazePumpkinStash();
// 0 for a negative n; the sum stays in 0..12.
void pandaMazeAddPumpkinStash(int n);
int pandaMazeBuildIndex();
void pandaMazeAddBuildIndex(int n);
// The maze of the round, 0..2 (a stored value outside reads 0).
int pandaMazeNumber();
void pandaMazeNextNumber();
bool pandaMazeStarted();
void pandaMazeSetStarted(int v);
// 1..5; a missing or out-of-range record reads 1.
int pandaMazeLayoutNumber();
void pandaMazeSetPandaCell(int row, int col);
PandaMazeCell pandaMazePandaCell();
void pandaMazeSetGoalCell(int row, int col);
PandaMazeCell pandaMazeGoalCell();
int pandaMazePandaPose();
void pandaMazeSetPandaPose(int v);
int pandaMazeBagKind(int i);
void pandaMazeSetBagKind(int i, int v);
int pandaMazeBagCount(int i);
void pandaMazeAddBagCount(int i, int n);
int pandaMazeCellState(int row, int col);
// v = -1 clears all 70 cells; another negative stores 0.
void pandaMazeSetCellState(int row, int col, int v);
int pandaMazeGuideStep();
void pandaMazeSetGuideStep(int step);

// Tables.
int pandaMazeCostAt(int index);
int pandaMazeBonusCoins(int mazeNumber);
// Candies of build index (0..29); -1 when there is no next build.
int pandaMazeBuildCost(int index);

int pandaMazeTimeLeft();
int pandaMazeTicketCost();
bool hasPandaMazeTickets();
bool pandaMazeMayShow();
PandaMazePlays pandaMazeTicketPlays();
int pandaMazeNextLayout(int layout);

void pandaMazeResetRound();
// The record changes of a collect (new round) and of a continue (next maze); saved.
void pandaMazeNewRoundChange();
void pandaMazeNextMazeChange();

}  // namespace game
