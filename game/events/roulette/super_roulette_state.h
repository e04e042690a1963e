// Super roulette: the record "super_roulette_config", its two wheels, the spin rules and the 10x
// delivery (activity 16).
#pragma once
#include <array>
#include <vector>

namespace game {

constexpr int kSuperRouletteActivity = 16;
constexpr int kSuperRouletteSpinCost = 30;
constexpr int kSuperRouletteSlots = 8;
constexpr int kSuperRoulette10xItem = 47;  // request 97

struct RoulettePrize {
    int item = -1;
    int count = 0;
};

void loadSuperRouletteRecord();
void saveSuperRouletteRecord();

// end - now inside the one-day window, else -1.
int superRouletteTimeLeft();
// More than 300 s since the last automatic show and a spin's 30 tickets held.
bool canShowSuperRoulette();
void markSuperRouletteShown();
// A new run: 30, 0, 0, 0, 0, 0 whatever was stored (the guide step too).
void resetSuperRoulette();

int superRouletteGuideIndex();
void setSuperRouletteGuideIndex(int step);

int superRouletteTickets();
void addSuperRouletteTickets(int n);  // never below 0
int superRouletteProgress();           // 0..2 steps, the bar shows steps x 50 %
void setSuperRouletteProgress(int n);  // a negative n stores 0
int lastSuperRouletteReward();         // slot 1
int lastSuperRoulette10xReward();      // slot 3

// Slot k (kept to 0..7) of the main wheel, or of the 10x wheel (ten times the count).
RoulettePrize superRoulettePrize(int slot, bool tenTimes);
// The draw: rand() % 8.
int drawSuperRouletteSlot();
// The wheel's turn for a slot: 4,320 - 45 x slot degrees (slot k rests at -45 k).
float superRouletteTurnDegrees(int slot);
constexpr float kSuperRouletteTurnSeconds = 6.0f;

// A main spin stored at the press: the 30 tickets, the drawn slot (slot 1), its prize granted and the
// progress step (up to 2). Returns the slot, or -1 with nothing changed below 30 tickets.
struct RouletteSpin {
    int slot = -1;
    RoulettePrize prize;
    int progressBefore = 0;
    int progressAfter = 0;
};
RouletteSpin spinSuperRouletteStored();
// The buy request: its 10x slot is drawn and stored before the request leaves (kept until a delivery
// uses it), so that a delivery paid after a relaunch pays what it would have paid without the kill.
void askSuperRoulette10x();
// The 10x delivery in the step that lowers the counter: the asked slot (drawn now when none was
// asked) stored as the last 10x slot (slot 3), ten times its count granted, progress 0.
RouletteSpin deliverSuperRoulette10x();

}  // namespace game
