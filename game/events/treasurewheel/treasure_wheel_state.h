// Treasure wheel: the one-day paid offer (activity 7), its bought spins, the right wheel's marks and
// the spin's slots and prize.
#pragma once
#include <array>

namespace game {

constexpr int kTreasureWheelActivity = 7;
constexpr int kTreasureWheelItem = 12;  // request 62
constexpr int kTreasureWheelSlots = 8;
constexpr int kTreasureWheelMarkedBoosters = 100;
constexpr int kTreasureWheelBoosterItem = 1;

int getTreasureWheelTimeLeft();
bool canShowTreasureWheel();   // inside the window and never shown by itself before
void markTreasureWheelShown();
// A new run: a fresh end, no bought spin, no purchase, no marks.
void resetTreasureWheel();

// A purchase (true) adds one bought spin and one to the run's purchases; false uses one spin.
void setTreasureWheelBought(bool bought);
bool isTreasureWheelBought();
int treasureWheelSpinsBought();  // bought spins not yet spun
int getTreasureWheelBoughtTimes();

bool isTreasureWheelSlotMarked(int slot);  // slot 0 always
void markTreasureWheelSlot(int slot);      // rewrites the marks as eight fields
int countTreasureWheelMarks();             // 1..8

int treasureWheelCoinCount(int slot);     // 22,000 above 7
int treasureWheelBoosterCount(int slot);  // its entry while unmarked (12 above 7), 100 marked

// The latest spin's slots (process-wide).
struct TreasureWheelSpin {
    int right = 0;
    int left = 0;
    int coins = 0;
    int boosters = 0;
    bool rightWasMarked = false;
};
// Right first, among the slots the purchases allow (any when none is), then left.
TreasureWheelSpin drawTreasureWheelSlots();
// A spin stored at the press: one bought spin used, its slots drawn and its prize paid. The slot is
// marked later, at the claim. No spin (slots -1) when none is bought.
TreasureWheelSpin spinTreasureWheelStored();
const TreasureWheelSpin& lastTreasureWheelSpin();
int getTreasureWheelCoinPrize();     // paid by the latest spin
int getTreasureWheelBoosterPrize();  // paid by the latest spin (100 on a slot marked before it)

}  // namespace game
