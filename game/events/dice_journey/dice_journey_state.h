// Dice journey: its record "asiajourney_config", dice tables, windows, tasks and board rules (activity 13).
#pragma once
#include <array>
#include <span>
#include <vector>

namespace game {

struct PopupQueueContext;

// Slots of the journey's record.
enum DiceJourneySlot {
    kJourneyPieces = 0, kJourneyDice = 1, kJourneySide = 2, kJourneyGuide = 3, kJourneyPosition = 4,
    kJourneyExtraCoinsEnd = 5, kJourneySuperPackEnd = 6, kJourneyBuilding0 = 7, kJourneyGoal = 14,
    kJourneyPot = 15, kJourneyTaskEnd = 16, kJourneyTaskType = 17, kJourneyTaskNeed = 18,
    kJourneyTaskProgress = 19, kJourneyTasksDone = 20, kJourneyBonus0 = 21, kJourneyTaskGuide = 29,
    kJourneyBalloonGuide = 30, kJourneyShownAt = 31,
};
constexpr int kJourneyKind = 13;
constexpr int kJourneyWindow = 432000;
constexpr int kJourneyLast = 375;  // positions 0..375
constexpr int kJourneyBuildings = 7;
constexpr int kJourneyBuildingFull = 60;
constexpr int kJourneyGoalFull = 100;
constexpr int kJourneyGoalTarget = 7;  // bolt target index of the goal
constexpr int kJourneySuperBound = 35999, kJourneyExtraBound = 36000;
constexpr int kJourneyBonusSeconds = 3600;
constexpr int kJourneyTaskSeconds = 100800;
constexpr int kJourneyWindowStep = 1800;

// Cell kinds of the board layout.
enum JourneyCellKind { kJourneyPlain = 0, kJourneyCoins = 1, kJourneyChest = 2, kJourneyBuildingFirst = 3,
                       kJourneyBuildingLast = 9, kJourneyGoalCell = 10 };

// ---- reads and writes of the record ----
int journeyPieces();
void addJourneyPieces(int n);
int journeyDiceCount();
// Slot 1 += n, floored at 0; posts "aisa_dice_changed".
void addJourneyDice(int n);
int journeySide();  // 0..8
void setJourneySide(int side);  // 0..7 only
int journeyPosition();  // kept to 0..375
void setJourneyPosition(int position);
int journeyGuideStep();
void setJourneyGuideStep(int step);
int journeyTaskGuideStep();
void setJourneyTaskGuideStep(int step);
int journeyBalloonGuide();
void setJourneyBalloonGuide(int step);

int diceSides(int side);
int superDiceSides(int side);
// Side above 7 (or below 0) gives 1; else the super table while its window is open.
int sideValue(int side);

int diceJourneySecondsLeft();
int superPackSecondsLeft();     // 1..35,999 else 0
int extraCoinsSecondsLeft();    // 1..36,000 else 0
// +1,800 s on a running window, else now + 1,800; never past the window's bound, so a purchase
// never switches a window off.
void extendExtraCoins();
void extendSuperDice();

int buildingProgress(int index);  // index 0..7 (7 = the goal), else 0
void setBuildingProgress(int index, int value);
int goalProgress();
void startBuildingBonus(int index);
int buildingBonusSecondsLeft(int index);
struct JourneyReward {
    int kind;
    int count;
};
// The building's three bonus items (index clamped to 0..6).
std::array<JourneyReward, 3> journeyBuildingRewards(int index);
int journeyBuildingCoins(int index);  // 10,000 for buildings 0..2, 11,000 after

int journeyPot();
void setJourneyPot(int coins);
int journeyTaskType();
int journeyTaskNeed();      // 2 when the stored need is below 1
int journeyTaskProgress();  // at most the need
void setJourneyTaskProgress(int n);
int journeyTasksDone();
void setJourneyTasksDone(int n);
int journeyTaskSecondsLeft();  // 1..100,800 else 0
// Only for the current task's type: adds n, saves, posts "aisa_task_changed".
void taskProgress(int type, int n);
// A new task: type, need, progress 0, deadline now + 100,800; posts "aisa_task_changed".
void newTask();

bool canShowDiceJourney();
void markDiceJourneyShown();
// The home queue's turn: opens the board while the window runs (diceJourneySecondsLeft above 0).
bool diceJourneyQueueCandidate(const PopupQueueContext& context);
// Keeps slots 3, 5, 6, 29, 30; two dice, side 7; draws a task.
void resetDiceJourney();
// Opening the board: each 12 pieces become 3 dice.
void journeyOnOpen();

// ---- rolls, moves and landings over the board's cell kinds (kinds[0] is the start, -1) ----
// Spends a die and counts the roll for the task. False without dice.
bool journeyTakeDie();
// Draws and stores the side; returns its value; counts it for the task.
int journeyRollSide();
struct JourneyMove {
    int from = 0, target = 0, steps = 0;
    int jumps = 0, slides = 0;
    float slideSeconds = 0;
};
// The move of value from position from: stops at the first building or goal; never past 375.
JourneyMove journeyPlanMove(int from, int value, std::span<const int> kinds);
// One step of a move: position + 1 (stored) and the task's step.
int journeyStepOn();
struct JourneyLanding {
    int kind = -1;
    int coins = 0;      // a coin pop of this many coins (already paid)
    bool chest = false;
    bool goalHint = false;
    int building = -1;  // the building landed on (its bonus timer started)
};
JourneyLanding journeyLand(int position, std::span<const int> kinds);
// A coin pop: pays the coins and counts them for the task.
void journeyPayCoinPop(int coins);
// Coins of a pop: 1,000 or 2,000.
int journeyCoinPopAmount();
// The balloon's distance from p: the largest plain a in 30..0 ahead (30 when none), 0 near a building
// or the goal (within 30) or from 315 on.
int journeyBalloonDistance(int p, std::span<const int> kinds);
struct JourneyBalloonMove {
    int from = 0, to = 0;
    int coins = 0;  // the arrival's coin pop, already paid
};
// The balloon's move from the stored position, stored with its coin pop (while the extra-coins
// window is open) when it is taken; the marker's flight only shows it.
JourneyBalloonMove journeyTakeBalloon(std::span<const int> kinds);

// Delay of bolt i of n.
float journeyBoltDelay(int i, int n);
struct JourneyBolt {
    int progress = 0;
    bool completed = false;  // the last bolt found 59 (99 for the goal) or more before it
};
// A bolt arriving at target 0..6 (a building) or 7 (the goal).
JourneyBolt journeyBoltArrives(int target, bool last);

// All n bolts of a roll reach target 0..6 (a building) or 7 (the goal) in one step. A building built by
// them (the progress before the last bolt 59 or more) pays its coins, and its bonus items while its
// timer counts, in the same step; a full goal waits for the big win's collect.
struct JourneyBoltsSent {
    int target = -1;
    int n = 0;
    int before = 0;          // progress before the first bolt
    bool completed = false;
    int coins = 0;           // a built building's coins, paid
    bool bonus = false;      // its bonus items were paid too
};
JourneyBoltsSent journeySendBolts(int target, int n);

// A whole roll of the board, stored at the press: the die, the side, and either the bolts at the goal
// or the move with its landing (coins paid, a building's timer started). False without dice.
struct JourneyRollPlay {
    bool rolled = false;
    int value = 0;
    int from = 0;
    bool bolts = false;
    JourneyBoltsSent sent;
    JourneyMove move;
    JourneyLanding landing;
};
JourneyRollPlay journeyPlayRoll(std::span<const int> kinds);
// The building panel's roll: the die, the side and its bolts at the building, stored at the press.
JourneyRollPlay journeyPlayBuildingRoll(int building);
// The goal is full: its big win waits to be collected (offered again when the board opens).
bool journeyBigWinDue();

// A chest landing's prize, drawn and stored with the roll (the popup only shows it).
constexpr int kJourneyPotItem = 33, kJourneyBalloonItem = 34;
struct JourneyChestReward {
    int kind;
    int count;
};
// Reward index 0..8 (clamped).
JourneyChestReward journeyChestReward(int index);
// The chest's draw: rand() mod 9, a balloon replaced by 0..4 when it would move 9 cells or fewer.
int journeyChestDraw(int balloonDistance, bool boardShown);
struct JourneyChestOpen {
    int index = -1;  // into the chest's prize table; -1: none
    JourneyBalloonMove balloon;
};
// Draws a chest's prize and stores it in one step (a balloon moves the stored marker at once).
// The opened chest is kept to show in "asiajourney_chest_show" in the same step, until its popup
// has given the prize: index -1 when none (or the marker is damaged).
JourneyChestOpen journeyOpenChest(std::span<const int> kinds, bool boardShown);
JourneyChestOpen journeyChestToShow();
void clearJourneyChestToShow();

// ---- task claim, big win and packs ----
// The task ran out: its end is now, or its time left is outside 1..100,800.
bool journeyTaskExpired();
constexpr int kJourneyEarlyTasks = 3;
constexpr int kJourneyTaskDice = 3;
struct JourneyTaskClaim {
    bool claimed = false;
    bool earlyItem = false;  // GameItem 1 came with it (the first three tasks of a round)
};
// A finished task's claim, all in one step: 3 dice (and GameItem 1 while fewer than 3 were claimed)
// stored, the finished count raised and the next task drawn. Nothing for an unfinished task.
JourneyTaskClaim journeyClaimTask();

constexpr int kJourneyBigWinCoins = 100000;
int journeyBigWinPrize();  // the pot + 100,000
// Collecting the big win: the prize paid and the journey restarted in one step; returns the coins paid.
int journeyCollectBigWin();

// The packs of the shops: items 40..45, requested as 50 + item.
constexpr int kJourneyFirstPackItem = 40, kJourneyLastPackItem = 45;
constexpr int kJourneyPackRequestBase = 50;
enum class JourneyPackPopup { None, SuperDiceOffer, CoinsComplete, DiceComplete };
struct JourneyPack {
    JourneyPackPopup popup = JourneyPackPopup::None;
    std::array<JourneyReward, 2> items{};  // kind -1: no item
    int dice = 0;
};
JourneyPack journeyPack(int item);
// Grants a delivered pack at once (its items, its dice, its window extended); false and a log line
// for an item that is not a journey pack.
bool journeyGrantPack(int item);

}  // namespace game
