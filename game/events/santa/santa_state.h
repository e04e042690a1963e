// Christmas Santa: the record "jolly_santa_config" (activity 21), its rules, tables, pack and pack lock.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

constexpr int kSantaWindowSeconds = 259200;
constexpr int kSantaTopStage = 30;
constexpr int kSantaGifts = 4;
constexpr int kSantaPackItem = 72;
constexpr int kSantaPackRequest = 122;
constexpr int kSantaLockSeconds = 36000;
constexpr int kSantaTicketsItem = 61;

// Cost of a run by purchase step 0..8 (above 8 a run costs 1).
extern const std::array<int, 9> santaMoveCosts;
// The stages of the four gifts.
extern const std::array<int, 4> giftPer;

struct SantaReward {
    int item = -1;
    int count = 0;
};
// The pack of a tier (kept to 0..4): seven entries, the first tier + 3 in use, entry 0 the coins.
const std::array<SantaReward, 7>& shopRewardItems(int tier);
int shopRewardItemsCount(int tier);

// The record (slots 0 tickets, 1 purchase step, 2 guide, 3 gifts reached, 4 gifts celebrated,
// 5 stage, 6 unpaid run gold, 7 purchases).
void loadSantaRecord();
void saveSantaRecord();
const std::vector<std::int32_t>& santaRecordValues();

void santaAddTickets(int delta);  // never below 0
void santaAddGiftsReached(int n);
void santaAddGold(int n);
void santaAddShopPurchase(int n);  // a negative n or sum stores 0
void santaSetGiftsCelebrated(int n);
void santaSetStage(int n);  // a negative n stores 0
void santaSetGuideStep(int step);
void santaAdvancePurchaseStep();
int santaTickets();
int santaPurchaseStep();
int santaGuideStep();
int santaGiftsReached();
int santaGiftsCelebrated();
int santaStage();
int santaGold();
int santaPurchases();
// Slots 3 and 5 as indexes of the tier tables and the staircase.
int santaTier();
int santaStageIndex();

void santaResetRound();  // two tickets, step 1, a new board; the guide step stays
void santaClearBoard();  // step 1, slots 3..7 zero; tickets and guide stay

int santaMoveCost();
bool santaHasTicketsForMove();
struct SantaPlays {
    float runs = 0, one = 1, next = 0;
};
SantaPlays santaPlaysAffordable();
int santaTimeLeft();
bool canShowSantaEvent();
int santaPackLockTimeLeft();
// The stored lock end: now + 36,000 s, or 0.
void storeSantaPackLock();
void clearSantaPackLock();

// A delivered pack: the tier's goods granted, one purchase counted and the bar step advanced, in one
// saved step. Returns the tier it paid.
int deliverSantaPack();
// The third purchase's bonus is owed while the bar step stands past 3.
bool santaBarBonusDue();
// What the reward popup shows: the run's rewards (gold J = slot 6, gifts K = slot 3, randomKind the
// drawn item), or with bonus the third purchase's (the first becomes two of item 0).
std::vector<SantaReward> santaRewardsFor(bool bonus, int randomKind);
// Grants the run's rewards and zeroes the gold in one step; returns what it granted.
std::vector<SantaReward> claimSantaRunReward(int randomKind);
// Grants the bonus, takes three steps off the bar, stores the lock and clears the board but the
// unpaid gold, in one step; returns what it granted. Nothing when no bonus is owed.
std::vector<SantaReward> claimSantaBarBonus(int randomKind);

}  // namespace game
