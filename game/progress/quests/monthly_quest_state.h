// Monthly quest: the month's win counter, claim flags, reward table and rules; no nodes.
#pragma once
#include <array>
#include <string>

namespace game {

constexpr int kMonthlyQuestSteps = 30;
constexpr int kMonthlyQuestWinsPerStep = 10;
constexpr int kMonthlyQuestUnlockLevel = 67;

struct MonthlyReward {
    int kind = -1;  ///< GameItem; -1: no reward on that row
    int amount = 0;
};

using MonthlyFlags = std::array<bool, kMonthlyQuestSteps>;
struct MonthlyClaims {
    MonthlyFlags first{};   ///< "monthly_collected"
    MonthlyFlags second{};  ///< "monthly_collected_vip"
};

// Step 0..29; out of range gives no reward.
MonthlyReward monthlyFirstRow(int step);
MonthlyReward monthlySecondRow(int step);

// "1*0*1…" stored under key: a piece reading 1 is claimed; missing steps are unclaimed, extra pieces
// ignored; anything but 0 or 1 is damage (logged) and unclaimed.
MonthlyFlags parseMonthlyFlags(const std::string& text, const char* key = "monthly_collected");
std::string formatMonthlyFlags(const MonthlyFlags& flags);

MonthlyClaims loadMonthlyClaims();
void saveMonthlyClaims(const MonthlyClaims& claims);

int monthlyFinishedLevels();            // f
int monthlyStepsReached();              // f / 10, at most 30
int monthlyStepsReached(int finished);  // the same for a given f
bool monthlyQuestUnlocked();            // L > 66
void monthlyQuestAddFinishedLevel();    // one win, from level 67
int monthlyQuestClaimableCount();       // rewards, not items
int monthlyQuestClaimableCount(const MonthlyClaims& claims, int finished);

// The reward of a first- or second-row claim of step, marked claimed and saved; no reward (and
// nothing stored) when the step is not reached or that row is already claimed.
MonthlyReward claimMonthlyReward(int step, bool secondRow);

// Month bookkeeping: a 0 month is set to the current one; a record of another month is reset.
// True when it reset.
bool checkMonthlyQuestMonth();
void storeMonthlyIndexIfUnset();
int monthlyQuestMonth();  // "monthly_index"
// Clears flags and counter, "monthly_index" = 0, and the percent boosts 26..29 to 0.
void resetMonthlyQuest();

}  // namespace game
