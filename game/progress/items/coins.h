// The coin balance ("gold_count"); every change posts "gold_count_change".
#pragma once

namespace game {

constexpr int kStartCoins = 5000;

int getCoins();
// Adds n (negative spends); the balance never drops below 0.
void addCoins(int n);

}  // namespace game
