// The claim cycle and rewards of the daily harvest.
#include "game/progress/harvest/daily_harvest_state.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {
// Keeps the harvest cycle as two stored numbers, the day of the last claim and its index, and
// works out today's index and reward from them. The shown flag lives in memory and lasts for one
// run.
constexpr const char* kDayKey = "daily_time_day";
constexpr const char* kIndexKey = "daily_time_index";
constexpr int kFirstCoins = 2000;
constexpr int kCoinStep = 500;

bool gShown = false;
const bool kReset = (engine::addResetHook("daily harvest shown", [] { gShown = false; }), true);

// -1 stands for no claim yet.
int lastClaimDay() { return getStoredInt(kDayKey, -1); }
}  // namespace

// With last claim day 100 and index 2, day 101 gives 3, day 100 gives 2, and day 103 stores and
// returns 0. Index 6 is followed by 0.
int dailyHarvestDayIndex() {
    const int today = clockDayOfYear();
    const int last = lastClaimDay();
    // A stored index outside the cycle (damaged data) reads as day 1.
    const int index = getStoredIntInRange(kIndexKey, 0, kHarvestDays - 1, 0);
    if (last != -1) {
        if (today == last + 1) return (index + 1) % kHarvestDays;
        if (today == last) return index;
    }
    storeInt(kIndexKey, 0);
    return 0;
}

bool dailyHarvestClaimedToday() { return lastClaimDay() == clockDayOfYear(); }

void claimDailyHarvest() {
    // The index first: the day index still reads the previous claim day.
    storeInt(kIndexKey, dailyHarvestDayIndex());
    // Stored first, this would make the index read as already claimed today, and the cycle would
    // stay where it was.
    storeInt(kDayKey, clockDayOfYear());
}

void markDailyHarvestShown() { gShown = true; }
bool dailyHarvestShownThisRun() { return gShown; }

bool dailyHarvestCanShow() {
    return !gShown && !dailyHarvestClaimedToday() && playerLevel() >= kHarvestUnlockLevel;
}

int dailyHarvestCoins(int dayIndex) {
    return kFirstCoins + kCoinStep * std::clamp(dayIndex, 0, kHarvestDays - 1);
}

int dailyHarvestBoosters(int dayIndex) {
    if (dayIndex >= kHarvestDays - 1) return 2;
    return dayIndex >= 3 ? 1 : 0;
}

HarvestReward dailyHarvestReward(int dayIndex, int r1, int r2) {
    HarvestReward reward;
    reward.coins = dailyHarvestCoins(dayIndex);
    reward.boosterCount = dailyHarvestBoosters(dayIndex);
    // Adding 2 keeps negative draws in range: -3 % 2 is -1, which becomes 1.
    const auto kindOf = [](int r) { return kItemBooster3 + ((r % 2) + 2) % 2; };
    reward.boosters = {kindOf(r1), kindOf(r2)};
    return reward;
}

}  // namespace game
