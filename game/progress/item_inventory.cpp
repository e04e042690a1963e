// Item counts and timers in the settings store, and the grant of each kind to its owner.
#include "game/progress/item_inventory.h"

#include <algorithm>
#include <climits>

#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/formats.h"
#include "game/events/dice/dice_dash_state.h"
#include "game/events/dice/dice_journey_state.h"
#include "game/events/dice/monopoly_state.h"
#include "game/events/seasonal/open_box_state.h"
#include "game/events/seasonal/santa_state.h"
#include "game/events/wheel/bingo_state.h"
#include "game/farm/farm_state.h"
#include "game/home/home_event_state.h"
#include "game/home/panda_home_state.h"
#include "game/level/level_file.h"
#include "game/level/level_flow.h"
#include "game/merge/merge_state.h"
#include "game/progress/coins.h"
#include "game/progress/lives_state.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/jackpot/jackpot_state.h"
#include "game/sidegames/maze/panda_maze_state.h"

namespace game {
namespace {

// Decides by item kind where an amount is kept and who receives a grant. Counted kinds and timer
// ends live in the settings store under keys that end in the kind's number, while coins, lives,
// dice and event currencies go to the features that own them. addItemCount and grantItem share the
// timer and event-currency routes but accept different kinds beyond those. Boosters 3..6 have no
// timers of their own: the timer queries shift them to 7..10, whereas addUnlimitedItemTime writes
// under exactly the kind it is given.
std::string countKey(int kind) { return "booster_count" + std::to_string(kind); }
// The key is spelled so in stored data.
std::string unlimitedKey(int kind) { return "unlimitied_booster_end_time" + std::to_string(kind); }

// What a kind counts as until something is stored for it. The percent kinds 26..30 must start at
// 0, since their number is a bonus and not a stock.
int defaultCount(int kind) {
    if (kind == kItemWildCard || kind == kItemExtraCards) return 2;
    if (kind >= kItemWinCoinsPercent && kind <= kItemAllPercent) return 0;
    return 3;
}

bool isTimerKind(int kind) {
    return (kind >= kItemUnlimitedBooster3 && kind <= kItemUnlimitedBooster6) || kind == kItemUnlimitedLevelCoins;
}

bool isMergeItemKind(int kind) { return (kind >= 38 && kind <= 44) || (kind >= 49 && kind <= 51); }

// Adds to what getItemCount reports, so the default is part of the first sum: undo with nothing
// stored and n = 1 is saved as 4. A negative n spends, stopping at 0, and the wide sum stops at
// INT_MAX instead of overflowing.
void storeCount(int kind, int n) {
    long long next = static_cast<long long>(getItemCount(kind)) + n;
    next = std::clamp<long long>(next, 0, INT_MAX);
    engine::Settings::instance().setInt(countKey(kind), static_cast<int>(next));
    // Posted after the write, so an observer that reads the count gets the new one.
    if (kind == kItemLevelChestPercent) engine::Notifications::instance().post("refresh_level_chest");
    if (kind == kItemStarChestPercent) engine::Notifications::instance().post("refresh_star_chest");
}

// The event currencies that both grants route the same way; false when kind is not one.
bool grantEventCurrency(int kind, int n) {
    // True tells the caller that the amount is handed over and its own switch must not run.
    switch (kind) {
    case kItemPandaHomeTickets:
        pandaHomeAddTickets(n);
        return true;
    case 53: eggSmashAddTickets(n); return true;
    case 56: pandaMazeAddTickets(n); return true;
    case 57: pandaMazeAddLives(n); return true;
    case 58: pandaMazeAddBuildCount(n); return true;
    case 60: pandaMazeAddCandies(n); return true;
    case 61: santaAddTickets(n); return true;
    case kItemHomeTickets: addHomeTickets(n); return true;
    case 63: addBingoTickets(n); return true;
    case 64: openBoxAddTickets(n); return true;
    case kItemFarmCash: addFarmCash(n); return true;
    default: return false;
    }
}

}  // namespace

int getItemCount(int kind) {
    // These balances belong to other features; a count key of their own would drift from the real
    // value.
    if (kind == kItemCoins) return getCoins();
    if (kind == kItemMonopolyDice) return monopolyDiceCount();
    // Has no count of its own, because addItemCount spreads its grant over kinds 26..29.
    if (kind == kItemAllPercent) return 0;
    return std::max(0, engine::Settings::instance().getInt(countKey(kind), defaultCount(kind)));
}

void addItemCount(int kind, int n) {
    // Stops kItemNone before it could reach storeCount and create a key for -1.
    if (kind < 0) {
        ENGINE_LOG_WARN("addItemCount: no item kind %d", kind);
        return;
    }
    // Timer grants come in minutes: n = 30 adds 1800 seconds. The cast comes first so that the
    // product is computed in 64 bits.
    if (isTimerKind(kind)) return addUnlimitedItemTime(kind, static_cast<std::int64_t>(n) * 60);
    if (isMergeItemKind(kind)) {
        const MergeItemData item = mergeItemFromGameItem(kind);
        // Queues one entry per piece; n of 0 or less queues nothing.
        for (int i = 0; i < n; ++i) queueMergeItemToAdd(item.kind, item.level);
        return;
    }
    if (grantEventCurrency(kind, n)) return;
    switch (kind) {
    case kItemCoins: addCoins(n); return;
    case kItemUnlimitedLives: addUnlimitedLives(static_cast<std::int64_t>(n) * 60); return;
    case kItemMonopolyDice: addMonopolyDice(n); return;
    case 18: diceDashAddDice(n); return;
    case kItemDiceDashMoney: return;  // shown only; the dice dash stores it itself
    case 20: addJackpotFreeDrops(n); return;
    case kItemAllPercent:
        // Each of the four kinds gets the full n, not a share, and 28 and 29 also post their chest
        // refresh.
        for (int k = kItemWinCoinsPercent; k <= kItemStarChestPercent; ++k) storeCount(k, n);
        return;
    case kItemJourneyDice: addJourneyDice(n); return;
    case 45:
    case 46:
    // Kinds 45, 46 and 47 become chest indexes 0, 1 and 2.
    case 47: changeMergeChestCount(n, kind - 45); return;
    case 48: addMergeRubies(n); return;
    case kItemOpenBoxKeys:
    case kItemNothing: return;
    case kItemFarmExp: addFarmExp(n); return;
    default: storeCount(kind, n); return;  // counted kinds, and kinds past the table
    }
}

void grantItem(int kind, int n) {
    // Covers kinds 0..6 and 12; other counted kinds fall through to the default below and store
    // nothing.
    if ((kind >= kItemWildCard && kind <= kItemBooster6) || kind == kItemLivesRefill) return storeCount(kind, n);
    if (isTimerKind(kind)) return addUnlimitedItemTime(kind, static_cast<std::int64_t>(n) * 60);
    if (grantEventCurrency(kind, n)) return;
    switch (kind) {
    case kItemCoins: addCoins(n); return;
    case kItemUnlimitedLives: addUnlimitedLives(static_cast<std::int64_t>(n) * 60); return;
    case kItemMonopolyDice: addMonopolyDice(n); return;
    case kItemOpenBoxKeys: openBoxAddKeys(n); return;
    default: return;
    }
}

void addUnlimitedItemTime(int kind, std::int64_t seconds) {
    auto& store = engine::Settings::instance();
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = store.getInt64(unlimitedKey(kind), 0);
    // Extends from whichever is later, so running time is kept and expired time is not. At now =
    // 1000, adding 300 to an end of 1600 gives 1900, and to an end of 400 gives 1300.
    store.setInt64(unlimitedKey(kind), (end > now ? end : now) + seconds);
}

namespace {
std::int64_t unlimitedEnd(int kind) {
    // The distance between a booster and its unlimited twin: 3 becomes 7 and 6 becomes 10.
    // Renumbering either range in GameItem breaks this.
    if (kind >= kItemBooster3 && kind <= kItemBooster6) kind += 4;
    return engine::Settings::instance().getInt64(unlimitedKey(kind), 0);
}
}  // namespace

bool isItemUnlimited(int kind) { return gameClockSeconds() < unlimitedEnd(kind); }

std::int64_t unlimitedItemTimeLeft(int kind) {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = unlimitedEnd(kind);
    return now < end ? end - now : 0;
}

// Boosters 3, 4, 5 and 6 open at levels 9, 12, 15 and 18; other kinds give 0.
int itemUnlockLevel(int kind) { return kind >= kItemBooster3 && kind <= kItemBooster6 ? 3 * kind : 0; }

bool isItemUnlockedAtLevel(int kind) {
    // Answers for the boosters only: a kind outside 3..6 gives false although its unlock level is
    // 0.
    return kind >= kItemBooster3 && kind <= kItemBooster6 && playerLevel() >= itemUnlockLevel(kind);
}

int boosterCoinPrice(int kind) {
    if (kind < kItemBooster3 || kind > kItemBooster6) return 0;
    const int slot = kind - kItemBooster3;
    const auto& costs = boosterCost();
    // slot runs 0..3, so a shorter configured list is passed over as a whole and the defaults
    // apply.
    if (costs.size() >= 4) return costs[slot];
    constexpr int kDefaultPrices[4] = {2500, 3000, 4000, 4000};
    return kDefaultPrices[slot];
}

std::string itemAmountText(int kind, int n) {
    if (isTimerKind(kind) || kind == kItemUnlimitedLives) return std::to_string(n) + "min";
    switch (kind) {
    case kItemCoins:
    case 22:
    case 23: return formatThousands(n);
    // Thousands with one truncated decimal after a comma: 12345 becomes "+12,3k".
    case kItemDiceDashMoney: return "+" + std::to_string(n / 1000) + "," + std::to_string((n % 1000) / 100) + "k";
    case 24:
    case 34:
    case kItemNothing:
    case kItemFarmCash: return {};
    case 33: return "+" + std::to_string(n / 1000) + "K";
    default: break;
    }
    if (kind >= kItemWinCoinsPercent && kind <= kItemAllPercent) return std::to_string(n) + "%";
    return "X" + std::to_string(n);
}

}  // namespace game
