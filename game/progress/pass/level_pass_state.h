// Level pass: season record, reward track tables and the claim rules; no nodes.
#pragma once
#include <vector>

namespace game {

constexpr int kLevelPassSteps = 20;
constexpr int kLevelPassSeasonLevels = 200;
constexpr int kLevelPassLevelsPerStep = 10;
constexpr int kLevelPassRewardSets = 3;

struct LevelPassReward {
    int kind = -1;  ///< GameItem; -1: the step has no reward on that row
    int amount = 0;
};

struct LevelPassRecord {
    int season = 0;         ///< "flower_show_index"
    int rewardCounter = 0;  ///< "flower_reward_index"; the set is its value mod 3
    int collected = 0;      ///< "flower_collect_index": first-row steps claimed
    int vcollected = -1;    ///< "flower_vcollect_index": second-row steps claimed (-1 as 0)
    int reset = 0;          ///< "flower_reset": 1 once the season-over popup was answered
};

LevelPassRecord loadLevelPass();
void saveLevelPass(const LevelPassRecord& rec);

// Tables, indexed by step 0..19 and set 0..2; out of range gives no reward.
LevelPassReward levelPassFirstRow(int step);
LevelPassReward levelPassSecondRow(int set, int step);
int levelPassRewardSet(const LevelPassRecord& rec);  // 0..2

// Derived from the record and the player level L (the level to be played next).
int levelPassProgress(const LevelPassRecord& rec, int level);      // levels won this season
int levelPassStepsReached(const LevelPassRecord& rec, int level);  // 0..20
bool levelPassSeasonOver(const LevelPassRecord& rec, int level);   // 200s + 200 < L
bool levelPassHasUnclaimed(const LevelPassRecord& rec, int level);
int levelPassClaimableCount(const LevelPassRecord& rec, int level);  // in items
// The bar of the current block of ten: 0..10.
int levelPassBlockProgress(int level);
// The level that completes the current block of ten.
int levelPassBlockTarget(int level);
// The level label of step i in the current reward cycle.
int levelPassStepLabel(const LevelPassRecord& rec, int step);

// Marks every reached reward claimed and returns them in claim order (second row before first
// row of each step); nothing when nothing was gathered.
std::vector<LevelPassReward> levelPassClaim(LevelPassRecord& rec, int level);
// Closing the pass after the season-over popup was answered starts the next season; true then.
bool levelPassStartNextSeasonIfAnswered(LevelPassRecord& rec);

// The same over the stored record and the player level.
bool levelPassIconCanShow();    // L > 35
bool levelPassHasClaimPopup();  // the season's 200 levels are done
bool levelPassHasUnclaimed();
int levelPassClaimableCount();
// Stores the counters and grants what they claim, in one commit; the reward list only shows it.
std::vector<LevelPassReward> levelPassClaim();
bool levelPassStartNextSeasonIfAnswered();      // stores
void levelPassAnswerSeasonOver();               // "flower_reset" = 1

}  // namespace game
