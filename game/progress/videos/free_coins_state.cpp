// The watch accounting and reward draw of free coins for videos.
#include "game/progress/videos/free_coins_state.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/level/level_flow.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {
// Keeps the number of free-coin videos left and the start of the refill hour in the store, and the
// three rewards on offer in memory. Spending a watch passes through changeFreeCoinsWatches, which
// starts the clock at zero; refillFreeCoinsWatches later turns the elapsed full hours back into
// watches. The offer has to be drawn and handed to setFreeCoinsOffer before payFreeCoinsWatch,
// which pays whatever gOffer holds.
constexpr const char* kWatchesKey = "free_coins_w_times";
constexpr const char* kStartKey = "free_coins_add_start_time";
constexpr int kUnlockAbove = 30;
constexpr int kBaseCoins = 1000;
constexpr int kCoinStep = 50;
constexpr int kBoosterChance = 80;  // in 100
constexpr std::array<int, 3> kBoosterKinds{kItemBooster3, 4, kItemUndo};
constexpr int kDoubleUndoBelow = 28;  // now mod 100

FreeCoinsOffer gOffer;
const bool kReset = (engine::addResetHook("free coins offer", [] { gOffer = {}; }), true);

void storeStart(std::int64_t start) { storeInt64(kStartKey, start); }
}  // namespace

int freeCoinsWatchesLeft() {
    return std::clamp(getStoredInt(kWatchesKey, kFreeCoinsMaxWatches), 0, kFreeCoinsMaxWatches);
}

std::int64_t freeCoinsRefillStart() {
    // A negative start (damaged data) would hold the watches at 0 for ever: it reads as no clock.
    return std::max<std::int64_t>(getStoredInt64(kStartKey, 0), 0);
}

void changeFreeCoinsWatches(int delta) {
    const int next = freeCoinsWatchesLeft() + delta;
    // This also holds for a delta of 0 at zero watches, which is why refillFreeCoinsWatches writes
    // its own start after the change.
    if (next < 1) storeStart(gameClockSeconds());
    storeInt(kWatchesKey, std::clamp(next, 0, kFreeCoinsMaxWatches));
}

void refillFreeCoinsWatches() {
    const std::int64_t start = freeCoinsRefillStart();
    const int left = freeCoinsWatchesLeft();
    const std::int64_t now = gameClockSeconds();
    if (start < 1) {
        if (left == 0) storeStart(now);
        return;
    }
    const std::int64_t elapsed = now - start;
    if (elapsed < 0) {  // the clock went back
        storeStart(left == 0 ? now : 0);
        return;
    }
    if (left >= kFreeCoinsMaxWatches) return;
    // With start 1000, no watches and now 8300, elapsed is 7300: two watches return, and the start
    // moves to 8200 so that the odd 100 seconds still count.
    const std::int64_t hours = elapsed / kFreeCoinsRefillSeconds;
    const int missing = kFreeCoinsMaxWatches - left;
    if (hours < missing) {
        changeFreeCoinsWatches(static_cast<int>(hours));
        // After the change, which restarts the clock when no watch came back; the hour under way counts.
        storeStart(start + kFreeCoinsRefillSeconds * hours);
    } else {
        changeFreeCoinsWatches(missing);
    }
    if (freeCoinsWatchesLeft() == kFreeCoinsMaxWatches) storeStart(0);
}

std::int64_t freeCoinsNextWatchSeconds() {
    const std::int64_t start = freeCoinsRefillStart();
    if (start < 1) return -1;
    const std::int64_t left = start + kFreeCoinsRefillSeconds - gameClockSeconds();
    // Exactly due gives 0; one second later it gives -1.
    return left >= 0 ? left : -1;
}

bool canShowFreeCoins() { return playerLevel() > kUnlockAbove; }

FreeCoinsOffer drawFreeCoinsRewards(std::int64_t now) {
    FreeCoinsOffer offer;
    for (int i = 0; i < kFreeCoinsOfferSlots; ++i) {
        offer.kinds[i] = kItemCoins;
        offer.amounts[i] = kBaseCoins + kCoinStep * (randomInt() % 4);
    }
    const int r = randomInt();
    if (r % 100 < kBoosterChance) {
        // The second modulo keeps the slot in 0..2 for a negative now as well: -1 gives 2.
        const auto slot = static_cast<std::size_t>(((now % 3) + 3) % 3);
        offer.kinds[slot] = kBoosterKinds[static_cast<std::size_t>(r % 3)];
        // Two undos come when now mod 100 is below 28: 1027 gives 2, 1028 gives 1.
        offer.amounts[slot] = (offer.kinds[slot] == kItemUndo && ((now % 100) + 100) % 100 < kDoubleUndoBelow) ? 2 : 1;
    }
    return offer;
}

const FreeCoinsOffer& freeCoinsOffer() { return gOffer; }
void setFreeCoinsOffer(const FreeCoinsOffer& offer) { gOffer = offer; }

void payFreeCoinsWatch() {
    // At zero a further -1 would restart the refill hour.
    if (freeCoinsWatchesLeft() > 0) changeFreeCoinsWatches(-1);
    const FreeCoinsOffer& offer = freeCoinsOffer();
    for (int k = 0; k < kFreeCoinsOfferSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (offer.amounts[i] > 0) addItemCount(offer.kinds[i], offer.amounts[i]);
    }
}

}  // namespace game
