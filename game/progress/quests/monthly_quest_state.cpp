// Monthly quest rules and reward table over the settings store.
#include "game/progress/quests/monthly_quest_state.h"

#include <algorithm>

#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Keeps the monthly quest in four settings: the month, the wins and one string of claim flags for
// each reward row. Steps reached are not stored but derived from the wins. A claim checks the
// step, sets its flag, saves and returns the reward for the caller to grant. When the month
// changes, checkMonthlyQuestMonth clears everything and the current month is stored on a later
// check.
constexpr const char* kMonthKey = "monthly_index";
constexpr const char* kFinishedKey = "monthly_finished_level";
constexpr const char* kFirstKey = "monthly_collected";
constexpr const char* kSecondKey = "monthly_collected_vip";

struct StepRewards {
    MonthlyReward first, second;
};
// One entry for each step, first-row reward before second-row reward, both as kind and amount.
// Index 4, shown to the player as step 5, gives 1500 of kind 11 and 20000 of kind 11.
constexpr std::array<StepRewards, kMonthlyQuestSteps> kRewards{{
    {{11, 1000}, {30, 5}},  {{5, 1}, {0, 5}},       {{6, 1}, {1, 5}},   {{4, 1}, {2, 5}},
    {{11, 1500}, {11, 20000}}, {{3, 1}, {3, 5}},    {{4, 1}, {4, 5}},   {{5, 1}, {28, 10}},
    {{2, 1}, {29, 10}},     {{11, 2000}, {11, 20000}}, {{5, 1}, {5, 5}}, {{6, 1}, {6, 5}},
    {{3, 1}, {27, 15}},     {{4, 1}, {26, 15}},     {{11, 2500}, {11, 20000}}, {{3, 1}, {3, 5}},
    {{4, 1}, {4, 5}},       {{5, 1}, {28, 15}},     {{6, 1}, {29, 15}}, {{11, 3000}, {11, 20000}},
    {{5, 1}, {5, 5}},       {{6, 1}, {6, 5}},       {{3, 1}, {27, 35}}, {{4, 1}, {26, 35}},
    {{11, 4000}, {11, 20000}}, {{0, 1}, {0, 5}},    {{1, 1}, {1, 5}},   {{2, 1}, {2, 5}},
    {{12, 1}, {4, 5}},      {{11, 5000}, {11, 20000}},
}};

// Items that last only for the month; resetMonthlyQuest takes them away.
constexpr int kBoostKinds[] = {kItemWinCoinsPercent, kItemLivesPercent, kItemLevelChestPercent,
                               kItemStarChestPercent};

// One claim flag per step: "1" claimed, "0" not.
const bool kFlagSlots = [] {
    for (const char* key : {kFirstKey, kSecondKey})
        registerStoredFields(key, repeatedGroup({rangeSlot("claimed", 0, 1)}, kMonthlyQuestSteps));
    return true;
}();

bool inRange(int step) { return step >= 0 && step < kMonthlyQuestSteps; }

}  // namespace

MonthlyReward monthlyFirstRow(int step) {
    return inRange(step) ? kRewards[static_cast<std::size_t>(step)].first : MonthlyReward{};
}
MonthlyReward monthlySecondRow(int step) {
    return inRange(step) ? kRewards[static_cast<std::size_t>(step)].second : MonthlyReward{};
}

MonthlyFlags parseMonthlyFlags(const std::string& text, const char* key) {
    (void)kFlagSlots;
    MonthlyFlags flags{};
    StoredFields f(key, text);
    // Stops at the shorter of the two sizes, so flags without a stored field stay false, meaning
    // unclaimed.
    for (std::size_t i = 0; i < f.size() && i < flags.size(); ++i) flags[i] = f[i] == 1;
    return flags;
}

// Writes the flags in step order, joined by '*': with only the first two steps claimed the text
// begins 1*1*0.
std::string formatMonthlyFlags(const MonthlyFlags& flags) {
    std::string out;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) out += '*';
        out += flags[i] ? '1' : '0';
    }
    return out;
}

MonthlyClaims loadMonthlyClaims() {
    return {parseMonthlyFlags(getStoredString(kFirstKey), kFirstKey),
            parseMonthlyFlags(getStoredString(kSecondKey), kSecondKey)};
}

void saveMonthlyClaims(const MonthlyClaims& claims) {
    storeString(kFirstKey, formatMonthlyFlags(claims.first));
    storeString(kSecondKey, formatMonthlyFlags(claims.second));
}

int monthlyFinishedLevels() { return std::max(getStoredInt(kFinishedKey, 0), 0); }
int monthlyStepsReached(int finished) {
    // Wins go on counting after the last step, so the quotient is limited to the number of steps.
    return std::clamp(finished / kMonthlyQuestWinsPerStep, 0, kMonthlyQuestSteps);
}
int monthlyStepsReached() { return monthlyStepsReached(monthlyFinishedLevels()); }

bool monthlyQuestUnlocked() { return playerLevel() >= kMonthlyQuestUnlockLevel; }

void monthlyQuestAddFinishedLevel() {
    // Levels finished before the quest unlocks do not count towards it.
    if (playerLevel() < kMonthlyQuestUnlockLevel) return;
    const int f = monthlyFinishedLevels();
    // The cap stops the counter long before an int could overflow.
    if (f < 1'000'000'000) storeInt(kFinishedKey, f + 1);
}

// Each reached step can add two. With two steps reached and only the first-row reward of step 0
// claimed, the count is 1 + 2 = 3.
int monthlyQuestClaimableCount(const MonthlyClaims& claims, int finished) {
    const int r = monthlyStepsReached(finished);
    int count = 0;
    for (int i = 0; i < r; ++i) {
        const auto k = static_cast<std::size_t>(i);
        count += (claims.first[k] ? 0 : 1) + (claims.second[k] ? 0 : 1);
    }
    return count;
}

int monthlyQuestClaimableCount() { return monthlyQuestClaimableCount(loadMonthlyClaims(), monthlyFinishedLevels()); }

// Marks the reward but does not add it to the inventory; the caller has to grant what is returned.
// An empty reward means that nothing was marked.
MonthlyReward claimMonthlyReward(int step, bool secondRow) {
    if (!inRange(step) || step >= monthlyStepsReached()) return {};
    MonthlyClaims claims = loadMonthlyClaims();
    // Refers into the local copy of the claims, so the change lasts only because the copy is saved
    // below.
    bool& flag = (secondRow ? claims.second : claims.first)[static_cast<std::size_t>(step)];
    if (flag) return {};
    flag = true;
    saveMonthlyClaims(claims);
    return secondRow ? monthlySecondRow(step) : monthlyFirstRow(step);
}

int monthlyQuestMonth() { return getStoredInt(kMonthKey, 0); }

void storeMonthlyIndexIfUnset() {
    // Zero stands for no month stored.
    if (monthlyQuestMonth() == 0) storeInt(kMonthKey, clockMonth());
}

bool checkMonthlyQuestMonth() {
    // Filling in a missing month first makes it equal to the current one, so a new player is not
    // reset.
    storeMonthlyIndexIfUnset();
    if (monthlyQuestMonth() == clockMonth()) return false;
    resetMonthlyQuest();
    return true;
}

void resetMonthlyQuest() {
    storeString(kFirstKey, "");
    storeString(kSecondKey, "");
    storeInt(kFinishedKey, 0);
    // Back to unset, so the next storeMonthlyIndexIfUnset takes over the current month.
    storeInt(kMonthKey, 0);
    // Adding the negated count removes whatever is left of each boost.
    for (int kind : kBoostKinds) addItemCount(kind, -getItemCount(kind));
}

}  // namespace game
