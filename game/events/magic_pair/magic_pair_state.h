// Magic pair: the record over "maigic_pair_config" (activity 2; stored spelling kept), its tables and rules.
#pragma once
#include <vector>

namespace game {

struct PopupQueueContext;

constexpr int kMagicPairKind = 2;
constexpr int kMagicPairWindow = 172800;
constexpr int kMagicPairLevels = 8;
constexpr int kMagicPairMovesPrice = 5000;
constexpr int kMagicPairBoosterPrice = 3000;
constexpr int kMagicPairPackFirstItem = 26;  // items 26..28
constexpr int kMagicPairPacks = 3;
constexpr int kMagicPairShopMessageBase = 75;  // + offer tag 1..3
constexpr int kMagicPairCoinsItem = 11;

// Slots of the record.
enum MagicPairConfig {
    boosters = 0,
    level = 1,
    levelCleared = 2,
    tickets = 3,
    lastShownTime = 4,
    pairGuideShown = 5,
    // 1 from the moment level 8's chest is paid until the start popup resets the round (a record
    // of six values reads 0).
    roundComplete = 6,
};

struct MagicPairAffordability {
    float plays = 0;     // plays the balance pays for, from the current level on
    float leftover = 0;  // tickets left after them
    float nextCost = 0;  // cost of the first play not paid
};

struct MagicPairGoods {
    int item = -1;
    int count = 0;
};

// Loads the record; a missing or short one (fewer than six values) starts as 2, 1, 0, 30, 0, 0, saved.
void loadMagicPairConfig();
void saveMagicPairConfig();
int magicPairConfigValue(int slot);
void setMagicPairConfigValue(int slot, int value);

int magicPairLevel();
int magicPairTickets();  // a negative stored balance reads 0
int magicPairBoosters();
int magicPairTicketsNeeded();
int magicPairMovesForLevel();
bool magicPairHasEnoughTickets();
bool isMagicPairLevelCleared();
void setMagicPairLevelCleared(bool on);
bool isMagicPairRoundComplete();
void addMagicPairTickets(int n);
MagicPairAffordability magicPairAffordablePlays();

int magicPairSecondsLeft();
bool magicPairCanShow();
void markMagicPairShown();
void resetMagicPairRound();
// The home queue's turn: opens the panel while the event may show.
bool magicPairQueueCandidate(const PopupQueueContext& context);

// ---- tables ----
int magicPairLevelCost(int level);    // 38 above level 8
int magicPairLevelMoves(int level);   // 5 outside 1..8
float magicPairMarkerPercent(int level);  // bar position of the level's marker (level kept to 1..8)
float magicPairChestPercent(int level);   // bar position of the chest after an even level
struct MagicPairPack {
    int tickets, coins;
    MagicPairGoods item;
};
const MagicPairPack& magicPairPack(int p);

// ---- rules ----
// Pays the current level's play; false (nothing paid) when the balance is short.
bool payMagicPairPlay();
// A board's last pair: the level is cleared (kept until the panel has shown it).
void clearMagicPairBoard();
struct MagicPairLevelEnd {
    int level = 0;                       // the level just cleared; 0 when none was pending
    std::vector<MagicPairGoods> chest;   // paid with the end (even levels)
    bool roundComplete = false;          // level 8: the start popup resets the round
};
// The panel's step after a cleared level: the level moves on, its chest is paid, in one step.
MagicPairLevelEnd finishMagicPairLevel();
// The chest of an even level, drawn (the random entries) but not paid.
std::vector<MagicPairGoods> magicPairChestRewards(int level);

enum class MagicPairBuy { Done, Short };
// 3 more moves for 5,000 coins.
MagicPairBuy buyMagicPairMoves();
// A booster: one held is spent, else one is bought for 3,000 coins.
MagicPairBuy spendMagicPairBooster();
// Pack p (0..2): tickets, coins and items in one step.
void grantMagicPairPack(int p);

}  // namespace game
