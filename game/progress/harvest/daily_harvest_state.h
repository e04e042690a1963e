// Daily harvest: the seven-day claim cycle over the store and the rewards of each day.
#pragma once
#include <array>

namespace game {

constexpr int kHarvestDays = 7;
constexpr int kHarvestUnlockLevel = 5;

bool dailyHarvestCanShow();
// The cycle index 0..6 of the day to claim (or just claimed) today; a missed day starts again at 0.
int dailyHarvestDayIndex();
bool dailyHarvestClaimedToday();
// Stores today's claim of the current cycle day.
void claimDailyHarvest();
// The shown-this-run flag (set whenever the popup is built).
void markDailyHarvestShown();
bool dailyHarvestShownThisRun();

struct HarvestReward {
    int coins = 0;
    int boosterCount = 0;         // 0, 1 or 2
    std::array<int, 2> boosters{};  // GameItem 3 or 4, amount 1 each
};
int dailyHarvestCoins(int dayIndex);    // 2,000 + 500 k
int dailyHarvestBoosters(int dayIndex); // 0 on days 1-3, 1 on days 4-6, 2 on day 7
// The day's reward from two random draws (each booster kind is 3 + r mod 2).
HarvestReward dailyHarvestReward(int dayIndex, int r1, int r2);

}  // namespace game
