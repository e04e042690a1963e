// Jackpot drop rules over the settings store.
#include "game/sidegames/jackpot/jackpot_state.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps tickets, free drops, the running drop's charge and the boost's progress in the settings
// store, with no copy in memory. A drop starts with chargeJackpotDrop or startJackpotVideoDrop,
// which records how it was paid, and ends with payJackpotPrize or refundJackpotDrop, which clear
// that record. Tickets turn into free drops five at a time, and a boost press can add a free drop
// without touching a running drop's record.
engine::Settings& store() { return engine::Settings::instance(); }

// Adds in long long and then clamps, so INT_MAX + 1 stays INT_MAX instead of overflowing.
int clampedSum(long long a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX)); }

constexpr std::array<int, 4> kBoostTable{50, 50, 45, 54};
constexpr float kBoostTotal = 198;

// x and y are the lowest corner; w and h extend towards larger values.
struct SlotRect {
    float x, y, w, h;
};
constexpr std::array<SlotRect, 9> kSlots{{{510, 203, 32, 32},
                                          {538, 168, 32, 32},
                                          {567, 148, 32, 32},
                                          {596, 138, 32, 32},
                                          {623, 64, 32, 50},
                                          {653, 138, 32, 32},
                                          {682, 148, 32, 32},
                                          {710, 168, 32, 32},
                                          {740, 203, 32, 32}}};
}  // namespace

int jackpotSecondsLeft() { return activityTimeLeft(5, 172800); }

int jackpotTicketCount() { return std::min(store().getInt("jackpot_ticket", 0), 5); }

void addJackpotTickets(int n) { store().setInt("jackpot_ticket", clampedSum(jackpotTicketCount(), n)); }

int jackpotFreeDrops() { return store().getInt("dropFreeCount", 0); }

void addJackpotFreeDrops(int n) { store().setInt("dropFreeCount", clampedSum(jackpotFreeDrops(), n)); }

bool turnJackpotTicketsIntoDrop() {
    if (jackpotTicketCount() < 5) return false;
    addJackpotFreeDrops(1);
    // Relies on the cap in jackpotTicketCount: with 8 stored it reads 5, and addJackpotTickets
    // stores 5 - 5 = 0.
    addJackpotTickets(-jackpotTicketCount());
    return true;
}

bool canShowJackpot() {
    const int left = jackpotSecondsLeft();
    if (left < 1) return false;
    if (jackpotFreeDrops() < 2) return false;
    const std::int64_t last = store().getInt64("last_jack_showtime", 0);
    // A stored 0 means no showing yet and skips the wait. After a showing at second 1000, the next
    // is allowed from 1781.
    if (last != 0 && gameClockSeconds() - last < kJackpotShowGap) return false;
    return true;
}

void markJackpotShown() { store().setInt64("last_jack_showtime", gameClockSeconds()); }

JackpotCharge jackpotDropCharge() {
    const int c = store().getInt("jackpot_drop_paid", 0);
    // Values outside 1..3 read as None, so an odd stored number gives nothing back.
    return c >= 1 && c <= 3 ? static_cast<JackpotCharge>(c) : JackpotCharge::None;
}

JackpotCharge chargeJackpotDrop() {
    // Free drops go first; coins are touched only when none are left. With neither, the stored
    // charge is left as it was.
    if (jackpotFreeDrops() > 0) {
        addJackpotFreeDrops(-1);
        store().setInt("jackpot_drop_paid", static_cast<int>(JackpotCharge::FreeDrop));
        return JackpotCharge::FreeDrop;
    }
    if (getCoins() >= kJackpotDropPrice) {
        addCoins(-kJackpotDropPrice);
        store().setInt("jackpot_drop_paid", static_cast<int>(JackpotCharge::Coins));
        return JackpotCharge::Coins;
    }
    return JackpotCharge::None;
}

void startJackpotVideoDrop() { store().setInt("jackpot_drop_paid", static_cast<int>(JackpotCharge::Video)); }

void refundJackpotDrop() {
    const JackpotCharge c = jackpotDropCharge();
    // Cleared after the read and before giving back, so a second call finds None and returns
    // nothing more.
    store().setInt("jackpot_drop_paid", 0);
    switch (c) {
        case JackpotCharge::FreeDrop: addJackpotFreeDrops(1); break;
        // A video drop cut short comes back as a free drop, so the watched video is not lost.
        case JackpotCharge::Video: addJackpotFreeDrops(1); break;
        case JackpotCharge::Coins: addCoins(kJackpotDropPrice); break;
        case JackpotCharge::None: return;
    }
    ENGINE_LOG_INFO("jackpot: a drop that reached no slot was given back (%d)", static_cast<int>(c));
}

int jackpotSlotAt(engine::Vec2 p) {
    for (int i = 0; i < 9; ++i) {
        // The centre rectangle stays in the table so that an index equals its prize kind, but a
        // position never selects it.
        if (i == 4) continue;
        const SlotRect& r = kSlots[static_cast<std::size_t>(i)];
        // Edges count as inside, and neighbours overlap slightly, so the lower index wins: (568,
        // 170) lies in slots 1 and 2 and returns 1.
        if (p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h) return i;
    }
    return -1;
}

int payJackpotPrize(int kind, int r) {
    // A boost prize is not the outcome of a drop. Clearing the charge for it would take away the
    // refund of a ball still falling.
    if (kind != kJackpotBoostKind) store().setInt("jackpot_drop_paid", 0);
    // Brings negative draws into 0..3 as well: -3 % 4 is -3, plus 4 is 1, so pick is 1.
    const int pick = ((r % 4) + 4) % 4;
    switch (kind) {
        case 0: grantItem(3, 1); return 1;
        case 1: addUnlimitedLives(7200); return 2;
        case 2:
        case 6: addCoins(2800); return 3;
        case 3:
        // Pick 0 grants item 3 with picture 1, as kind 0 does; picks 1..3 grant items 4..6 with
        // pictures 10..12.
        case 5: grantItem(3 + pick, 1); return pick == 0 ? 1 : 9 + pick;
        case kJackpotBoxKind: grantItem(1, 1); return 5;
        case 7: addUnlimitedLives(1800); return 8;
        case 8: grantItem(2, 1); return 9;
        case kJackpotBoostKind: addJackpotFreeDrops(1); return 4;
        default: ENGINE_LOG_WARN("jackpot: no prize kind %d", kind); return 0;
    }
}

float jackpotBoostPercent(int presses) {
    // Keeps the loop inside the four table entries whatever count is passed.
    const int k = std::clamp(presses, 0, 4);
    int sum = 0;
    for (int i = 0; i < k; ++i) sum += kBoostTable[static_cast<std::size_t>(i)];
    return static_cast<float>(sum) / kBoostTotal * 100.0f;
}

bool jackpotBoostReady(std::int64_t now) {
    const std::int64_t last = store().getInt64("JackpotGoodTime", 0);
    return last == 0 || now - last >= kJackpotBoostGap;
}

bool pressJackpotBoost(std::int64_t now, bool* freeDrop) {
    if (freeDrop) *freeDrop = false;
    if (!jackpotBoostReady(now)) return false;
    const int k = std::clamp(store().getInt("goodPercentIndex", 0), 0, 3);
    // Indexes 0, 1 and 2 just advance; the press made at 3 pays the free drop and starts the count
    // again at 0.
    if (k > 2) {
        store().setInt("goodPercentIndex", 0);
        payJackpotPrize(kJackpotBoostKind, 0);
        if (freeDrop) *freeDrop = true;
    } else {
        store().setInt("goodPercentIndex", k + 1);
    }
    store().setInt64("JackpotGoodTime", now);
    return true;
}

int jackpotGuestIndex() {
    int g = store().getInt("guestIndex", -1);
    // The default -1 lands here on first use. The drawn number is stored, so later calls return
    // the same guest.
    if (g < 0 || g > 29) {
        g = randomInt() % 30;
        store().setInt("guestIndex", g);
    }
    return g;
}

}  // namespace game
