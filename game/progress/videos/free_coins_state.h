// Free coins for videos: the watch accounting over the store and the draw of the rewards on offer.
#pragma once
#include <array>
#include <cstdint>

namespace game {

constexpr int kFreeCoinsMaxWatches = 4;
constexpr int kFreeCoinsRefillSeconds = 3600;
constexpr int kFreeCoinsOfferSlots = 3;
constexpr int kFreeCoinsVideoKind = 0;  // rewarded-video request kind

int freeCoinsWatchesLeft();             // "free_coins_w_times", 0..4
std::int64_t freeCoinsRefillStart();    // "free_coins_add_start_time"; 0 = no refill clock
// Adds delta to the watches (kept to 0..4); reaching 0 starts the refill hour now.
void changeFreeCoinsWatches(int delta);
// Credits one watch per full hour since the refill start, and stops the clock once full.
void refillFreeCoinsWatches();
// Seconds until the next watch comes back; -1 when no refill clock runs or it is already due.
std::int64_t freeCoinsNextWatchSeconds();
bool canShowFreeCoins();  // player level above 30

struct FreeCoinsOffer {
    std::array<int, kFreeCoinsOfferSlots> kinds{};
    std::array<int, kFreeCoinsOfferSlots> amounts{};
};
// Three coin rewards, and with chance 80 in 100 one slot (picked by now) turned into a booster.
FreeCoinsOffer drawFreeCoinsRewards(std::int64_t now);
// The rewards on offer (in memory only; the reward popup copies them).
const FreeCoinsOffer& freeCoinsOffer();
void setFreeCoinsOffer(const FreeCoinsOffer& offer);
// A watched video: spends one watch (none when none is left) and stores the offer's rewards, in one step.
void payFreeCoinsWatch();

}  // namespace game
