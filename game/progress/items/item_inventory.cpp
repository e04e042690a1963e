// Item counts and timers in the settings store, and the grant of each kind to its owner.
#include "game/progress/items/item_inventory.h"

#include <algorithm>
#include <climits>
#include <map>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/formats.h"
#include "game/app/static_registry.h"
#include "game/level/level_file.h"
#include "game/level/level_flow.h"
#include "game/progress/items/coins.h"
#include "game/progress/lives/lives_state.h"

namespace game {
namespace {

// Keeps how many of each item the player has and until when the unlimited ones run, and turns a
// kind and a number into the right change. A kind may have a registered owner whose hooks take
// over its count or its grants; otherwise counts and end times live in the settings store under a
// key made from the kind. addItemCount covers the whole table, while grantItem accepts fewer
// kinds. Each of them picks the first matching route, so the order of their checks matters.
std::string countKey(int kind) { return "booster_count" + std::to_string(kind); }
// The key is spelled so in stored data.
std::string unlimitedKey(int kind) { return "unlimitied_booster_end_time" + std::to_string(kind); }

// The count of a kind that has never been stored. The first change builds on it: adding 2 to an
// unstored kind 3 stores 3 + 2 = 5.
int defaultCount(int kind) {
    if (kind == kItemWildCard || kind == kItemExtraCards) return 2;
    if (kind >= kItemWinCoinsPercent && kind <= kItemAllPercent) return 0;
    return 3;
}

bool isTimerKind(int kind) {
    return (kind >= kItemUnlimitedBooster3 && kind <= kItemUnlimitedBooster6) || kind == kItemUnlimitedLevelCoins;
}

void storeCount(int kind, int n) {
    // Summed in 64 bits so that a large grant cannot overflow before the clamp. A negative n takes
    // items away and stops at 0.
    long long next = static_cast<long long>(getItemCount(kind)) + n;
    next = std::clamp<long long>(next, 0, INT_MAX);
    engine::Settings::instance().setInt(countKey(kind), static_cast<int>(next));
    // Posted after the store, so a listener that reads the count gets the new value.
    if (kind == kItemLevelChestPercent) engine::Notifications::instance().post("refresh_level_chest");
    if (kind == kItemStarChestPercent) engine::Notifications::instance().post("refresh_star_chest");
}

// The registry is a function-local static, so it is built on first use and owners can register
// during static initialisation of other sources, whatever their order.
StaticRegistry<std::map<int, ItemOwner>>& ownerRegistry() {
    static StaticRegistry<std::map<int, ItemOwner>> r;
    return r;
}
std::map<int, ItemOwner>& owners() { return ownerRegistry().items; }
const bool kOwnersReset = (engine::addResetHook("item owners", [] { ownerRegistry().resetToStatic(); }), true);

}  // namespace

// Returns true so that the call can initialise a static variable, which is how a feature registers
// at start-up.
bool registerItemOwner(int kind, ItemOwner owner) {
    owners()[kind] = std::move(owner);
    return true;
}

// The pointer leads into the map; other registrations do not move it, but one for the same kind
// overwrites what it points to.
const ItemOwner* itemOwner(int kind) {
    auto it = owners().find(kind);
    return it == owners().end() ? nullptr : &it->second;
}

std::vector<std::string> itemOwnerSlots() {
    std::vector<std::string> out;
    for (const auto& [kind, owner] : owners()) out.push_back(std::to_string(kind) + " " + owner.name);
    return out;
}

int getItemCount(int kind) {
    if (kind == kItemCoins) return getCoins();
    if (const ItemOwner* owner = itemOwner(kind); owner && owner->count) return owner->count();
    // Kind 30 has no count of its own; addItemCount spreads it over kinds 26 to 29.
    if (kind == kItemAllPercent) return 0;
    return std::max(0, engine::Settings::instance().getInt(countKey(kind), defaultCount(kind)));
}

void addItemCount(int kind, int n) {
    if (kind < 0) {
        ENGINE_LOG_WARN("addItemCount: no item kind %d", kind);
        return;
    }
    // For timer kinds n is in minutes: 30 becomes 1800 seconds. It is widened before the
    // multiplication to avoid int overflow.
    if (isTimerKind(kind)) return addUnlimitedItemTime(kind, static_cast<std::int64_t>(n) * 60);
    if (const ItemOwner* owner = itemOwner(kind); owner && owner->add) return owner->add(n);
    switch (kind) {
    case kItemCoins: addCoins(n); return;
    case kItemUnlimitedLives: addUnlimitedLives(static_cast<std::int64_t>(n) * 60); return;
    case kItemDiceDashMoney: return;  // shown only; the dice dash stores it itself
    case kItemAllPercent:
        for (int k = kItemWinCoinsPercent; k <= kItemStarChestPercent; ++k) storeCount(k, n);
        return;
    case kItemOpenBoxKeys:
    case kItemNothing: return;
    default: storeCount(kind, n); return;  // counted kinds, and kinds past the table
    }
}

void grantItem(int kind, int n) {
    if ((kind >= kItemWildCard && kind <= kItemBooster6) || kind == kItemLivesRefill) return storeCount(kind, n);
    if (isTimerKind(kind)) return addUnlimitedItemTime(kind, static_cast<std::int64_t>(n) * 60);
    // An owner ends the search here even with an empty hook, whereas addItemCount goes on to its
    // own table.
    if (const ItemOwner* owner = itemOwner(kind)) {
        if (owner->grant) owner->grant(n);
        return;
    }
    switch (kind) {
    case kItemCoins: addCoins(n); return;
    case kItemUnlimitedLives: addUnlimitedLives(static_cast<std::int64_t>(n) * 60); return;
    default: return;
    }
}

// Adds to the later of the stored end and now, so running time is extended and expired time is not
// counted. With now 1000, 300 more seconds turn an end of 1600 into 1900 and an end of 400 into
// 1300. The key uses the kind as given, so time for kind 3 must be added as kind 7, where the
// readers look.
void addUnlimitedItemTime(int kind, std::int64_t seconds) {
    auto& store = engine::Settings::instance();
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = store.getInt64(unlimitedKey(kind), 0);
    store.setInt64(unlimitedKey(kind), (end > now ? end : now) + seconds);
}

namespace {
std::int64_t unlimitedEnd(int kind) {
    if (kind >= kItemBooster3 && kind <= kItemBooster6) kind += 4;
    return engine::Settings::instance().getInt64(unlimitedKey(kind), 0);
}
}  // namespace

// The end second itself no longer counts, in step with unlimitedItemTimeLeft returning 0 there.
bool isItemUnlimited(int kind) { return gameClockSeconds() < unlimitedEnd(kind); }

std::int64_t unlimitedItemTimeLeft(int kind) {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t end = unlimitedEnd(kind);
    return now < end ? end - now : 0;
}

// Kinds 3 to 6 unlock at levels 9, 12, 15 and 18; other kinds give 0.
int itemUnlockLevel(int kind) { return kind >= kItemBooster3 && kind <= kItemBooster6 ? 3 * kind : 0; }

bool isItemUnlockedAtLevel(int kind) {
    return kind >= kItemBooster3 && kind <= kItemBooster6 && playerLevel() >= itemUnlockLevel(kind);
}

int boosterCoinPrice(int kind) {
    if (kind < kItemBooster3 || kind > kItemBooster6) return 0;
    const int slot = kind - kItemBooster3;
    const auto& costs = boosterCost();
    // The level costs are used only when all four slots are there; a shorter list falls back to
    // the defaults as a whole.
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
    // One decimal with a comma, cut and not rounded: 2560 gives 2 and 560 / 100 = 5, so "+2,5k".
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
