// Dice dash: its stored keys, level tables and board rules (activity 6).
#pragma once
#include <span>
#include <vector>

namespace game {

constexpr int kDiceDashKind = 6;
constexpr int kDiceDashWindow = 432000;
constexpr int kDiceDashCells = 30;
constexpr int kDiceDashLevels = 5;
constexpr int kDiceDashGiftWindow = 600;
constexpr int kDiceDashTicketsPerDice = 12;

// Board money per bar stage, and the level reward in coins, of level 0..4 (clamped).
int diceDashStageMoney(int level);
int diceDashLevelReward(int level);
std::span<const int> diceDashSpotCells(int level);

// "dice_count" (default 3) += n, never below 0; posts "add_dice_num".
void diceDashAddDice(int n);
int diceDashDiceCount();
int getDiceDashDice();
void setDiceDashDice(int n);
// "dream_ticket", never below 0.
void addDiceDashTickets(int n);
int diceDashTickets();
void setDiceDashStars(int n);
int diceDashStars();

int diceDashTimeLeft();
// The end of activity 6 as the last diceDashTimeLeft read it (process-wide).
int diceDashEndTime();
// Player level above 30 and the window open.
bool isDiceDashActive();
// The home scene's auto-show test.
bool canShowDiceDash();
// Layer 2 (the level map) until its guide was shown, else layer 1 (the board).
int diceDashLayer();
void openDiceDash();
void markDiceDashShown();
// A new window: the first cycle's first level, 3 dice, the gift window restarted.
void diceDashReset();

int diceDashCycle();
int diceDashLevel();
int diceDashCell();
int diceDashCollectedMoney();
int diceDashStagesPaid();
int diceDashGoldStars(int level);

// Opening the board: stamps the time and turns each 12 tickets into 3 dice.
void diceDashOnOpen();

struct DiceDashSpot {
    int cell;
    int kind;
};
// Lays out the current level's tools once per level (nothing while "initDeamData" is set).
void diceDashLayOutLevel();
std::vector<DiceDashSpot> diceDashSpots();
// Kind of the tool on cell, or -1.
int diceDashToolAt(int cell);

struct DiceDashRoll {
    bool rolled = false;  // false: no dice, the out-of-dice panel shows
    int first = 0;
    int second = 0;
    int sum() const { return first + second; }
};
// Spends a die and rolls two (2 and 4 on the very first roll).
DiceDashRoll diceDashRoll();
// Seconds the dice stay before fading.
double diceDashDiceStay(int sum);
// One step of the loop: cell + 1, 29 wraps to 0; stores "m_arrowIndex".
int diceDashStep();
int diceDashNextCell(int cell);
// A money token of 11..19.
int diceDashStepMoney();
void diceDashAddMoney(int n);

struct DiceDashReward {
    int kind;
    int count;
};
// Pays one reward: 19 adds to the current level's gold stars, anything else through the item grant.
void diceDashPayReward(const DiceDashReward& reward);

struct DiceDashLanding {
    int tool = -1;           // kind landed on, -1 none
    int money = 0;           // board money token to fly to the bar (tools 22 and 23)
    DiceDashReward reward{-1, 0};  // what was paid (gift box draw, timed gift, item)
    bool timedGift = false;
};
// Pays what lies on cell (the marker's last cell of a roll): the timed gift, or the tool (they
// stay and pay again); board money is left to the caller, which adds it when the token arrives.
DiceDashLanding diceDashLand(int cell);
// A landing chest (gift box or timed gift) is kept to show in "dice_dash_chest_show" with its
// payment, until its popup has flown the prize: kind -1 when none (or the marker is damaged).
DiceDashReward diceDashChestToShow();
void clearDiceDashChestToShow();
DiceDashReward diceDashGiftBoxDraw();

struct DiceDashBar {
    int stage = 0;               // stage just reached (1..3), 0 none
    bool levelComplete = false;  // third stage, or a completed level still to collect
    std::vector<DiceDashReward> rewards;  // the stage reward of stages 1 and 2, already paid
};
int diceDashBarPercent();
int diceDashBarPercentOf(int money);
// After the last token of a roll arrives. Stage rewards are paid here; the third stage stores the
// level as complete, its payout waiting for diceDashCollectLevel (nothing settles meanwhile).
DiceDashBar diceDashSettleBar();
// The third stage was reached and its payout not yet collected (a relaunch offers it again).
bool diceDashLevelPending();
// Coins the level-complete popup pays: the level reward plus the level's gold stars.
int diceDashLevelPayout();
// Next shown value of the level-complete count-up.
int diceDashCountUp(int shown, int target);
// Advances to the next level (wrapping into a new cycle after level 4).
void diceDashCompleteLevel();
// The level-complete popup's collect: pays the payout as coins and advances, in one step, once per
// completed level. The coins paid (0 when no level waits).
int diceDashCollectLevel();

// A whole roll, worked out and stored at the press: the die, every step's cell and money token, the
// landing's prize, the bar's stage and the timed gift. The board only replays it.
struct DiceDashPlay {
    DiceDashRoll roll;               // rolled false: no dice, nothing changed
    int fromCell = 0;
    int moneyBefore = 0;             // board money before the roll, for the bar's replay
    std::vector<int> path;           // the cells stepped on, in order
    std::vector<int> stepMoney;      // the token of each step
    DiceDashLanding landing;
    DiceDashBar bar;
    bool giftPlaced = false;         // the timed gift went onto the board after this move
};
DiceDashPlay diceDashPlayRoll();
// The stage reward a stop left unseen (already paid); empty when none. Cleared by its collect.
std::vector<DiceDashReward> diceDashStageRewardToShow();
void clearDiceDashStageRewardToShow();

// Timed gift seconds left; -1 below player level 31 or between windows; starts a window when due.
int giftSecondsLeft();
// After a move: puts the timed gift on the board when a new window has just begun. True when placed.
bool diceDashPlaceTimedGift();
// On opening: shown but not collected and no new window yet.
bool diceDashTimedGiftStillOut();
bool diceDashTimedGiftActive();

// The roll guide shows while "showDiceGuideTimes" is at most 2; each roll in that time counts.
bool diceDashShowRollGuide();

struct PopupQueueContext;
// The home queue's turn: opens the board or level map when it may show and a screen is routed.
bool diceDashQueueCandidate(const PopupQueueContext& context);

// "dream_dash_first_gift": 5 dice with the first purchase flag, else 1; clears the flag. The flag is
// stored, so a gift announced while no board is on screen waits for the next board.
void setDiceDashFirstBuy(bool on);
bool diceDashFirstBuy();
int collectDiceDashFirstGift();

// ---- the three paid packs (store purchases 20..22, Java messages 70..72) ----
constexpr int kDiceDashPacks = 3;
constexpr int kDiceDashPackFirstItem = 20;
constexpr int kDiceDashPackFirstMessage = 70;
constexpr double kDiceDashFirstGiftGap = 86399;
struct DiceDashPack {
    int dice = 0;
    std::vector<DiceDashReward> items;  // shown beside the dice, in order
    double price = 0, secondPrice = 0;
};
// Pack 0..2 (clamped).
const DiceDashPack& diceDashPack(int pack);
// Grants the pack's dice and items.
void diceDashGrantPack(int pack);
// A delivered pack, in the step that lowers its purchase counter: the goods, a stored "to show" mark
// for its popup and, once a day (more than 86,399 s after the stored "intervalFirstBuyTime"), the
// first-purchase gift with the time. True when the gift was set.
bool diceDashDeliverPack(int pack);
// The first pack whose delivered popup is still to be shown, or -1.
int diceDashPackToShow();
// The delivery popup's OK: its mark is cleared; posts "add_dice_num", and "dream_dash_first_gift"
// while the gift waits. True when the gift was announced.
bool diceDashPackAcknowledged(int pack);

}  // namespace game
