// Super roulette: the record "super_roulette_config", its two wheels, the spin rules and the 10x
// delivery (activity 16).
#include "game/events/roulette/super_roulette_state.h"

#include <algorithm>

#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Holds the event's rules and its stored numbers; the popups above it only show what is decided
// here. A main spin takes the tickets, grants the prize and moves the progress in one call. A 10x
// spin is split: askSuperRoulette10x fixes the slot at the buy tap, and deliverSuperRoulette10x
// uses it up and grants the prize. Both return a RouletteSpin for the screens to act out.
const bool kSlotsRegistered = registerRecordSlots(
    "super_roulette_config",
    {countSlot("tickets"),
     indexSlot("slot of the last main-wheel prize", 8),
     rangeSlot("progress steps", 0, 2),
     indexSlot("slot of the last 10x-wheel prize", 8),
     timeSlot("time of the last automatic show"),
     guideSlot("guide step"),
     rangeSlot("10x-wheel slot drawn for the purchase asked, plus one (0: none)", 0, kSuperRouletteSlots)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("super_roulette_config", 6);
    return r;
}

// These are positions in the list registered above, so the order of the two must stay the same.
enum Slot { kTickets = 0, kLastMain = 1, kProgress = 2, kLast10x = 3, kShownAt = 4, kGuide = 5, kAsked10x = 6 };

// Item and count by slot. The 10x wheel uses the same table: slot 3 gives item 3 twice on the main
// wheel and 20 times on the other.
constexpr std::array<RoulettePrize, kSuperRouletteSlots> kWheel{{
    {11, 50000}, {1, 1}, {11, 4000}, {3, 2}, {11, 10000}, {0, 1}, {2, 3}, {4, 2},
}};

}  // namespace

void loadSuperRouletteRecord() { record().load(); }
void saveSuperRouletteRecord() {
    record().save();
}

int superRouletteTimeLeft() { return activityTimeLeft(kSuperRouletteActivity, 86400); }

bool canShowSuperRoulette() {
    // Exactly 300 seconds is still too early.
    return gameClockSeconds() - record().get(kShownAt) > 300 && record().get(kTickets) >= kSuperRouletteSpinCost;
}

void markSuperRouletteShown() { record().set(kShownAt, static_cast<int>(gameClockSeconds())); }

void resetSuperRoulette() {
    auto& v = record().values();
    v.assign(6, 0);
    v[kTickets] = kSuperRouletteSpinCost;
    record().save();
}

int superRouletteGuideIndex() { return record().get(kGuide); }
void setSuperRouletteGuideIndex(int step) { record().set(kGuide, step); }

int superRouletteTickets() { return std::max(0, record().get(kTickets)); }
void addSuperRouletteTickets(int n) { record().addFloored(kTickets, n); }
int superRouletteProgress() { return record().get(kProgress); }
// Only the floor is applied here; spinSuperRouletteStored stops its own step at 2.
void setSuperRouletteProgress(int n) { record().set(kProgress, std::max(n, 0)); }
int lastSuperRouletteReward() { return record().get(kLastMain); }
int lastSuperRoulette10xReward() { return record().get(kLast10x); }

RoulettePrize superRoulettePrize(int slot, bool tenTimes) {
    // A slot out of range takes the nearest end, so 9 reads slot 7.
    RoulettePrize p = kWheel[static_cast<std::size_t>(std::clamp(slot, 0, kSuperRouletteSlots - 1))];
    if (tenTimes) p.count *= 10;
    return p;
}

int drawSuperRouletteSlot() { return randomInt() % kSuperRouletteSlots; }

// 4320 is twelve full turns. Slot 3 gives 4185 degrees, which is 135 short of the twelfth turn and
// so rests at -135.
float superRouletteTurnDegrees(int slot) { return 4320.0f - 45.0f * static_cast<float>(slot); }

RouletteSpin spinSuperRouletteStored() {
    RouletteSpin spin;
    if (superRouletteTickets() < kSuperRouletteSpinCost) return spin;
    // Stored at the press: the wheel, the trail and the reward list only show it.
    addSuperRouletteTickets(-kSuperRouletteSpinCost);
    spin.slot = drawSuperRouletteSlot();
    spin.prize = superRoulettePrize(spin.slot, false);
    record().set(kLastMain, spin.slot);
    addItemCount(spin.prize.item, spin.prize.count);
    spin.progressBefore = superRouletteProgress();
    // At 2 the progress stays there until the offer is given up or a 10x spin is delivered.
    spin.progressAfter = spin.progressBefore >= 2 ? spin.progressBefore : spin.progressBefore + 1;
    setSuperRouletteProgress(spin.progressAfter);
    return spin;
}

void askSuperRoulette10x() {
    if (record().get(kAsked10x) > 0) return;
    // Stored plus one because 0 means nothing asked: slot 0 is kept as 1, slot 7 as 8.
    record().set(kAsked10x, drawSuperRouletteSlot() + 1);
}

RouletteSpin deliverSuperRoulette10x() {
    RouletteSpin spin;
    const int asked = record().get(kAsked10x);
    spin.slot = asked > 0 ? asked - 1 : drawSuperRouletteSlot();
    // Cleared so that the next purchase draws a new slot.
    record().set(kAsked10x, 0);
    spin.prize = superRoulettePrize(spin.slot, true);
    record().set(kLast10x, spin.slot);
    addItemCount(spin.prize.item, spin.prize.count);
    spin.progressBefore = superRouletteProgress();
    spin.progressAfter = 0;
    setSuperRouletteProgress(0);
    return spin;
}

}  // namespace game
