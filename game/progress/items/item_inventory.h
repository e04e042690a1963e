// The player's reward items: counts, unlimited timers, unlock levels, prices and the grant by kind.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// GameItem kinds 0..68; -1 is no item. Only the kinds other code names are spelled out.
enum GameItem : int {
    kItemNone = -1,
    kItemWildCard = 0,
    kItemExtraCards = 1,
    kItemUndo = 2,
    kItemBooster3 = 3,
    kItemBooster6 = 6,
    kItemUnlimitedBooster3 = 7,
    kItemUnlimitedBooster6 = 10,
    kItemCoins = 11,
    kItemLivesRefill = 12,
    kItemUnlimitedLives = 13,
    kItemMonopolyDice = 14,
    kItemUnlimitedLevelCoins = 15,
    kItemDiceDashMoney = 19,
    kItemWinCoinsPercent = 26,
    kItemLivesPercent = 27,
    kItemLevelChestPercent = 28,
    kItemStarChestPercent = 29,
    kItemAllPercent = 30,
    kItemJourneyDice = 32,
    kItemPandaHomeTickets = 52,
    kItemHomeTickets = 62,
    kItemOpenBoxKeys = 65,
    kItemNothing = 66,
    kItemFarmExp = 67,
    kItemFarmCash = 68,
    kItemKindCount = 69,
};

// A feature that keeps an item kind itself: what each grant and the count do with it.
struct ItemOwner {
    std::string name{};
    std::function<void(int n)> add{};    // addItemCount's route; empty: the base's own handling
    std::function<void(int n)> grant{};  // grantItem's route; empty: grantItem ignores the kind
    std::function<int()> count{};        // getItemCount's source; empty: the stored count
    std::function<void(engine::Node* icon)> dressIcon{};  // the feature's change to a new icon of the kind
};
// Features register the kinds they keep (static registration); a second owner of a kind replaces it.
bool registerItemOwner(int kind, ItemOwner owner);
const ItemOwner* itemOwner(int kind);
// "kind name" of every registered owner, by kind.
std::vector<std::string> itemOwnerSlots();

int getItemCount(int kind);
// The full grant: stores, routes to the owning feature, or ignores, by kind.
void addItemCount(int kind, int n);
// The narrower grant of a few rewards; kinds it does not list are ignored.
void grantItem(int kind, int n);

void addUnlimitedItemTime(int kind, std::int64_t seconds);
// Kinds 3..6 read their unlimited twin 7..10.
bool isItemUnlimited(int kind);
std::int64_t unlimitedItemTimeLeft(int kind);

int itemUnlockLevel(int kind);
bool isItemUnlockedAtLevel(int kind);
int boosterCoinPrice(int kind);

// The icon's amount text of a kind; empty where the icon shows none.
std::string itemAmountText(int kind, int amount);

}  // namespace game
