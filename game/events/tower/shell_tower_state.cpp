// Shell tower (activity 3): tickets, climbs, shells and the ghost, treats, collect and give-up.
#include "game/events/tower/shell_tower_state.h"

#include <algorithm>

#include "engine/core/notifications.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_state.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the climb as stored numbers for tickets, floor, last ghost floor and treats bought, plus a
// packed list of finds that shellRewardCounts mirrors in memory. startShellClimb sets the floor
// from -1, meaning no climb, to 0. openShell then either adds a find and a floor or records the
// ghost's floor, and collecting or giving up ends the climb through endClimb. The counts are
// shared, so they are loaded before being changed and saved afterwards.
constexpr std::array<int, kShellKinds> kUnit{1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};
// In hundreds of coins, by treats bought in this climb: the first is free, the next two cost 15000
// and later ones 35000.
constexpr std::array<int, 11> kTreatHundreds{0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350};
constexpr int kTopBonus = 100000;

// One find per floor climbed: no kind is found more often than the tower has floors.
const bool kRewardSlots =
    registerStoredFields("shell_rewards", repeatedGroup({countSlot("finds", kShellTop + 1)}, kShellKinds));

int storedFloor() { return getStoredInt("shell_floor", -1); }

void endClimb() {
    storeInt("shell_ticket", 0);
    storeInt("shell_floor", -1);
    storeInt("ghost_floor", -1);
    storeInt("treat_idx", 0);
}

void askCoinStore() { engine::Notifications::instance().post("show_coins_store"); }

// Amounts arrive already multiplied by the unit. Timed kinds are in minutes and are passed on in
// seconds, so one find of kind 1 gives 30 * 60 = 1800. Kinds 7 and 12 map to items 0 and 1, timed
// kinds 8 to 11 to numbers 7 to 10, and the others keep their own number.
void grantKind(int kind, int amount) {
    switch (kind) {
        case 0: addCoins(amount); break;
        case 1: addUnlimitedLives(static_cast<std::int64_t>(amount) * 60); break;
        case 7: grantItem(0, amount); break;
        case 8: case 9: case 10: case 11:
            addUnlimitedItemTime(kind - 1, static_cast<std::int64_t>(amount) * 60);
            break;
        case 12: grantItem(1, amount); break;
        default: grantItem(kind, amount); break;
    }
}
}  // namespace

int shellTowerTimeLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(kActivityShellTower), kShellWindow); }

// Offers the tower while more than 259185 seconds are left, or later in the window if ten tickets
// are held. Either way more than 900 seconds must have passed since the last showing; a stored 0
// means it wasn't shown yet.
bool canShowShellTower() {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t left = static_cast<std::int64_t>(cachedActivityEndTime(kActivityShellTower)) - now;
    const bool early = left > 259185 && left <= kShellWindow;
    const bool full = left >= 1 && left <= kShellWindow && shellTicketCount() == 10;
    if (!early && !full) return false;
    const std::int64_t last = getStoredInt64("last_shell_showtime", 0);
    return last == 0 || now - last > 900;
}

void markShellTowerShown() { storeInt64("last_shell_showtime", gameClockSeconds()); }

void resetShellTower() { endClimb(); }

// A missing value reads as 10, so the first climb is free. The cap applies on reading, and
// addShellTickets stores its sum uncapped.
int shellTicketCount() { return std::min(getStoredInt("shell_ticket", 10), 10); }
void addShellTickets(int n) { storeInt("shell_ticket", shellTicketCount() + n); }
int shellFloor() { return std::min(storedFloor(), kShellTop); }
int ghostFloor() { return getStoredInt("ghost_floor", -1); }

std::array<int, kShellKinds>& shellRewardCounts() {
    static std::array<int, kShellKinds> counts{};
    return counts;
}

// Text that is too short gives all zeros; longer text with too few fields does too, but is
// reported as damaged.
std::array<int, kShellKinds> parseShellRewards(const std::string& text) {
    (void)kRewardSlots;
    std::array<int, kShellKinds> out{};
    if (text.size() < 23) return out;
    StoredFields f("shell_rewards", text);
    if (f.stored() < kShellKinds) {
        f.damage(std::to_string(f.stored()) + " fields, no finds");
        return out;
    }
    for (std::size_t i = 0; i < kShellKinds; ++i) out[i] = f[i];
    return out;
}

void loadShellRewards() { shellRewardCounts() = parseShellRewards(getStoredString("shell_rewards")); }

void saveShellRewards() {
    const auto& c = shellRewardCounts();
    storeString("shell_rewards", PackedRecord::format(std::vector<std::int32_t>(c.begin(), c.end())));
}

// Each ticket takes 2000 off: none costs 20000, nine cost 2000 and ten are free.
int shellStartPrice(int tickets) { return tickets >= 10 ? 0 : 20000 - 2000 * std::max(tickets, 0); }
int shellTreatPrice(int treatIndex) {
    return kTreatHundreds[static_cast<std::size_t>(std::clamp(treatIndex, 0, 10))] * 100;
}
int shellUnit(int kind) { return kind >= 0 && kind < kShellKinds ? kUnit[static_cast<std::size_t>(kind)] : 0; }

bool startShellClimb() {
    // Priced before the tickets are reset below; when coins are short it returns with nothing
    // stored.
    const int price = shellStartPrice(shellTicketCount());
    if (price > 0 && getCoins() < price) {
        askCoinStore();
        return false;
    }
    storeInt("shell_ticket", 0);
    storeInt("shell_floor", 0);
    storeInt("ghost_floor", -1);
    storeInt("treat_idx", 0);
    if (price > 0) addCoins(-price);
    return true;
}

// Shrinks as the climb gets higher: 5 to 7 on floor 0, 4 to 6 on floor 5.
int shellGhostThreshold(int r, int floor) { return 5 + r % 3 - (std::min(floor, kShellTop) + 5) / 10; }

// The last test overrides the others. In a new climb ghostFloorNow is -1: floors 0 to 3 move the
// ghost off the tapped shell, floor 4 is 5 away and forces it when the threshold is 5, and floor 5
// is 6 away, which meets any threshold of 4 to 6. After a ghost, the distance starts again from
// its floor.
int shellGhostPlace(int tapped, int floor, int ghostFloorNow, int clockGhost, int threshold) {
    int ghost = clockGhost;
    if (floor < 30 && floor <= 3 && ghost == tapped) ghost = (tapped + 1) % 4;
    const int f = std::min(floor, kShellTop);
    if (f - ghostFloorNow <= 2 && ghost == tapped) ghost = (tapped + 1) % 4;
    if (f - ghostFloorNow >= threshold) ghost = tapped;
    return ghost;
}

ShellDraw openShell(int tapped) {
    ShellDraw d;
    tapped = std::clamp(tapped, 0, 3);
    const std::int64_t clock = gameClockSeconds();
    for (auto& c : d.contents) {
        c = randomInt() % 13;
        // In the first five seconds of every ten, a quarter of the draws become kinds 9 to 12. The
        // next line turns about half of the 7s and 12s into kinds 2 to 5, including a 12 set here.
        if (randomInt() % 100 <= 24 && clock % 10 <= 4) c = randomInt() % 4 + 9;
        if ((c == 7 || c == 12) && randomInt() % 100 <= 49) c = randomInt() % 4 + 2;
    }
    const int floor = storedFloor();
    const int f = std::min(floor, kShellTop);
    const int g = ghostFloor();
    const int threshold = shellGhostThreshold(randomInt(), f);
    d.ghostShell = shellGhostPlace(tapped, floor, g, static_cast<int>(clock % 4), threshold);
    if (d.ghostShell == tapped) storeInt("ghost_floor", f);
    // Overwrites the drawn kind, so a ghost under the tapped shell skips the block below and the
    // floor stays.
    d.contents[static_cast<std::size_t>(d.ghostShell)] = kShellGhost;
    const int w = d.contents[static_cast<std::size_t>(tapped)];
    if (w < kShellGhost) {
        loadShellRewards();
        // The find and the floor it lifts are stored together: a stop mid-reveal loses neither.
        ++shellRewardCounts()[static_cast<std::size_t>(w)];
        saveShellRewards();
        storeInt("shell_floor", floor + 1);
    }
    return d;
}

bool buyShellTreat() {
    const int idx = getStoredInt("treat_idx", 0);
    const int price = shellTreatPrice(idx);
    if (getCoins() < price) {
        askCoinStore();
        return false;
    }
    // The floor isn't touched, so the climb goes on where the ghost stopped it, at a higher treat
    // index.
    storeInt("treat_idx", idx + 1);
    if (price > 0) addCoins(-price);
    return true;
}

int collectShellRewards() {
    loadShellRewards();
    auto& counts = shellRewardCounts();
    // Read before endClimb sets the floor to -1, or the top bonus would be lost.
    const bool top = storedFloor() >= kShellTop;
    if (top && counts[0] == 0) counts[0] = 1;
    int coins = 0;
    for (int i = 0; i < kShellKinds; ++i) {
        std::int32_t amount = clampToInt32(std::int64_t{shellUnit(i)} * counts[static_cast<std::size_t>(i)]);
        if (amount > 0) {
            // Added once, after the unit: two finds of kind 0 at the top pay 2 * 1500 + 100000 =
            // 103000.
            if (i == 0 && top) amount = clampToInt32(std::int64_t{amount} + kTopBonus);
            if (i == 0) coins = amount;
            grantKind(i, amount);
        }
        counts[static_cast<std::size_t>(i)] = 0;
    }
    endClimb();
    // Stores the zeroed counts, so the same finds can't be loaded and paid again.
    saveShellRewards();
    return coins;
}

void giveUpShellClimb() {
    shellRewardCounts().fill(0);
    endClimb();
    saveShellRewards();
}

}  // namespace game
