// The merge storage: numbered slots off the board, their stored records, prices and the owned count.
#pragma once

#include <cstdint>
#include <vector>

#include "game/merge/items/merge_items.h"

namespace game {

class MergeBoardItem;

constexpr int kStorageMinSlots = 3;
constexpr int kStorageMaxSlots = 100;

// One slot: the item and the generator values it keeps.
struct StoredMergeItem {
    int kind = 0;  // 0: empty
    int level = 0;
    int birthCount = 0;
    std::int64_t birthRefreshEndTime = 0;
    int isPutIn = 0;
    int putInCount0 = 0;
    int putInCount1 = 0;
};

void loadStorage();
void saveStorage();
// The lists as they stand (at least the owned count of entries after a load).
const std::vector<StoredMergeItem>& storageSlots();
StoredMergeItem storedItemAt(int index);
// "merge_storage_count", kept to 3..100.
int storageSlotCount();
bool hasFreeStorageSlot();
bool storeItem(const MergeBoardItem& item);
bool storeItemValues(const StoredMergeItem& item);
void clearStorageSlot(int index);
// Clears the lowest owned slot holding it; false when none.
bool removeStoredItem(int kind, int level);
void changeStorageSlotCount(int delta);
// 0 for a negative index.
std::int64_t storageSlotPrice(int index);
// Whether slot index is offered for sale at the owned count (none once 100 are owned).
bool storageSlotForSale(int index);
// Every entry, empty ones included, to the build icons' presence marks.
void markStoredBuildTargets();
void appendStoredItemCounts(std::vector<MergeItemCountData>& counts);
void resetStorage();

enum class StorageBuyResult { Bought, NotForSale, CoinsShort };
// The slot's price from the coins, the owned count raised by one; nothing spent otherwise.
StorageBuyResult buyStorageSlotAt(int index);

}  // namespace game
