// The coin balance.
#include "game/progress/items/coins.h"

#include <algorithm>
#include <climits>

#include "engine/core/notifications.h"
#include "engine/platform/settings.h"

namespace game {

// Keeps the coin balance in the settings store, where a missing value reads as 5000 and a negative
// one as 0.
int getCoins() { return std::max(0, engine::Settings::instance().getInt("gold_count", kStartCoins)); }

void addCoins(int n) {
    long long sum = static_cast<long long>(getCoins()) + n;
    sum = std::clamp<long long>(sum, 0, INT_MAX);
    engine::Settings::instance().setInt("gold_count", static_cast<int>(sum));
    // Posted after the write, so observers calling getCoins see the new balance.
    engine::Notifications::instance().post("gold_count_change");
}

}  // namespace game
