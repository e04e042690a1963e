// The level chest and the star chest: stored counts, guide keys and needs; no nodes.
#pragma once

namespace game {

enum class ProgressChest { Level = 0, Star = 1 };

constexpr int kStarChestBaseNeed = 7;

// Process-wide needs; 0 until a chest node is built or a count is first changed.
struct ChestNeeds {
    static int levelNeeded;
    static int starNeeded;
};

// 10 when the stored "versions" (default 1) is below 3, else 20.
int levelChestBaseNeed();
int chestBaseNeed(ProgressChest chest);
// base x (1 - percent / 100), truncated, in whole numbers; at least 1 so a chest never opens for nothing.
int chestNeedWithBonus(int base, int percent);

// Node set-up: the needs start from their bases.
void initLevelChestIcon();
void initStarChestIcon();
// The refresh's need: recomputed from the base while the chest's percent item (28 / 29) is held.
int refreshChestNeed(ProgressChest chest);
// The need now (set from the base first when no node has set it yet).
int chestNeed(ProgressChest chest);
int chestBonusPercent(ProgressChest chest);

int levelChestLevel();
int starChestStars();
int chestCount(ProgressChest chest);
// Stored + n, kept to 0 .. the need.
void addLevelChestLevel(int n);
void addStarChestStars(int n);
// One arriving star: min(stored + 1, need), a stored value below -1 counting as 0. Returns the count.
int addArrivingStar();
// Stars of won levels not yet flown into the star chest: stored at the win, so a relaunch still
// flies them; each arrival takes one.
int pendingChestStars();
void addPendingChestStars(int n);
// One pending star arrives: counted into the chest and taken off the pending count in one step.
void takePendingChestStar();

bool isChestFull(ProgressChest chest);
bool chestGuideDone(ProgressChest chest);
// Opening a full chest: the guide key becomes 1 and the count starts again (the level chest keeps
// what it held past its need, the star chest restarts at 0).
void restartChestAfterOpening(ProgressChest chest);

}  // namespace game
