// Wish wheel: "wwt", "wwreward", "ww_spin_times", the gated draw, the best bonus and the pack
// (activity 8).
#include "game/events/wishwheel/wish_wheel_state.h"

#include <algorithm>

#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Keeps the event as three stored integers (tickets, best bonus, spins made) and derives the rest
// from two fixed tables. A spin pays its tickets, draws a slot that the spin count allows and
// raises the bonus if the slot beats it. The pack's counts grow with that bonus, and delivering
// the pack starts the event over.
constexpr const char* kTicketsKey = "wwt";
constexpr const char* kBonusKey = "wwreward";
constexpr const char* kSpinsKey = "ww_spin_times";
constexpr int kMinBonus = 30;

struct Slot {
    int percent;
    int minSpins;  // spins made before this one
    int angle;
};
// A slot's angle is 45 times its index, in step with wishWheelTurnDegrees, and no percent appears
// twice, so wishWheelBonusAngle can find the slot from the bonus alone.
constexpr std::array<Slot, kWishWheelSlots> kSlots{{
    {100, 3, 0}, {50, 0, 45}, {200, 10, 90}, {30, 0, 135}, {120, 5, 180}, {90, 0, 225}, {160, 7, 270}, {70, 0, 315},
}};

constexpr std::array<WishPackEntry, kWishWheelPackEntries> kPack{{{11, 18000}, {0, 2}, {2, 2}, {1, 2}, {5, 2}}};

const Slot& slotAt(int slot) { return kSlots[static_cast<std::size_t>(std::clamp(slot, 0, kWishWheelSlots - 1))]; }

}  // namespace

int wishWheelTimeLeft() { return activityTimeLeft(kWishWheelActivity, 86400); }

void resetWishWheel() {
    storeInt(kSpinsKey, 0);
    storeInt(kBonusKey, kMinBonus);
    storeInt(kTicketsKey, 10);
}

int wishWheelTickets() { return std::max(0, getStoredInt(kTicketsKey, 10)); }
void addWishWheelTickets(int n) { storeInt(kTicketsKey, std::max(0, wishWheelTickets() + n)); }
int wishWheelBonusPercent() { return std::max(kMinBonus, getStoredInt(kBonusKey, kMinBonus)); }
void setWishWheelBonusPercent(int percent) { storeInt(kBonusKey, percent); }
int wishWheelSpinTimes() { return getStoredInt(kSpinsKey, 0); }

int wishWheelSlotPercent(int slot) { return slotAt(slot).percent; }
bool wishWheelSlotAllowed(int slot, int spinsBefore) { return spinsBefore >= slotAt(slot).minSpins; }

int wishWheelBonusAngle() {
    const int bonus = wishWheelBonusPercent();
    for (const Slot& s : kSlots)
        if (s.percent == bonus) return s.angle;
    return 0;
}

int drawWishWheelSlot() {
    // The gate takes the count from before this spin. The first spin passes 0 and can land on 30,
    // 50, 70 or 90; the 100 slot opens on the fourth, when three are made.
    const int spins = wishWheelSpinTimes();
    storeInt(kSpinsKey, spins + 1);
    // Slots 1, 3, 5 and 7 pass every gate, so the loop ends.
    for (;;) {
        const int slot = randomInt() % kWishWheelSlots;
        if (wishWheelSlotAllowed(slot, spins)) return slot;
    }
}

// 4320 is twelve full turns, so slot 3 turns 4455 degrees and ends 135 past the start.
float wishWheelTurnDegrees(int slot) { return 4320.0f + 45.0f * static_cast<float>(std::clamp(slot, 0, kWishWheelSlots - 1)); }

const std::array<WishPackEntry, kWishWheelPackEntries>& wishWheelPack() { return kPack; }

int packCount(int entry, int bonus) {
    const WishPackEntry& e = kPack[static_cast<std::size_t>(std::clamp(entry, 0, kWishWheelPackEntries - 1))];
    const float factor = static_cast<float>(std::max(kMinBonus, bonus)) / 100.0f + 1.0f;
    // At bonus 30 the factor is 1.3: base 18000 gives about 23400, cut to 23000, and base 2 gives
    // 2.6, cut to 2. At 50 the base of 2 becomes 3.
    int count = static_cast<int>(factor * static_cast<float>(e.base));
    if (count > 1000) count -= count % 1000;
    return count;
}

int packCount(int entry) { return packCount(entry, wishWheelBonusPercent()); }

WishSpin spinWishWheelStored() {
    WishSpin spin;
    if (wishWheelTickets() < kWishWheelSpinCost) return spin;
    // Stored at the press: the wheel, the flag and the badge only show it.
    addWishWheelTickets(-kWishWheelSpinCost);
    // Read before the new value is stored, since improved compares against it. A slot equal to the
    // old bonus is no improvement.
    spin.bonusBefore = wishWheelBonusPercent();
    spin.slot = drawWishWheelSlot();
    spin.percent = wishWheelSlotPercent(spin.slot);
    spin.improved = spin.percent > spin.bonusBefore;
    if (spin.improved) setWishWheelBonusPercent(spin.percent);
    spin.ticketsAfter = wishWheelTickets();
    return spin;
}

std::array<int, kWishWheelPackEntries> deliverWishWheelPack() {
    std::array<int, kWishWheelPackEntries> granted{};
    for (int e = 0; e < kWishWheelPackEntries; ++e) {
        // packCount reads the stored bonus on each pass, so the reset has to wait until after the
        // loop; earlier, it would drop the remaining entries to 30 %.
        granted[static_cast<std::size_t>(e)] = packCount(e);
        const WishPackEntry& entry = kPack[static_cast<std::size_t>(e)];
        if (entry.item == kItemCoins) addCoins(granted[static_cast<std::size_t>(e)]);
        else addItemCount(entry.item, granted[static_cast<std::size_t>(e)]);
    }
    resetWishWheel();
    return granted;
}

}  // namespace game
