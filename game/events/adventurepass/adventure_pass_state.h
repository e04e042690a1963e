// Adventure pass record and rules: runs, tasks and their gains, points, levels, cycles and claims; no nodes.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

enum class AdventurePassType : int {
    WinLevels = 0, WinMoreLevels, TakeSuit2Cards, TakeSuit1Cards, TakeSuit0Cards, TakeSuit3Cards,
    FillStreakBar, LeftoverDrawCards, EarnLevelCoins, TakeSuit23Cards, TakeSuit01Cards, UseWildBooster,
    UseAddFiveCards,
};
constexpr int kAdventurePassTypes = 13;
constexpr int kAdventurePassRows = 10;
constexpr int kAdventurePassWindow = 345'600;
constexpr int kAdventurePassRunSeconds = 36'000;

// Record slots of "adventure_pass_config".
enum AdventurePassSlot : int {
    kPassSlotCycle = 1, kPassSlotLevel = 2, kPassSlotGuide = 4, kPassSlotPoints = 6, kPassSlotShownPoints = 7,
    kPassSlotChests = 8, kPassSlotCycleDone = 9, kPassSlotTaskType = 10, kPassSlotTaskLevel = 13,
    kPassSlotProgress = 16, kPassSlotShownProgress = 19, kPassSlotNormalClaimed = 22, kPassSlotExtraClaimed = 32,
};

struct PassReward {
    int item = -1;
    int count = 0;
};
using PassGains = std::array<int, 3>;

// ---- tables (kept in range: a stored type or level out of range reads the nearest row) ----
int taskLevelCount(int type);
int taskTarget(int type, int level);       // at least 1
int taskPoints(int type, int level);
int taskTextId(int type, int level);       // of "fat_adventure_pass.csv"
int taskTextLines(int type, int level);
// Points from level to level + 1 in cycle 1 or 2; cycle 1 from level 10 and cycle 2 above 9 read 1,000.
int passLevelThreshold(int cycle, int level);
PassReward passNormalReward(int cycle, int row);
PassReward passExtraReward(int cycle, int row);  // count × cycle
PassReward bonusChestReward(int entry);          // entry 0..3 of the chest items
constexpr int kBonusChestEntries = 4;

// ---- the record ----
void loadAdventurePassRecord();
void saveAdventurePassRecord();
int adventurePassSlot(int slot);
void setAdventurePassSlot(int slot, int value);  // negative stores 0
int adventurePassCycle();                         // 1 or 2 (anything else reads 1)
int adventurePassLevel();
int adventurePassTaskType(int slot);              // 0..12
int adventurePassTaskLevel(int slot);             // below the type's level count
int adventurePassTaskTarget(int slot);
int adventurePassTaskPoints(int slot);
bool adventurePassCycleDone();                    // cycle 1 reached level 10

// ---- window and runs ----
int adventurePassTimeLeft();
void resetAdventurePass();
// The run end from "refresh_run_endtime" (cached; -1 forgets the cache).
std::int64_t adventurePassRunEnd();
void forgetAdventurePassRunEnd();
// Seconds left of the current run, or -1 when it ended, was never started or lies over a run ahead.
std::int64_t adventurePassRunTimeLeft();
void startAdventurePassRun();
int drawTaskType(int slot);
void clearTaskSlot(int slot);

// ---- tasks counted in levels ----
bool checkAdventurePassTask(int type);
void addAdventurePassProgress(int type, int amount);
// check, then add, while the pass runs: what level play calls.
void countAdventurePassTask(int type, int amount);
void discardAdventurePassGains();
// A won level's gains are stored with the win (levels count in memory; a lost or killed level keeps
// only what earlier wins stored).
void keepAdventurePassGains();
PassGains adventurePassPendingGains();
// Moves the pending gains into the record (shown progress kept for the animation) and empties them
// in the same step; returns the gains moved. Sets the open-from-icon flags when a task completed.
PassGains applyAdventurePassGains();
// A completed task: its points are added to slot 6 and it is replaced by a new random task, in one
// step. Returns the points (0 when the task had not reached its target).
int completeAdventurePassTask(int slot);

// ---- flags of the home scene ----
bool openAdventurePassFromIcon();   // willLayer
void setOpenAdventurePassFromIcon(bool on);
bool adventurePassShowLayerPending();  // bShowLayerAdventurePass
void setAdventurePassShowLayerPending(bool on);

// ---- points, levels, cycles and claims ----
void settleAdventurePassPoints();
// One step of the level bar's rule: points added to the shown points of the current level.
struct PassLevelStep {
    int excess = 0;
    bool levelled = false;
    int barTarget = 0;
    int threshold = 1;
};
PassLevelStep stepAdventurePassLevel(int points);
bool isPassRowReached(int row);
bool isPassRewardClaimed(int row, bool extra);
// Claims one reward of a reached row and grants it in the same step, with the cycle change when it
// was the last of cycle 1; the reward, or item -1.
PassReward claimAdventurePassReward(int row, bool extra);
// Every unclaimed reward of the reached rows: flags, grants and the cycle change in one step; summed by item.
std::vector<PassReward> collectAllAdventurePassRewards();
// One bonus chest used up and its content granted in one step; item -1 when there is none.
PassReward openAdventurePassChest(int entry);
// True when all 20 rewards of cycle 1 were claimed and cycle 2 started.
bool advanceAdventurePassCycle();
int countClaimableRewards();

// Guide progress (slot 4; a new window or run keeps it).
int adventurePassGuideStep();
void setAdventurePassGuideStep(int step);

}  // namespace game
