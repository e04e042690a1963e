// Treasure wheel: the one-day paid offer (activity 7), its bought spins, the right wheel's marks and
// the spin's slots and prize.
#include "game/events/treasurewheel/treasure_wheel_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the treasure wheel's stored state and settles its spins. A purchase raises two stored
// counters, the spins still to use and the purchases of this run; a spin lowers only the first,
// and the second decides which right slots can be drawn. The marks are one string of eight fields
// joined by "*", read field by field and rewritten as a whole. A spin draws its slots, pays the
// prize and uses up the bought spin in one call, and keeps the result in gLast for the screens to
// read afterwards.
constexpr int kWindow = 86400;
constexpr const char* kBoughtKey = "treasure_wheel_bought";
constexpr const char* kTimesKey = "treasure_wheel_bought_times";
constexpr const char* kMarksKey = "treasure_wheel_elite";
constexpr const char* kShownKey = "treasure_wheel_canshow";

// Indexed by slot: the left wheel pays coins from this table, the right wheel boosters from the
// next one.
constexpr std::array<int, kTreasureWheelSlots> kCoins{22000, 13000, 16000, 19000, 11500, 20500, 17500, 14500};
constexpr std::array<int, kTreasureWheelSlots> kBoosters{100, 12, 16, 14, 10, 12, 16, 14};

// Lives in memory only and is put back to zeros by the reset hook registered below.
TreasureWheelSpin gLast;
const bool kReset = (engine::addResetHook("treasure wheel spin", [] { gLast = {}; }), true);

// Reads an optional sign and the digits after it, and stops at the first other character: "12ab"
// gives 12, and text with no leading digits gives 0.
int leadingInt(const std::string& s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && v < 1000000000; ++i) v = v * 10 + (s[i] - '0');
    return static_cast<int>(negative ? -v : v);
}
}  // namespace

int getTreasureWheelTimeLeft() {
    (void)kReset;
    return activityTimeLeftFromEnd(cachedActivityEndTime(kTreasureWheelActivity), kWindow);
}

// The shown flag is not cleared by resetTreasureWheel, so one showing also counts for later runs.
bool canShowTreasureWheel() { return getTreasureWheelTimeLeft() >= 1 && getStoredInt(kShownKey, 0) == 0; }

void markTreasureWheelShown() { storeInt(kShownKey, 1); }

// The end lies one full window ahead of the game clock, so the time left starts at 86400 seconds.
void resetTreasureWheel() {
    setActivityEndTime(kTreasureWheelActivity, gameClockSeconds() + kWindow);
    storeInt(kBoughtKey, 0);
    storeString(kMarksKey, "");
    storeInt(kTimesKey, 0);
}

void setTreasureWheelBought(bool bought) {
    // A count of spins not yet spun (0 and 1 read as before): a second purchase before the spin
    // is a second spin.
    if (bought) storeInt(kTimesKey, getStoredInt(kTimesKey, 0) + 1);
    // Two purchases and one spin leave 1 spin here and 2 in the purchase counter. Using a spin
    // when there is none keeps the count at 0.
    storeInt(kBoughtKey, bought ? treasureWheelSpinsBought() + 1 : std::max(0, treasureWheelSpinsBought() - 1));
}

bool isTreasureWheelBought() { return treasureWheelSpinsBought() > 0; }
int treasureWheelSpinsBought() { return std::max(0, getStoredInt(kBoughtKey, 0)); }
int getTreasureWheelBoughtTimes() { return getStoredInt(kTimesKey, 0); }

bool isTreasureWheelSlotMarked(int slot) {
    if (slot == 0) return true;
    if (slot < 0 || slot >= kTreasureWheelSlots) return false;
    const auto fields = splitString(getStoredString(kMarksKey), "*", false);
    // A field the record does not reach counts as unmarked.
    return static_cast<std::size_t>(slot) < fields.size() && leadingInt(fields[static_cast<std::size_t>(slot)]) != 0;
}

// Each other field is carried over, so marking slot 3 in "0*0*1*0*0*0*0*0" gives
// "0*0*1*1*0*0*0*0". A slot outside 0 to 7 matches no field and adds no mark.
void markTreasureWheelSlot(int slot) {
    const auto old = splitString(getStoredString(kMarksKey), "*", false);
    std::string out;
    for (int i = 0; i < kTreasureWheelSlots; ++i) {
        if (i) out += "*";
        if (i == slot) out += "1";
        else if (static_cast<std::size_t>(i) < old.size() && !old[static_cast<std::size_t>(i)].empty()) out += old[static_cast<std::size_t>(i)];
        else out += "0";
    }
    storeString(kMarksKey, out);
}

int countTreasureWheelMarks() {
    int n = 0;
    for (int i = 0; i < kTreasureWheelSlots; ++i) n += isTreasureWheelSlotMarked(i) ? 1 : 0;
    return n;
}

int treasureWheelCoinCount(int slot) {
    return slot >= 0 && slot < kTreasureWheelSlots ? kCoins[static_cast<std::size_t>(slot)] : kCoins[0];
}

int treasureWheelBoosterCount(int slot) {
    // Tested before the table, so a mark raises slot 4 from 10 boosters to 100.
    if (isTreasureWheelSlotMarked(slot)) return kTreasureWheelMarkedBoosters;
    return slot >= 0 && slot < kTreasureWheelSlots ? kBoosters[static_cast<std::size_t>(slot)] : 12;
}

TreasureWheelSpin drawTreasureWheelSlots() {
    const int n = getTreasureWheelBoughtTimes();
    TreasureWheelSpin spin;
    std::vector<int> eligible;
    for (int i = 0; i < kTreasureWheelSlots; ++i) {
        const bool marked = isTreasureWheelSlotMarked(i);
        // Up to three purchases draw unmarked slots, the fourth draws marked ones, and from the
        // fifth on every slot can come. With 2 purchases and a mark on slot 3, the choice is 1, 2,
        // 4, 5, 6 and 7; slot 0 is out because it always counts as marked.
        if (n >= 5 || (n == 4 && marked) || (n <= 3 && !marked)) eligible.push_back(i);
    }
    // Drawn among the eligible slots: eight marks at three purchases or fewer left none, and the
    // draw looped for ever. None eligible: any slot.
    if (eligible.empty()) spin.right = randomInt() % kTreasureWheelSlots;
    else spin.right = eligible[static_cast<std::size_t>(randomInt() % static_cast<int>(eligible.size()))];
    spin.left = randomInt() % kTreasureWheelSlots;
    // Taken at the draw, because the claim marks the slot later and a reading after that would be
    // true each time.
    spin.rightWasMarked = isTreasureWheelSlotMarked(spin.right);
    spin.coins = treasureWheelCoinCount(spin.left);
    spin.boosters = treasureWheelBoosterCount(spin.right);
    return spin;
}

TreasureWheelSpin spinTreasureWheelStored() {
    // With no bought spin nothing is paid and gLast keeps the spin before.
    if (!isTreasureWheelBought()) {
        TreasureWheelSpin none;
        none.right = none.left = -1;
        return none;
    }
    // Stored before the payments, which read their amounts from it. Right slot 2 unmarked with
    // left slot 4 pays 16 boosters and 11500 coins.
    gLast = drawTreasureWheelSlots();
    // Paid with the press, in the step that uses the bought spin: the wheels and the complete popup
    // only show it.
    addItemCount(kTreasureWheelBoosterItem, gLast.boosters);
    addCoins(gLast.coins);
    setTreasureWheelBought(false);
    return gLast;
}

const TreasureWheelSpin& lastTreasureWheelSpin() { return gLast; }
int getTreasureWheelCoinPrize() { return gLast.coins; }
int getTreasureWheelBoosterPrize() { return gLast.boosters; }

}  // namespace game
