// The merge collection flags "merge_item_unlock" / "merge_item_claim", payouts and the chest count.
#include "game/merge/collection/merge_collection.h"

#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "game/app/settings_access.h"
#include "game/merge/board/merge_chests.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Keeps two flags per chain and level, unlocked and claimed, and pays the chest that an unlocked
// level may hold. Each set of flags is a vector read from settings on first use and written back
// whole, as ones and zeros joined by "*", when a setter stores a flag. Reads and writes go through
// flagIndex, which turns a pair into a position. claimCollectionChest ties the parts together: it
// checks both flags, stores the claim, grants the payout and then posts the change.
constexpr int kCoinPayouts[11] = {1800, 2500, 5000, 8000, 12000, 22000, 45000, 80000, 150000, 280000, 600000};

struct Flags {
    std::vector<bool> unlocks, claims;
};
Flags& flags() {
    static Flags f;
    // Registers the reset hook once, on the first access. The hook leaves both vectors empty,
    // which loadFlags takes as not loaded, so the next access reads the settings again.
    static const bool registered = [] {
        engine::addResetHook("merge collection", [] { f = Flags{}; });
        return true;
    }();
    (void)registered;
    return f;
}

// One flag per item of the collection: "1" set, "0" not.
const bool kFlagSlots = [] {
    for (const char* key : {"merge_item_unlock", "merge_item_claim"})
        registerStoredFields(key, repeatedGroup({rangeSlot("flag", 0, 1)}, kCollectionFlags));
    return true;
}();

void loadFlags(std::vector<bool>& v, const char* key) {
    if (static_cast<int>(v.size()) >= kCollectionFlags) return;
    v.clear();
    (void)kFlagSlots;
    StoredFields f(key, engine::Settings::instance().getString(key, ""));
    for (std::size_t i = 0; i < f.size(); ++i) v.push_back(f[i] == 1);
    // When fewer than 272 fields come back, the rest count as false. Callers index the vector
    // right after this, so it must have its full size.
    if (static_cast<int>(v.size()) < kCollectionFlags) v.resize(kCollectionFlags, false);
}

void saveFlags(const std::vector<bool>& v, const char* key) {
    std::string text;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) text += "*";
        text += v[i] ? "1" : "0";
    }
    engine::Settings::instance().setString(key, text);
}

// Chain 2, level 5 gives 2 x 17 + 5 = 39, and the last valid pair, 15 and 16, gives 271. Outside
// that range the result is -1, which the readers answer with false and the setters ignore.
int flagIndex(int chain, int level) {
    if (chain < 0 || chain >= kMergeChainCount || level < 0 || level >= kCollectionLevels) return -1;
    return chain * kCollectionLevels + level;
}

std::vector<bool>& unlocks() {
    loadFlags(flags().unlocks, "merge_item_unlock");
    return flags().unlocks;
}
std::vector<bool>& claims() {
    loadFlags(flags().claims, "merge_item_claim");
    return flags().claims;
}

}  // namespace

bool isItemUnlocked(int chain, int level) {
    const int i = flagIndex(chain, level);
    return i >= 0 && unlocks()[static_cast<std::size_t>(i)];
}

bool isChestClaimed(int chain, int level) {
    const int i = flagIndex(chain, level);
    return i >= 0 && claims()[static_cast<std::size_t>(i)];
}

void setItemUnlocked(int chain, int level, bool on) {
    const int i = flagIndex(chain, level);
    if (i < 0) return;
    auto& v = unlocks();
    if (v[static_cast<std::size_t>(i)] == on) return;
    v[static_cast<std::size_t>(i)] = on;
    saveFlags(v, "merge_item_unlock");
    engine::Notifications::instance().post("merge_chest_count_change");
}

// Unlike setItemUnlocked, this saves even an unchanged flag and posts nothing;
// claimCollectionChest posts once the payout is made.
void setChestClaimed(int chain, int level, bool on) {
    const int i = flagIndex(chain, level);
    if (i < 0) return;
    auto& v = claims();
    v[static_cast<std::size_t>(i)] = on;
    saveFlags(v, "merge_item_claim");
}

void resetCollection() {
    auto& store = engine::Settings::instance();
    store.setString("merge_item_unlock", "");
    store.setString("merge_item_claim", "");
    // The vectors must go along with the stored text, or reads would still return the old flags
    // and the next save would write them back.
    flags() = Flags{};
}

bool levelHasChest(int level) { return level == 2 || (level >= 4 && level <= 16); }

// Level 6 pays 1800 of item 11 and level 16 pays 600000, from table positions 0 and 10. Levels 2
// and 4 get the last line's 500, but so does a level without a chest, so check levelHasChest
// first.
CollectionPayout collectionPayout(int level) {
    if (level == 5) return {45, 1};
    if (level >= 6 && level <= 16) return {11, kCoinPayouts[level - 6]};
    return {11, 500};
}

int unclaimedChestCount() {
    int n = 0;
    for (int chain = 1; chain < kMergeChainCount; ++chain) {
        const int top = mergeChainMaxLevel(chain);
        for (int level = 1; level <= top && level < kCollectionLevels; ++level)
            if (levelHasChest(level) && isItemUnlocked(chain, level) && !isChestClaimed(chain, level)) ++n;
    }
    return n;
}

bool claimCollectionChest(int chain, int level) {
    if (!levelHasChest(level) || !isItemUnlocked(chain, level) || isChestClaimed(chain, level)) return false;
    setChestClaimed(chain, level, true);
    const CollectionPayout pay = collectionPayout(level);
    addItemCount(pay.item, pay.count);
    // The level-5 chest also puts a kind-0 chest beside the board.
    if (level == 5) changeMergeChestCount(1, 0);
    // Posted last, so a listener that counts the chests again already finds this one claimed.
    engine::Notifications::instance().post("merge_chest_count_change");
    return true;
}

}  // namespace game
