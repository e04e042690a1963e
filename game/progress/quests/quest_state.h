// The home quest: stored record, targets, reward rows, level points and the progress step; no nodes.
#pragma once
#include <cstdint>
#include <vector>

namespace game {

constexpr int kQuestRewardRows = 14;
constexpr int kQuestWindowLimit = 172'800;    // a window never runs longer than two days
constexpr int kQuestComeBackSeconds = 43'200;  // since the last win: the two easy quests

struct QuestReward {
    int kind;
    int amount;
};
// Row of the reward table; an index out of range gives row 0.
const QuestReward& questRewardRow(int row);
// Points of a card: rank index 0..12 (ace first) gives min(r, 9) + 1; other ranks give 0.
int questCardValue(int rank);

// ---- the stored record ----
int getQuestType();  // 0..3, -1 when none (a stored value out of range reads as none)
std::int64_t questEndTime();
int questTarget();   // 0 = no quest yet
int questCurrent();
void setQuestTarget(int n);
void setQuestCurrent(int n);
int questRewardKind();   // negative or past the item table reads as 9
int questRewardCount();  // below 1 reads as 10

// ---- process-wide state (reset between tests) ----
int questTempCount();  // points of the running level not yet added
void setQuestTempCount(int n);
bool isQuestRewardPending();
void setQuestRewardPending(bool pending);
int longTimeReEnterIndex();
void setLongTimeReEnterIndex(int index);

// ---- rules ----
// The pass has no time left and the player level is above 19.
bool canShowQuest();
// The home quest intro ("level_quest" guide) is still due; the adventure pass does not open by itself then.
bool shouldShowQuestIntro();
// A card reached the open pile; true when it counted for the quest.
bool assignQuest(int suit, int rank);
int nextQuestTarget(bool consume);
void startNewQuest();
// Goes up by one with every started quest (the widget's reward icon follows it).
int questSerial();
// A window that ended (or lies beyond two days) is replaced; true when it was.
bool replaceExpiredQuest();
// What binding the widget settles before its animation: a first quest, the come-back quests, and
// whether the pending points will complete the quest.
void prepareQuestOnBind(std::int64_t secondsSinceLastWin);
// Progress bar percent, 0 when there is no target.
float questProgressPercent();

// One step of moving pending points into the quest.
enum class QuestStepKind {
    Stop,           // nothing pending: the widget closes its bubble after 2.9 s
    FinishedTwice,  // the pending points finish this quest and the next: reward queued, not shown
    Advance,        // the bar moved by one step
    Completed,      // the quest is full: reward queued and the popup shown
};
struct QuestStep {
    QuestStepKind kind = QuestStepKind::Stop;
    QuestReward reward{0, 0};  // the finished quest's reward (FinishedTwice, Completed)
    bool more = false;         // another step follows
    float delay = 0;           // seconds before it
};
QuestStep applyQuestProgressStep();

// ---- the whole count ----
// A won level's points wait in the store ("quest_pending_points") until the home quest counts them,
// so that a kill on the way home loses none; a lost level drops them.
void keepQuestPointsOfWin();
void discardQuestPoints();
// Binding after a relaunch: the stored points become the pending ones.
void loadStoredQuestPoints();
// Counts every pending point at once, in one commit: the quest's progress, each finished quest
// paid and the next one started, and the rewards kept to show ("quest_reward_show"). Returns
// the rewards, in the order the quests finished.
std::vector<QuestReward> settleQuestPoints();
// The rewards paid and not yet shown to their end (at most kQuestRewardsShown; a damaged record
// reads as none).
std::vector<QuestReward> questRewardsToShow();
void clearQuestRewardsToShow();
constexpr int kQuestRewardsShown = 16;

}  // namespace game
