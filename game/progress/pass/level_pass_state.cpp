// Level pass rules and reward tables over the settings store.
#include "game/progress/pass/level_pass_state.h"

#include <algorithm>
#include <array>
#include <climits>

#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/level/level_flow.h"

namespace game {
namespace {

// Derives the level pass from five stored integers and the player level. The rule functions take a
// record and a level and touch no storage; the overloads without arguments load the record, apply
// the same rule and save it where it changed. A claim runs from progress to steps reached, then
// gathers the rewards past the two claim counters, moves the counters up, saves them and adds the
// items. A season ends in two moves: levelPassAnswerSeasonOver stores a flag, and
// levelPassStartNextSeasonIfAnswered later consumes it and resets the counters.
constexpr const char* kSeasonKey = "flower_show_index";
constexpr const char* kRewardKey = "flower_reward_index";
constexpr const char* kCollectKey = "flower_collect_index";
constexpr const char* kVCollectKey = "flower_vcollect_index";
constexpr const char* kResetKey = "flower_reset";
constexpr int kUnlockLevel = 36;

// First-row kinds (amount 1), -1 where the step has none.
constexpr std::array<int, kLevelPassSteps> kFirstRow{3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                     4, -1, 5, -1, 6, -1, 3, 6,  1, 0};

// Indexed by set, then step; each pair is kind and amount. Set 1, step 1 gives kind 2, amount 9.
constexpr std::array<std::array<LevelPassReward, kLevelPassSteps>, kLevelPassRewardSets> kSecondRow{{
    {{{3, 1}, {5, 1}, {4, 1}, {4, 1}, {6, 1}, {0, 1}, {5, 1}, {2, 1}, {3, 1}, {3, 1},
      {4, 1}, {1, 1}, {5, 1}, {4, 1}, {6, 1}, {5, 1}, {3, 1}, {6, 1}, {1, 1}, {0, 1}}},
    {{{3, 7}, {2, 9}, {4, 7}, {1, 1}, {5, 7}, {0, 9}, {5, 7}, {4, 4}, {3, 7}, {2, 7},
      {4, 7}, {1, 9}, {5, 7}, {5, 4}, {6, 7}, {3, 4}, {3, 7}, {6, 7}, {1, 7}, {0, 7}}},
    {{{3, 4}, {0, 5}, {4, 4}, {0, 1}, {6, 4}, {1, 4}, {5, 4}, {0, 3}, {3, 4}, {2, 6},
      {4, 4}, {6, 4}, {5, 4}, {3, 4}, {6, 4}, {5, 4}, {3, 4}, {6, 4}, {1, 4}, {0, 4}}},
}};

// Asks levelPassFirstRow rather than the table, so a step outside the range counts as having no
// reward.
bool hasFirstRow(int step) { return levelPassFirstRow(step).kind >= 0; }

}  // namespace

LevelPassRecord loadLevelPass() {
    LevelPassRecord rec;
    rec.season = getStoredInt(kSeasonKey, 0);
    rec.rewardCounter = getStoredInt(kRewardKey, 0);
    rec.collected = getStoredInt(kCollectKey, 0);
    // The default of -1 acts like 0: the claim loops test i >= vcollected, which step 0 passes
    // either way, and levelPassHasUnclaimed raises it to 0.
    rec.vcollected = getStoredInt(kVCollectKey, -1);
    rec.reset = getStoredInt(kResetKey, 0);
    return rec;
}

void saveLevelPass(const LevelPassRecord& rec) {
    storeInt(kSeasonKey, rec.season);
    storeInt(kRewardKey, rec.rewardCounter);
    storeInt(kCollectKey, rec.collected);
    storeInt(kVCollectKey, rec.vcollected);
    storeInt(kResetKey, rec.reset);
}

LevelPassReward levelPassFirstRow(int step) {
    if (step < 0 || step >= kLevelPassSteps) return {};
    const int kind = kFirstRow[static_cast<std::size_t>(step)];
    return kind < 0 ? LevelPassReward{} : LevelPassReward{kind, 1};
}

LevelPassReward levelPassSecondRow(int set, int step) {
    if (set < 0 || set >= kLevelPassRewardSets || step < 0 || step >= kLevelPassSteps) return {};
    return kSecondRow[static_cast<std::size_t>(set)][static_cast<std::size_t>(step)];
}

int levelPassRewardSet(const LevelPassRecord& rec) {
    // The second modulo keeps the set in 0..2 for a negative counter too: -1 % 3 is -1, plus 3 is
    // 2, and 2 stays 2.
    return ((rec.rewardCounter % kLevelPassRewardSets) + kLevelPassRewardSets) % kLevelPassRewardSets;
}

int levelPassProgress(const LevelPassRecord& rec, int level) {
    // One is subtracted because the level itself has not been won yet: level 201 in season 0 gives
    // 200. The arithmetic is widened before the multiplication so that a huge stored season cannot
    // overflow it.
    const long long p = static_cast<long long>(level) - static_cast<long long>(kLevelPassSeasonLevels) * rec.season - 1;
    return static_cast<int>(std::clamp<long long>(p, -1, 1'000'000));
}

// Ten wins make a step and the result stops at the last one: progress 137 gives 13, progress 200
// or more gives 20.
int levelPassStepsReached(const LevelPassRecord& rec, int level) {
    const int p = levelPassProgress(rec, level);
    // A stored season ahead of the player (bad data) reaches nothing.
    return p < 0 ? 0 : std::min(p / kLevelPassLevelsPerStep, kLevelPassSteps);
}

bool levelPassSeasonOver(const LevelPassRecord& rec, int level) {
    return levelPassProgress(rec, level) >= kLevelPassSeasonLevels;
}

// The first row needs a scan because some of its steps hold nothing: with one step collected and
// two reached, step 1 is empty and does not count. The second row has a reward at every step, so
// comparing its counter is enough.
bool levelPassHasUnclaimed(const LevelPassRecord& rec, int level) {
    const int d = levelPassStepsReached(rec, level);
    for (int i = std::max(rec.collected, 0); i < d; ++i) {
        if (hasFirstRow(i)) return true;
    }
    return std::max(rec.vcollected, 0) < d;
}

// A first-row reward counts as 1 and a second-row reward by its amount. With nothing claimed, set
// 1 and progress 20, step 0 adds 1 + 7 and step 1 adds 9, which makes 17.
int levelPassClaimableCount(const LevelPassRecord& rec, int level) {
    if (levelPassProgress(rec, level) < kLevelPassLevelsPerStep) return 0;
    const int d = levelPassStepsReached(rec, level);
    const int set = levelPassRewardSet(rec);
    int count = 0;
    for (int i = 0; i < d; ++i) {
        if (i >= rec.collected && hasFirstRow(i)) count += 1;
        if (i >= rec.vcollected) count += levelPassSecondRow(set, i).amount;
    }
    return count;
}

// A finished block shows as full, not empty: level 11 gives 10 and level 15 gives 4. Only the
// first level of a season, such as 1 or 201, gives 0.
int levelPassBlockProgress(int level) {
    const int b = (level - 1) % kLevelPassLevelsPerStep;
    if (b != 0) return b;
    return level % kLevelPassSeasonLevels == 1 ? 0 : kLevelPassLevelsPerStep;
}

// Goes back to the first level of the block and adds nine: level 15 gives 15 - 4 + 9 = 20.
int levelPassBlockTarget(int level) { return level - (level - 1) % kLevelPassLevelsPerStep + 9; }

// Follows the reward counter, not the season: step 4 with counter 1 is labelled 50 + 200 = 250.
int levelPassStepLabel(const LevelPassRecord& rec, int step) {
    // Wide arithmetic: a corrupt stored counter must not overflow.
    const long long label = static_cast<long long>(kLevelPassLevelsPerStep) * (step + 1) +
                            static_cast<long long>(kLevelPassSeasonLevels) * rec.rewardCounter;
    return static_cast<int>(std::clamp<long long>(label, INT_MIN, INT_MAX));
}

std::vector<LevelPassReward> levelPassClaim(LevelPassRecord& rec, int level) {
    const int d = levelPassStepsReached(rec, level);
    // Copies of the counters as they were before the claim. The loop overwrites the record at its
    // first hit, so testing against the record itself would stop after one step.
    const int c1 = rec.collected, c2 = rec.vcollected;
    const int set = levelPassRewardSet(rec);
    std::vector<LevelPassReward> gathered;
    for (int i = 0; i < d; ++i) {
        if (i >= c2) {
            gathered.push_back(levelPassSecondRow(set, i));
            // Set only when a step is gathered, so a stored counter already beyond d is never
            // lowered.
            rec.vcollected = d;
        }
        if (i >= c1) {
            // A step without a first-row reward adds nothing to the list but still moves the
            // counter on.
            if (hasFirstRow(i)) gathered.push_back(levelPassFirstRow(i));
            rec.collected = d;
        }
    }
    return gathered;
}

bool levelPassStartNextSeasonIfAnswered(LevelPassRecord& rec) {
    if (rec.reset != 1) return false;
    // At INT_MAX the counter stays put, since adding one would overflow; the season below is held
    // the same way.
    if (rec.rewardCounter < INT_MAX) rec.rewardCounter += 1;
    rec.reset = 0;
    if (rec.season < INT_MAX) rec.season += 1;
    rec.collected = 0;
    rec.vcollected = 0;
    return true;
}

bool levelPassIconCanShow() { return playerLevel() >= kUnlockLevel; }
bool levelPassHasClaimPopup() { return levelPassSeasonOver(loadLevelPass(), playerLevel()); }
bool levelPassHasUnclaimed() { return levelPassHasUnclaimed(loadLevelPass(), playerLevel()); }
int levelPassClaimableCount() { return levelPassClaimableCount(loadLevelPass(), playerLevel()); }

std::vector<LevelPassReward> levelPassClaim() {
    LevelPassRecord rec = loadLevelPass();
    std::vector<LevelPassReward> gathered = levelPassClaim(rec, playerLevel());
    // The counters are saved before the items are added, so a repeated claim finds these steps
    // already taken.
    saveLevelPass(rec);
    // Only valid kinds with a positive amount are added to the inventory; the returned list is not
    // filtered.
    for (const LevelPassReward& r : gathered)
        if (r.kind >= 0 && r.kind < kItemKindCount && r.amount > 0) addItemCount(r.kind, r.amount);
    return gathered;
}

bool levelPassStartNextSeasonIfAnswered() {
    LevelPassRecord rec = loadLevelPass();
    if (!levelPassStartNextSeasonIfAnswered(rec)) return false;
    saveLevelPass(rec);
    return true;
}

// Stores the flag alone. The season and both claim counters stay as they are until
// levelPassStartNextSeasonIfAnswered runs, so rewards can still be claimed in between.
void levelPassAnswerSeasonOver() { storeInt(kResetKey, 1); }

}  // namespace game
