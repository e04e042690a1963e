// Coin store tables, the purchase counters "item_bought"<n> and the payment of coin packs and bundles.
#pragma once
#include <array>
#include <string>

#include "game/app/java_bridge.h"

namespace game {

constexpr int kCoinPackCount = 6;
constexpr int kBundleCount = 5;
constexpr int kBundleSlotCount = 8;
constexpr int kFirstCoinPackItem = 1;   // items 1..6
constexpr int kFirstBundleItem = 7;     // items 7..11
constexpr int kWelcomePackItem = 49;
// A purchase of product item n is requested with 50 + n and reported with n.
constexpr int purchaseRequest(int item) { return 50 + item; }

// Coin pack k (1..6): its shown price in dollars and its label "$1.99"; 0 / "" outside.
float coinPackPrice(int pack);
std::string coinPackPriceLabel(int pack);
// Coins of product item 1..11 (packs, then the coins inside bundles); 0 outside.
int storeCoinAmount(int item);
// The bundle slots' GameItem kinds in display order, and one bundle's counts (item 7..11; zeros outside).
const std::array<int, kBundleSlotCount>& bundleItemKinds();
std::array<int, kBundleSlotCount> bundleItemCounts(int item);


// "WelcomePack": whether the welcome pack card was put into the store, and whether it was bought.
enum WelcomePackStage { kWelcomePackNever = 0, kWelcomePackInStore = 1, kWelcomePackBought = 2 };
int welcomePackStage();
void setWelcomePackStage(int stage);
// The run-time request to bring the welcome pack's card into view when the store is next built.
void setShowWelcomePack(bool on);
bool showWelcomePackRequested();
// Reads and clears it (the store, when it is built).
bool takeShowWelcomePack();

// What one payment stored, for the result popup to show.
struct StorePayout {
    int item = -1;  // -1: nothing was pending
    int coins = 0;
    std::array<int, kBundleSlotCount> counts{};
    explicit operator bool() const { return item > 0; }
};
// Lowers the first pending coin pack's counter and stores its coins, in one step.
StorePayout payNextCoinPack();
// The same for the first pending bundle: its coins and its eight item counts.
StorePayout payNextBundle();

}  // namespace game
