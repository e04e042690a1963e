// The merge collection: which items were made, which of their chests were paid, and the payouts.
#pragma once

#include "game/merge/items/merge_items.h"

namespace game {

constexpr int kCollectionLevels = 17;
constexpr int kCollectionFlags = kMergeChainCount * kCollectionLevels;  // 272

struct CollectionPayout {
    int item = 11;
    int count = 0;
};

bool isItemUnlocked(int chain, int level);
bool isChestClaimed(int chain, int level);
// Saves and posts "merge_chest_count_change" only when the flag changes; nothing past the 272 flags.
void setItemUnlocked(int chain, int level, bool on);
void setChestClaimed(int chain, int level, bool on);
void resetCollection();
// A chest sits on level 2 and on levels 4 to 16 of a chain.
bool levelHasChest(int level);
CollectionPayout collectionPayout(int level);
// Unlocked, unpaid chests over chains 1 to 15, on the chest levels up to each chain's top level.
int unclaimedChestCount();
// Pays an unlocked, unpaid chest in one stored step (the claim flag with the grant); false otherwise.
bool claimCollectionChest(int chain, int level);

// The same flags under the board's and the orders' names.
inline bool mergeCollectionFound(int chain, int level) { return isItemUnlocked(chain, level); }
inline void markMergeCollectionFound(int chain, int level) { setItemUnlocked(chain, level, true); }
inline bool isMergeItemUnlocked(int chain, int level) { return isItemUnlocked(chain, level); }

}  // namespace game
