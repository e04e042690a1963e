// Rules of the home quest over the settings store and the game clock.
#include "game/progress/quests/quest_state.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/quest_tables.h"

namespace game {

namespace {

// Keeps the home quest's record in the settings store and the points of the running level in
// gQuest. Cards raise tempCount through assignQuest, and a win copies it to the store. On the way
// home loadStoredQuestPoints, prepareQuestOnBind and settleQuestPoints run in that order: the last
// one repeats applyQuestProgressStep until the points are used up, pays the finished quests and
// records what is still to be shown. The pending flag must be worked out before settling, which
// sets tempCount to zero.
struct QuestStatics {
    int tempCount = 0;
    bool willReward = false;
    // -1 until a long absence is noticed, then 0 and 1 for the two easy quests still to start, and
    // 2 once both have been handed out.
    int longTimeReEnterIndex = -1;
    int serial = 0;
};
QuestStatics gQuest;
// The quest draws from its own generator, reseeded from the clock as its targets are chosen, so
// that the reseed does not change the draws of the features that share the process generator.
std::minstd_rand gQuestRandom;
const bool kReset = [] {
    engine::addResetHook("quest statics", [] {
        gQuest = {};
        gQuestRandom.seed();
    });
    return true;
}();

constexpr const char* kPendingPointsKey = "quest_pending_points";
constexpr const char* kToShowKey = "quest_reward_show";
constexpr int kMaxPendingPoints = 100'000;  // far above a level's points
constexpr int kMaxSettleSteps = 1'000'000;

std::int64_t secondsLeft() { return questEndTime() - gameClockSeconds(); }
// The mask keeps the number non-negative, so the remainders taken from it can serve as offsets.
int draw() { return static_cast<int>(gQuestRandom() & 0x7fffffff); }

}  // namespace

int questCardValue(int rank) { return rank < 0 || rank > 12 ? 0 : std::min(rank, 9) + 1; }

int getQuestType() { return getStoredIntInRange(quest_keys::kType, -1, 3, -1); }
std::int64_t questEndTime() { return getStoredInt64(quest_keys::kEndTime, 0); }
int questTarget() { return std::max(0, getStoredInt(quest_keys::kTarget, 0)); }
int questCurrent() { return std::max(0, getStoredInt(quest_keys::kCurrent, 0)); }
void setQuestTarget(int n) { storeInt(quest_keys::kTarget, n); }
void setQuestCurrent(int n) { storeInt(quest_keys::kCurrent, n); }

// The fallbacks here and in questRewardCount, kind 9 and amount 10, match row 0 of the reward
// table.
int questRewardKind() {
    const int kind = getStoredInt(quest_keys::kRewardKind, 0);
    return kind < 0 || kind >= kItemKindCount ? 9 : kind;
}
int questRewardCount() {
    const int n = getStoredInt(quest_keys::kRewardCount, 0);
    return n < 1 ? 10 : n;
}

int questTempCount() { return gQuest.tempCount; }
void setQuestTempCount(int n) { gQuest.tempCount = n; }
bool isQuestRewardPending() { return gQuest.willReward; }
void setQuestRewardPending(bool pending) { gQuest.willReward = pending; }
int longTimeReEnterIndex() { return gQuest.longTimeReEnterIndex; }
void setLongTimeReEnterIndex(int index) { gQuest.longTimeReEnterIndex = index; }

bool canShowQuest() { return activitySecondsLeft(kActivityAdventurePass) < 1 && playerLevel() > 19; }

// The pass runs while the intro waits, so the quest's own window is not asked here.
bool shouldShowQuestIntro() { return getStoredInt("level_quest", 0) == 0 && playerLevel() > 19; }

bool assignQuest(int suit, int rank) {
    // The test for a negative suit matters when no quest type is stored: a suit of -1 would
    // otherwise equal the type -1.
    if (suit != getQuestType() || suit < 0 || !canShowQuest()) return false;
    gQuest.tempCount += questCardValue(rank);
    return true;
}

// The chosen target stays in the store until a call with consume set, so repeated peeks and the
// later startNewQuest agree on one number; 0 means none is chosen. Inside a running window a
// target of 100 is followed by 150. Above 100, 65 draws in 100 give 100, 150 or 200, and the rest
// give 200 to 600 in hundreds.
int nextQuestTarget(bool consume) {
    gQuestRandom.seed(static_cast<std::uint32_t>(clockMilliseconds()));
    int next = getStoredInt(quest_keys::kNextTarget, 0);
    if (next == 0) {
        const int f = questTarget();
        const std::int64_t s = secondsLeft();
        if (s < 1 || s >= kQuestWindowLimit) {
            next = f == 0 ? 50 : (draw() & 1 ? 100 : 80);
        } else if (f <= 100) {
            next = f + 50;
        } else if (draw() % 100 <= 64) {
            next = 100 + 50 * (draw() % 3);
        } else {
            next = 200 + 100 * (draw() % 5);
        }
        storeInt(quest_keys::kNextTarget, next);
    }
    if (consume) storeInt(quest_keys::kNextTarget, 0);
    return next;
}

int questSerial() { return gQuest.serial; }

void startNewQuest() {
    ++gQuest.serial;
    const std::int64_t s = secondsLeft();
    // Within a running window the type and end time carry over to the next quest. Otherwise the
    // new window lasts 24 to 28 hours, and the first type ever given is 0.
    if (s < 1 || s >= kQuestWindowLimit) {
        storeInt64(quest_keys::kEndTime, gameClockSeconds() + 86'400 + 3'600 * (draw() % 5));
        storeInt(quest_keys::kType, getQuestType() == -1 ? 0 : draw() % 4);
    }
    const int target = nextQuestTarget(true);
    setQuestTarget(target);
    const std::int64_t now = gameClockSeconds();
    // Larger targets draw from later rows: up to 200 uses rows 0..6, up to 300 rows 7..9, above
    // that rows 10..13. A target of 400 with now % 4 == 1 takes row 11, 6000 coins.
    int row = target > 300 ? 10 + static_cast<int>(now % 4)
              : target > 200 ? 7 + static_cast<int>(now % 3)
                             : static_cast<int>(now % 7);
    // The two come-back quests replace the target just chosen with 50 and take rows 0 and 1 in
    // turn; the increment then ends the special case.
    if (gQuest.longTimeReEnterIndex == 0 || gQuest.longTimeReEnterIndex == 1) {
        setQuestTarget(50);
        row = gQuest.longTimeReEnterIndex++;
    }
    const QuestReward& reward = questRewardRow(row);
    storeInt(quest_keys::kRewardKind, reward.kind);
    storeInt(quest_keys::kRewardCount, reward.amount);
    setQuestCurrent(0);
}

bool replaceExpiredQuest() {
    if (questTarget() == 0) return false;
    const std::int64_t s = secondsLeft();
    if (s >= 0 && s <= kQuestWindowLimit) return false;
    startNewQuest();
    return true;
}

void prepareQuestOnBind(std::int64_t secondsSinceLastWin) {
    if (questTarget() == 0) startNewQuest();
    // The index test lets this happen once per process, however often the widget is bound.
    if (secondsSinceLastWin > kQuestComeBackSeconds && gQuest.longTimeReEnterIndex == -1) {
        gQuest.longTimeReEnterIndex = 0;
        startNewQuest();
    }
    // The widget's refresh replaces a quest whose window ended before the pending points are
    // weighed: the old quest's progress must not raise the reward flag for the new one.
    replaceExpiredQuest();
    gQuest.willReward = false;
    if (gQuest.tempCount >= 1)
        gQuest.willReward = questCurrent() + gQuest.tempCount >= questTarget() && canShowQuest();
}

float questProgressPercent() {
    const int t = questTarget();
    return t <= 0 ? 0.0f : static_cast<float>(questCurrent()) * 100.0f / static_cast<float>(t);
}

QuestStep applyQuestProgressStep() {
    QuestStep step;
    const int c = questCurrent();
    const int t = questTarget();
    const bool full = t > 0 && c >= t;
    // A quest filled exactly by the last pending point is still paid (the bare order of checks
    // would stop first and leave it full and unpaid).
    if (gQuest.tempCount <= 0 && !full) return step;
    // Read before startNewQuest overwrites the stored reward with that of the next quest.
    const QuestReward reward{questRewardKind(), questRewardCount()};
    const int next = nextQuestTarget(false);
    // With 40 of 50 done, 120 points pending and a next target of 100, 150 < 160 holds: 10 points
    // fill this quest and 110 remain for the next.
    if (t + next < c + gQuest.tempCount) {
        gQuest.tempCount += c - t;
        setQuestCurrent(t);
        replaceExpiredQuest();
        startNewQuest();
        replaceExpiredQuest();
        return {QuestStepKind::FinishedTwice, reward, true, 0.01f};
    }
    if (c < t) {
        // Big targets move faster: 350 advances by 3. When that would overshoot, the step falls to
        // 1, so the count lands exactly on the target and the quest is paid on a later call.
        int inc = t < 100 ? 1 : t / 100;
        if (c + inc > t) inc = 1;
        setQuestCurrent(c + inc);
        gQuest.tempCount -= inc;
        return {QuestStepKind::Advance, {0, 0}, true, 0.02f};
    }
    replaceExpiredQuest();
    startNewQuest();
    replaceExpiredQuest();
    return {QuestStepKind::Completed, reward, gQuest.tempCount >= 1, 0.02f};
}

void keepQuestPointsOfWin() { storeInt(kPendingPointsKey, std::clamp(gQuest.tempCount, 0, kMaxPendingPoints)); }

void discardQuestPoints() {
    gQuest.tempCount = 0;
    storeInt(kPendingPointsKey, 0);
}

void loadStoredQuestPoints() {
    const int stored = getStoredIntInRange(kPendingPointsKey, 0, kMaxPendingPoints, 0);
    // Points still in memory win over the stored copy, so a normal trip home does not count the
    // same win twice.
    if (gQuest.tempCount <= 0 && stored > 0) gQuest.tempCount = stored;
}

std::vector<QuestReward> settleQuestPoints() {
    std::vector<QuestReward> rewards;
    for (int i = 0; i < kMaxSettleSteps; ++i) {
        const QuestStep step = applyQuestProgressStep();
        if (step.kind == QuestStepKind::FinishedTwice || step.kind == QuestStepKind::Completed)
            rewards.push_back(step.reward);
        if (step.kind == QuestStepKind::Stop || !step.more) break;
    }
    gQuest.tempCount = 0;
    storeInt(kPendingPointsKey, 0);
    // Shown rewards of an earlier count not yet seen stay in front of these.
    std::vector<QuestReward> shown = questRewardsToShow();
    for (const QuestReward& r : rewards) {
        // Every reward is credited, even when the list to show is already full.
        addItemCount(r.kind, r.amount);
        if (shown.size() < static_cast<std::size_t>(kQuestRewardsShown)) shown.push_back(r);
    }
    std::string record;
    for (const QuestReward& r : shown) record += std::to_string(r.kind) + " " + std::to_string(r.amount) + ";";
    storeString(kToShowKey, record);
    return rewards;
}

std::vector<QuestReward> questRewardsToShow() {
    std::vector<QuestReward> out;
    for (const std::string& pair : splitString(getStoredString(kToShowKey), ";", true)) {
        const auto words = splitString(pair, " ", true);
        if (words.size() != 2 || out.size() >= static_cast<std::size_t>(kQuestRewardsShown)) return {};
        int v[2];
        for (int k = 0; k < 2; ++k) {
            const std::string& w = words[static_cast<std::size_t>(k)];
            // Nine digits at most keep std::stoi within the range of int. One bad pair empties the
            // whole list, which affects only the display because the items were credited earlier.
            if (w.empty() || w.size() > 9 || w.find_first_not_of("0123456789") != std::string::npos) return {};
            v[k] = std::stoi(w);
        }
        if (v[0] >= kItemKindCount || v[1] < 1) return {};
        out.push_back({v[0], v[1]});
    }
    return out;
}

void clearQuestRewardsToShow() { storeString(kToShowKey, ""); }

}  // namespace game
