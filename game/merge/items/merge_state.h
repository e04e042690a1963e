// Merge record "merge_config", rubies, the ruby market, chest counts and the queue of items for the board.
#pragma once

#include <functional>
#include <vector>

#include "game/merge/board/merge_chests.h"
#include "game/merge/items/merge_items.h"

namespace game {

enum EMergeConfig : int {
    kMergeMarketRefreshSlot = 0,
    kMergeMarketFirstSlot = 1,
    kMergeRubySlot = 50,
    kMergeDailyChestCountSlot = 60,
    kMergeDailyChestDaySlot = 61,
    kMergeDailyChestWaitSlot = 62,
    kMergeBuildV2IndexSlot = 63,
    kMergeInfoBarCountSlot = 58,
    kMergePlaneSlot = 65,
    kMergeBossDropSlot = 119,
    kMergeGuideDoneSlot = 123,
    kMergeResetCountSlot = 124,
};
constexpr int kMergeConfigLength = 125;
constexpr int kRubyMarketOffers = 8;

struct RubyMarketOffer {
    int kind = 0;
    int level = 0;
    int stock = 0;         // units left; 0 sold out
    int pricePercent = 0;  // 1..100 of the base price; below 1 full price
    int currency = 0;      // 0 free, 1 coins, 2 rubies
    int basePrice = 0;
};
int rubyOfferPrice(const RubyMarketOffer& offer);

void loadMergeConfig();
void saveMergeConfig();
int getMergeConfig(int slot);
// Same value: nothing. Else stores, saves, and for slots 60 (clearing the chests' refresh-done flag)
// and 58 posts their notifications.
void setMergeConfig(int slot, int value);
// No bound; saves; then slots 119 and 65 post their notifications.
void addToMergeConfig(int slot, int delta);
int mergeRubyCount();
// Slot 50, never below 0; posts "ruby_count_change"; saves.
void addMergeRubies(int n);
// A new merge event: all zeros but the reset count, which grows by one.
void resetMergeConfig();
// Always 0 in play; theme 1 only through the override (tests, the runner), never stored.
int mergeSeason();
void setMergeSeasonOverride(int season);

// Seconds left of the merge event, supplied by the merge event screen (0 until one is set).
void setMergeEventSecondsLeftSource(std::function<int()> source);
bool isMergeGuidePending();

// A kind 0..29 and a level 0..16: what a stored item may hold.
bool isStoredMergeItem(int kind, int level);
// Appends one item to "merge_add_items" (kind and level of each item joined by "*").
void queueMergeItemToAdd(int kind, int level);
std::vector<MergeItemData> pendingMergeItems();
void clearPendingMergeItems();

std::vector<RubyMarketOffer> rubyMarketOffers();
void markRubyMarketItemBought(int kind, int level);
int rubyMarketSecondsLeft();
void generateRubyMarketOffers();
inline std::vector<RubyMarketOffer> rubyMarketEntries() { return rubyMarketOffers(); }
inline void regenerateRubyMarket() { generateRubyMarketOffers(); }
inline void markRubyMarketBought(int kind, int level) { markRubyMarketItemBought(kind, level); }

}  // namespace game
