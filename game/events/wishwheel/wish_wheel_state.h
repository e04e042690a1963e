// Wish wheel: "wwt", "wwreward", "ww_spin_times", the gated draw, the best bonus and the pack
// (activity 8).
#pragma once
#include <array>

namespace game {

constexpr int kWishWheelActivity = 8;
constexpr int kWishWheelSpinCost = 10;
constexpr int kWishWheelSlots = 8;
constexpr int kWishWheelPackEntries = 5;
constexpr int kWishWheelPackItem = 31;  // request 81

int wishWheelTimeLeft();
// A new run, and after each pack: 10 tickets, 30 %, no spins.
void resetWishWheel();

int wishWheelTickets();            // "wwt", default 10, a negative value reads as 0
void addWishWheelTickets(int n);   // never stored below 0
int wishWheelBonusPercent();       // "wwreward", at least 30
void setWishWheelBonusPercent(int percent);
int wishWheelSpinTimes();          // "ww_spin_times"

int wishWheelSlotPercent(int slot);             // kept to 0..7
bool wishWheelSlotAllowed(int slot, int spinsBefore);
// The resting angle of the stored bonus (30 -> 135, ..., 100 and any other value -> 0).
int wishWheelBonusAngle();
// The draw: stores spins + 1 at once, then rand() % 8 until the slot's gate allows the spins made.
int drawWishWheelSlot();
float wishWheelTurnDegrees(int slot);  // 4,320 + 45 x slot
constexpr float kWishWheelTurnSeconds = 6.0f;

struct WishPackEntry {
    int item = -1;
    int base = 0;
};
const std::array<WishPackEntry, kWishWheelPackEntries>& wishWheelPack();
// Entry e's count at the bonus b (at least 30): int((b / 100 + 1) x base) in single precision,
// rounded down to thousands above 1,000.
int packCount(int entry, int bonus);
int packCount(int entry);  // at the stored bonus

// A spin stored at the press: its 10 tickets, the spin count and the best bonus. slot -1 (nothing
// stored) below 10 tickets.
struct WishSpin {
    int slot = -1;
    int percent = 0;
    int bonusBefore = 30;
    bool improved = false;
    int ticketsAfter = 0;
};
WishSpin spinWishWheelStored();

// Item 31's delivery: the pack at the current bonus granted, then the reset. The counts granted.
std::array<int, kWishWheelPackEntries> deliverWishWheelPack();

}  // namespace game
