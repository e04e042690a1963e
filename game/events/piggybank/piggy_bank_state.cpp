// Piggy bank state over "piggy_endtime" (a double), "piggy_coins", "piggy_show", "piggy_buy" and "piggy_guide".
#include "game/events/piggybank/piggy_bank_state.h"

#include <algorithm>

#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/store/coin_store_state.h"

namespace game {

namespace {
// Runs a coin bank over a timed period, with all its state in the settings store and nothing
// cached here. piggyBankTimeLeft drives it: besides answering the time it can open a new period,
// which clears the coins, the show count and the buy-out. For that reason canShowPiggyBank and
// piggyBankFillsAfterWin ask it before they read those values. A purchase pays out the stored
// coins and sets the buy-out flag, which holds until the next period starts.
engine::Settings& store() { return engine::Settings::instance(); }
void storeEnd(std::int64_t end) { store().setDouble("piggy_endtime", static_cast<double>(end)); }
}  // namespace

int piggyBankTimeLeft() {
    const auto end = static_cast<std::int64_t>(store().getDouble("piggy_endtime", 0.0));
    const std::int64_t now = gameClockSeconds();
    // Tested before any write, so a player below the level leaves the stored period untouched.
    if (playerLevel() < kPiggyLowestLevel) return -1;
    if (end != 0 && end - now > kPiggyPeriod) {
        // The clock went back: the period goes on from now, with its coins, shows and buy-out.
        storeEnd(now + kPiggyPeriod);
        return kPiggyPeriod;
    }
    // True for the running period and for a pause of equal length after it. With an end of
    // 1,000,000 the pause lasts from 1,000,000 to 1,518,399, and at 1,518,400 a new period opens.
    if (end != 0 && now - end <= kPiggyPeriod - 1) {
        if (now >= end) return -1;
        return static_cast<int>(end - now);
    }
    piggyBankStartPeriod();
    return kPiggyPeriod;
}

void piggyBankStartPeriod() {
    store().setInt("piggy_show", 0);
    store().setInt("piggy_coins", 0);
    storeEnd(gameClockSeconds() + kPiggyPeriod);
    store().setInt("piggy_buy", 0);
}

bool piggyBankIsBoughtOut() { return store().getInt("piggy_buy", 0) == 1; }
int piggyBankRawCoins() { return store().getInt("piggy_coins", 0); }
int piggyBankCoins() { return std::min(piggyBankRawCoins(), kPiggyFullCoins); }

void piggyBankAddCoins(int amount) {
    // Adds to the capped count, so overflow above 65,000 is not carried on: 64,000 + 3,500 stores
    // 67,500, and the next fill starts from 65,000. The sum is 64-bit so that the clamp sees it
    // before it could wrap.
    const long long total = static_cast<long long>(amount) + piggyBankCoins();
    store().setInt("piggy_coins", static_cast<int>(std::clamp<long long>(total, 0, INT32_MAX)));
    engine::Notifications::instance().post("piggy_count_change");
}

bool canShowPiggyBank() {
    // Has to come first: it may open a new period and so reset the flag and the show count read
    // below.
    const int t = piggyBankTimeLeft();
    const bool bought = piggyBankIsBoughtOut();
    switch (store().getInt("piggy_show", 0)) {
    case 0: return t > 0;
    case 1: return !bought && piggyBankCoins() >= kPiggyOpenCoins && t > 0;
    case 2: return !bought && piggyBankRawCoins() >= kPiggyFullCoins && t > 0;
    case 3: return !bought && t >= 1 && t <= kPiggyLastDay;
    default: return false;
    }
}

void piggyBankMarkShown() { store().setInt("piggy_show", store().getInt("piggy_show", 0) + 1); }
void piggyBankMarkBoughtOut() { store().setInt("piggy_buy", 1); }
bool piggyBankGuideShown() { return store().getInt("piggy_guide", 0) != 0; }
void setPiggyBankGuideShown() { store().setInt("piggy_guide", 1); }

bool piggyBankFillsAfterWin() {
    return piggyBankTimeLeft() >= 1 && !piggyBankIsBoughtOut() && piggyBankCoins() < kPiggyFullCoins;
}

// The double remainder keeps negative input in range: -7 gives -7, then 993, and so 3,993.
int piggyBankFillAmount(int random) { return (random % 1000 + 1000) % 1000 + 3000; }

int piggyBankCountdownStep(int amount, int step) {
    if (step >= 4) return 0;
    return static_cast<int>(static_cast<float>(amount) * static_cast<float>(4 - step) / 5.0f);
}

int deliverPiggyBankPurchase() {
    if (!isItemBought(kPiggyItem)) return -1;
    markItemBought(kPiggyItem, false);
    if (piggyBankIsBoughtOut()) {
        ENGINE_LOG_WARN("piggy bank reported bought again in its period: nothing more is paid");
        return 0;
    }
    // Reads the stored coins without asking piggyBankTimeLeft, which could open a new period and
    // clear them before they are paid.
    const int coins = piggyBankCoins();
    addCoins(coins);
    piggyBankMarkBoughtOut();
    return coins;
}

}  // namespace game
