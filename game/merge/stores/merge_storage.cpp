// The merge storage: slot lists loaded from and saved to their three keys, prices, buying and the reset.
#include "game/merge/stores/merge_storage.h"

#include <algorithm>
#include <string>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/settings_access.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_board_item.h"
#include "game/merge/board/merge_board_links.h"
#include "game/progress/items/coins.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// One list in memory mirrors two settings strings joined by "*", while the owned slot count is
// read from its own key at each use. Storing and removing an item load the list, edit it and save
// it, so an edit that is not saved is lost at the next load. A load makes the list at least as
// long as the owned count, which lets the loops index up to that count without further checks.
// Entries beyond the owned count are kept and written back, but storing and removing pass them by.
constexpr std::int64_t kCosts[18] = {0,      0,      0,      100,    500,    1500,   6000,   12000,  24000,
                                     36000,  50000,  100000, 150000, 200000, 250000, 300000, 400000, 500000};

// A static inside the function exists from the first call on, even when that call comes from
// another file's start-up code. The hook empties the list on an engine reset, so the next load
// starts fresh.
std::vector<StoredMergeItem>& slots() {
    static std::vector<StoredMergeItem> s;
    static const bool registered = [] {
        engine::addResetHook("merge storage", [] { s.clear(); });
        return true;
    }();
    (void)registered;
    return s;
}

// Declares the layout of both strings: two numbers per slot in the first, five in the second. The
// order must match what saveStorage() writes and loadStorage() reads.
const bool kStorageSlots = [] {
    registerStoredFields("merge_storage", repeatedGroup({rangeSlot("kind", 0, kMergeKindMax),
                                                         rangeSlot("level", 0, kMergeMaxTableLevel)},
                                                        kStorageMaxSlots));
    registerStoredFields("merge_storage_birth",
                         repeatedGroup({countSlot("charges"), timeSlot("charge end"), flagSlot("fed"),
                                        countSlot("feed 0"), countSlot("feed 1")},
                                       kStorageMaxSlots));
    return true;
}();

bool owned(int index) { return index >= 0 && index < storageSlotCount(); }

// The board's view of the storage while no test puts its own in place.
class Storage : public MergeStorageHost {
public:
    bool hasFreeSlot() const override { return hasFreeStorageSlot(); }
    bool storeItem(const MergeBoardItem& item) override { return game::storeItem(item); }
    std::vector<MergeItemData> storedItems() const override {
        // An empty list is taken as not loaded yet; otherwise the entries in memory are used as
        // they stand.
        if (slots().empty()) loadStorage();
        std::vector<MergeItemData> out;
        for (const auto& s : slots())
            if (s.kind != 0) out.push_back({s.kind, s.level});
        return out;
    }
};
const bool kStorageHost = [] {
    // Static because the host keeps a pointer to it after this function has returned.
    static Storage storage;
    MergeStorageHost::setDefault(&storage);
    return true;
}();

}  // namespace

void loadStorage() {
    (void)kStorageSlots;
    auto& store = engine::Settings::instance();
    auto& list = slots();
    const int count = storageSlotCount();
    const std::string itemText = store.getString("merge_storage", "");
    const std::string birthText = store.getString("merge_storage_birth", "");
    StoredFields items("merge_storage", itemText);
    StoredFields births("merge_storage_birth", birthText);
    const std::size_t pairs = items.size() / 2;
    const std::size_t groups = births.size() >= 5 ? births.size() / 5 : 0;
    // The longest of the three wins: 4 item pairs, 3 birth groups and 6 owned slots give 6
    // entries, the last two empty.
    const std::size_t n = std::max({pairs, groups, static_cast<std::size_t>(count)});
    list.assign(n, StoredMergeItem{});
    for (std::size_t i = 0; i < pairs; ++i) {
        // A slot with either number damaged is empty: half an item is none.
        if (!items.ok(2 * i) || !items.ok(2 * i + 1)) continue;
        list[i].kind = items[2 * i];
        list[i].level = items[2 * i + 1];
    }
    for (std::size_t i = 0; i < groups; ++i) {
        list[i].birthCount = births[5 * i];
        list[i].birthRefreshEndTime = births[5 * i + 1];
        list[i].isPutIn = births[5 * i + 2];
        list[i].putInCount0 = births[5 * i + 3];
        list[i].putInCount1 = births[5 * i + 4];
    }
    // The division above drops a leftover number, so 7 item numbers fill three slots and the
    // seventh is flagged here.
    if (items.stored() % 2 != 0) items.damage("a slot cut short");
    if (births.stored() % 5 != 0) births.damage("a slot cut short");
}

// Both strings follow the same slot order, and position alone ties an item to its birth values.
// Empty slots are therefore written too: kind 3 level 2 followed by an empty slot gives "3*2*0*0".
void saveStorage() {
    std::string items, births;
    for (const auto& s : slots()) {
        if (!items.empty()) items += "*";
        items += std::to_string(s.kind) + "*" + std::to_string(s.level);
        if (!births.empty()) births += "*";
        births += std::to_string(s.birthCount) + "*" + std::to_string(s.birthRefreshEndTime) + "*" +
                  std::to_string(s.isPutIn) + "*" + std::to_string(s.putInCount0) + "*" + std::to_string(s.putInCount1);
    }
    auto& store = engine::Settings::instance();
    store.setString("merge_storage", items);
    store.setString("merge_storage_birth", births);
}

const std::vector<StoredMergeItem>& storageSlots() { return slots(); }

// Reads memory without loading, so a caller needs an earlier load to see the saved state. An index
// outside the list gives an empty slot.
StoredMergeItem storedItemAt(int index) {
    if (index < 0 || index >= static_cast<int>(slots().size())) return {};
    return slots()[static_cast<std::size_t>(index)];
}

int storageSlotCount() {
    return std::clamp(engine::Settings::instance().getInt("merge_storage_count", kStorageMinSlots), kStorageMinSlots,
                      kStorageMaxSlots);
}

bool hasFreeStorageSlot() {
    loadStorage();
    const int count = storageSlotCount();
    for (int i = 0; i < count; ++i)
        if (slots()[static_cast<std::size_t>(i)].kind == 0) return true;
    return false;
}

bool storeItemValues(const StoredMergeItem& item) {
    loadStorage();
    const int count = storageSlotCount();
    bool stored = false;
    // The lowest empty owned slot takes the item; with none free the result is false and the list
    // is saved unchanged.
    for (int i = 0; i < count && !stored; ++i) {
        auto& s = slots()[static_cast<std::size_t>(i)];
        if (s.kind != 0) continue;
        s = item;
        stored = true;
    }
    saveStorage();
    return stored;
}

bool storeItem(const MergeBoardItem& item) {
    const auto& g = item.generatorState();
    // The values are matched by position, so their order must stay that of the fields in
    // StoredMergeItem.
    return storeItemValues({item.kind(), item.level(), g.charges, g.readyTime, g.fed ? 1 : 0, g.feedCounts[0],
                            g.feedCounts[1]});
}

void clearStorageSlot(int index) {
    loadStorage();
    if (owned(index)) slots()[static_cast<std::size_t>(index)] = {};
    saveStorage();
}

bool removeStoredItem(int kind, int level) {
    loadStorage();
    const int count = storageSlotCount();
    bool removed = false;
    for (int i = 0; i < count && !removed; ++i) {
        auto& s = slots()[static_cast<std::size_t>(i)];
        // Kind 0 marks an empty slot, so a request for kind 0 never matches and returns false.
        if (s.kind != kind || s.level != level || kind == 0) continue;
        s = {};
        removed = true;
    }
    saveStorage();
    return removed;
}

void changeStorageSlotCount(int delta) {
    const int count = std::clamp(storageSlotCount() + delta, kStorageMinSlots, kStorageMaxSlots);
    engine::Settings::instance().setInt("merge_storage_count", count);
    // Posted after the count is written, because the storage popup reads it again in response.
    engine::Notifications::instance().post("merge_storage_count_changed");
}

std::int64_t storageSlotPrice(int index) {
    if (index < 0) return 0;
    if (index <= 17) return kCosts[index];
    // From index 18 on, prices run in groups of seven, built from the last seven table entries
    // times 10 and the group number. Index 18 costs 100000 * 10 * 1 = 1000000, index 24 costs
    // 5000000, and index 25 starts the second group at 2000000.
    const int k = (index - 18) / 7;
    const int j = (index - 18) % 7;
    return kCosts[11 + j] * 10 * (k + 1);
}

bool storageSlotForSale(int index) { return index >= storageSlotCount() && index < kStorageMaxSlots; }

StorageBuyResult buyStorageSlotAt(int index) {
    if (!storageSlotForSale(index)) return StorageBuyResult::NotForSale;
    const std::int64_t price = storageSlotPrice(index);
    if (getCoins() < price) return StorageBuyResult::CoinsShort;
    // The cast holds: the dearest slot on sale, index 94, costs 55000000.
    addCoins(static_cast<int>(-price));
    changeStorageSlotCount(1);
    // Lengthens the list so that the new slot has an entry to index.
    loadStorage();
    return StorageBuyResult::Bought;
}

void markStoredBuildTargets() {
    loadStorage();
    auto& links = mergeBoardLinks();
    if (!links.markBuildItemPresent) return;
    for (const auto& s : slots()) links.markBuildItemPresent({s.kind, s.level});
}

void appendStoredItemCounts(std::vector<MergeItemCountData>& counts) {
    if (slots().empty()) loadStorage();
    // Equal items are not merged: two of the same give two entries of 1, and an empty slot adds
    // one of kind 0.
    for (const auto& s : slots()) counts.push_back({s.kind, s.level, 1});
}

void resetStorage() {
    // The owned count stays, so bought slots survive. Birth values left under their key now belong
    // to empty slots, and storing an item there replaces every field.
    engine::Settings::instance().setString("merge_storage", "");
    slots().clear();
}

}  // namespace game
