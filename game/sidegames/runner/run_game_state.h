// Run mini-game (activity 1): its window, tickets, stages, chests, restarts and ticket packs.
#pragma once
#include <vector>

namespace game {

constexpr int kRunWindow = 172800;
constexpr int kRunStages = 8;
constexpr int kRunTicketItem = 16;       // the ticket kind a run pack shows
constexpr int kRunPackFirstItem = 26;    // bought items 26..28
constexpr int kRunPackRequestBase = 75;  // + pack 1..3
constexpr int kRunShowGap = 480;

int runMiniGameTimeLeft();
// Stage 1, balance 30, window from now, no restarts, no finished stage.
void resetRunMiniGame();

int runMiniGameTickets();  // a negative stored balance reads 0
// Adds n to the balance (the purchase delivery's call).
void setRunMiniGameTickets(int n);
int runMiniGameLevel();         // the current stage, kept to 1..8
int runMiniGameRestartTimes();  // never below 0
int runMiniGameStageCost(int stage);
int runMiniGameStageCost();
bool hasRunMiniGameTicketsForStage();
bool isRunMiniGameStageFinished();
void setRunMiniGameStageFinished(bool finished);
void markRunMiniGameShown();
bool canShowRunMiniGame();

struct RunMiniGameStageForecast {
    int count = 0;     // stages the balance pays for
    int rest = 0;      // tickets left after them
    int nextCost = 0;  // cost of the next unpaid stage
};
RunMiniGameStageForecast forecastRunMiniGameStages();

// Takes the current stage's cost; false (nothing taken) when the balance is short.
bool payRunMiniGameStage();

struct RunGoods {
    int item = -1;
    int count = 0;
};
// The chest of a won stage 2, 4, 6 or 8 (coins are item 11); empty for odd stages.
std::vector<RunGoods> runMiniGameChest(int stageWon);

struct RunStageAdvance {
    int stageWon = 0;  // 0: no stage was finished, nothing changed
    std::vector<RunGoods> chest;
};
// A finished stage moves on (up to 8) and its chest is paid, in one step; the panel only shows it.
RunStageAdvance advanceRunMiniGameStage();
// The restart popup: stage 1, no finished stage, one more restart.
void restartRunMiniGameTrack();

// Set when a run ends and home is re-entered; the panel opens first and clears it.
bool runMiniGameRestartPending();
void setRunMiniGameRestartPending(bool pending);

// A run won: the finish flag and the run's bananas in one step.
void recordRunMiniGameWin(int bananas);

// Pays bought items 26..28 while the stored selector points at this event (1): goods, coins and
// tickets. The item paid (26..28), or 0.
int payRunMiniGamePack();
struct RunPackGoods {
    int item = 0, itemCount = 0, coins = 0, tickets = 0;
};
RunPackGoods runMiniGamePack(int boughtItem);  // zeros outside 26..28

}  // namespace game
