// Coin store rules: counters, tables and the payment of coin packs and bundles.
#include "game/progress/store/coin_store_state.h"

#include <atomic>
#include <cstdio>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/java_bridge.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

// Tables turn product items into prices, coins and item counts, and the two pay functions use them
// to store what was bought. A pay call looks for one pending purchase in its item range, marks it
// off, adds the goods and returns a StorePayout that a popup can show. The welcome pack stage
// lives in the settings, while the request to show its card is held in memory.
constexpr std::array<float, kCoinPackCount> kPrices{1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};
// The index is the product item minus 1, coin packs first and then bundles: item 7, the first
// bundle, reads index 6 and gives 15000.
constexpr std::array<int, kCoinPackCount + kBundleCount> kCoinAmounts{
    15000, 50000, 100000, 220000, 600000, 1500000, 15000, 37500, 82500, 180000, 487500};
// Column i here names the kind counted in column i of kBundleCounts, so both must be reordered
// together.
constexpr std::array<int, kBundleSlotCount> kBundleKinds{12, 1, 0, 2, 3, 4, 5, 6};
constexpr std::array<std::array<int, kBundleSlotCount>, kBundleCount> kBundleCounts{{
    {1, 1, 1, 3, 0, 0, 0, 0},
    {1, 1, 1, 3, 1, 1, 1, 1},
    {2, 2, 2, 6, 2, 2, 2, 2},
    {4, 4, 4, 12, 4, 4, 4, 4},
    {10, 10, 10, 30, 10, 10, 10, 10},
}};
constexpr const char* kWelcomePackKey = "WelcomePack";

std::atomic<bool> gShowWelcomePack{false};
const bool kReset = [] {
    engine::addResetHook("coin store: welcome pack request", [] { gShowWelcomePack = false; });
    return true;
}();

}  // namespace

float coinPackPrice(int pack) {
    return pack >= 1 && pack <= kCoinPackCount ? kPrices[static_cast<std::size_t>(pack - 1)] : 0.0f;
}

std::string coinPackPriceLabel(int pack) {
    if (pack < 1 || pack > kCoinPackCount) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(coinPackPrice(pack)));
    return buf;
}

int storeCoinAmount(int item) {
    return item >= 1 && item <= static_cast<int>(kCoinAmounts.size()) ? kCoinAmounts[static_cast<std::size_t>(item - 1)]
                                                                       : 0;
}

const std::array<int, kBundleSlotCount>& bundleItemKinds() { return kBundleKinds; }

std::array<int, kBundleSlotCount> bundleItemCounts(int item) {
    const int row = item - kFirstBundleItem;
    if (row < 0 || row >= kBundleCount) return {};
    return kBundleCounts[static_cast<std::size_t>(row)];
}

int welcomePackStage() {
    const int v = engine::Settings::instance().getInt(kWelcomePackKey, kWelcomePackNever);
    // A stored value outside 0 to 2 reads as never.
    return v < kWelcomePackNever || v > kWelcomePackBought ? kWelcomePackNever : v;
}

void setWelcomePackStage(int stage) { engine::Settings::instance().setInt(kWelcomePackKey, stage); }

void setShowWelcomePack(bool on) { gShowWelcomePack = on; }
bool showWelcomePackRequested() { return gShowWelcomePack.load(); }
// The exchange reads and clears in one atomic step, so a request is taken once.
bool takeShowWelcomePack() { return gShowWelcomePack.exchange(false); }

StorePayout payNextCoinPack() {
    StorePayout out;
    const int n = firstBoughtItem(kFirstCoinPackItem, kFirstCoinPackItem + kCoinPackCount - 1);
    // Nothing pending: item stays -1 and the payout converts to false.
    if (n < 0) return out;
    markItemBought(n, false);
    out.item = n;
    out.coins = storeCoinAmount(n);
    addCoins(out.coins);
    return out;
}

StorePayout payNextBundle() {
    StorePayout out;
    const int n = firstBoughtItem(kFirstBundleItem, kFirstBundleItem + kBundleCount - 1);
    if (n < 0) return out;
    markItemBought(n, false);
    out.item = n;
    out.coins = storeCoinAmount(n);
    out.counts = bundleItemCounts(n);
    addCoins(out.coins);
    // Slots with a zero count are skipped; item 7 stores kinds 12, 1 and 0 once each and kind 2
    // three times.
    for (int i = 0; i < kBundleSlotCount; ++i)
        if (out.counts[static_cast<std::size_t>(i)] > 0)
            addItemCount(kBundleKinds[static_cast<std::size_t>(i)], out.counts[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace game
