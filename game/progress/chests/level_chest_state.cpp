// Counts, guide keys and needs of the two progress chests.
#include "game/progress/chests/level_chest_state.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Keeps how far the level chest and the star chest are filled. Counts, guide flags and waiting
// stars live in the stored settings, while the needs are held in these two statics and worked out
// again by chestNeed when they are 0. Additions are capped at the need, isChestFull compares the
// two, and restartChestAfterOpening begins the next round.
int ChestNeeds::levelNeeded = 0;
int ChestNeeds::starNeeded = 0;

namespace {
constexpr const char* kLevelCountKey = "level_chest_level";
constexpr const char* kLevelGuideKey = "level_chest_guide";
constexpr const char* kStarCountKey = "star_chest_star";
constexpr const char* kStarGuideKey = "star_chest_guide";
constexpr const char* kStarPendingKey = "star_chest_pending";

// The comma expression registers the hook during static initialization. A reset zeroes both needs,
// which makes the next chestNeed compute them afresh.
const bool kReset = (engine::addResetHook("progress chest needs",
                                          [] { ChestNeeds::levelNeeded = ChestNeeds::starNeeded = 0; }),
                     true);

int& needOf(ProgressChest chest) {
    return chest == ProgressChest::Level ? ChestNeeds::levelNeeded : ChestNeeds::starNeeded;
}
const char* countKey(ProgressChest chest) { return chest == ProgressChest::Level ? kLevelCountKey : kStarCountKey; }
const char* guideKey(ProgressChest chest) { return chest == ProgressChest::Level ? kLevelGuideKey : kStarGuideKey; }

void addToCount(ProgressChest chest, int n) {
    const int need = chestNeed(chest);
    // Summed in 64 bits so that a large n can't overflow before the clamp. With a need of 10, a
    // count of 8 plus 5 is stored as 10, and the surplus is dropped.
    const long long sum = static_cast<long long>(getStoredInt(countKey(chest), 0)) + n;
    storeInt(countKey(chest), static_cast<int>(std::clamp<long long>(sum, 0, need)));
}
}  // namespace

int levelChestBaseNeed() { return getStoredInt("versions", 1) < 3 ? 10 : 20; }

int chestBaseNeed(ProgressChest chest) {
    return chest == ProgressChest::Level ? levelChestBaseNeed() : kStarChestBaseNeed;
}

int chestNeedWithBonus(int base, int percent) {
    // The percentage shortens the need, rounded down: base 20 with 15 percent gives 17, base 10
    // with 25 percent gives 7. At 100 percent the result would be 0, so at least 1 is kept.
    const long long need = static_cast<long long>(base) * (100 - std::clamp(percent, 0, 100)) / 100;
    return std::max(1, static_cast<int>(need));
}

// Stores the need without the bonus. As chestNeed keeps a positive value, refreshChestNeed has to
// follow for the percentage to count.
void initLevelChestIcon() { ChestNeeds::levelNeeded = levelChestBaseNeed(); }
void initStarChestIcon() { ChestNeeds::starNeeded = kStarChestBaseNeed; }

int chestBonusPercent(ProgressChest chest) {
    return getItemCount(chest == ProgressChest::Level ? kItemLevelChestPercent : kItemStarChestPercent);
}

int refreshChestNeed(ProgressChest chest) {
    const int p = chestBonusPercent(chest);
    // Starts from the base need, not the cached one, so repeated calls don't shrink it further. At
    // 0 percent the cached need stays as it is.
    if (p > 0) needOf(chest) = chestNeedWithBonus(chestBaseNeed(chest), p);
    return chestNeed(chest);
}

int chestNeed(ProgressChest chest) {
    int& need = needOf(chest);
    // A level won before the home scene built its chest must still count: start from the base rule.
    if (need <= 0) {
        need = chestBaseNeed(chest);
        const int p = chestBonusPercent(chest);
        if (p > 0) need = chestNeedWithBonus(need, p);
    }
    return need;
}

int chestCount(ProgressChest chest) { return getStoredInt(countKey(chest), 0); }
int levelChestLevel() { return chestCount(ProgressChest::Level); }
int starChestStars() { return chestCount(ProgressChest::Star); }

void addLevelChestLevel(int n) { addToCount(ProgressChest::Level, n); }
void addStarChestStars(int n) { addToCount(ProgressChest::Star, n); }

int addArrivingStar() {
    int stored = starChestStars();
    if (stored < -1) stored = 0;
    // Capped like addToCount: at a need of 10, a stored 10 remains 10. The count returned is the
    // one stored.
    const int count = std::min(stored + 1, chestNeed(ProgressChest::Star));
    storeInt(kStarCountKey, count);
    return count;
}

int pendingChestStars() { return std::max(0, getStoredInt(kStarPendingKey, 0)); }

void addPendingChestStars(int n) {
    const long long sum = static_cast<long long>(pendingChestStars()) + n;
    // Waiting stars stay between 0 and 1000, so taking one can't push the number below zero.
    storeInt(kStarPendingKey, static_cast<int>(std::clamp<long long>(sum, 0, 1000)));
}

void takePendingChestStar() {
    if (pendingChestStars() < 1) return;
    addPendingChestStars(-1);
    addArrivingStar();
}

// Uses >= because a bonus can lower the need below a count that is already stored.
bool isChestFull(ProgressChest chest) { return chestCount(chest) >= chestNeed(chest); }
bool chestGuideDone(ProgressChest chest) { return getStoredInt(guideKey(chest), 0) != 0; }

void restartChestAfterOpening(ProgressChest chest) {
    storeInt(guideKey(chest), 1);
    if (chest == ProgressChest::Level) {
        const int need = chestNeed(chest);
        // What exceeds the need carries over: a count of 20 with a need lowered to 16 leaves 4.
        // The star chest starts again from 0.
        storeInt(kLevelCountKey, std::clamp(levelChestLevel() - need, 0, need));
    } else {
        storeInt(kStarCountKey, 0);
    }
}

}  // namespace game
