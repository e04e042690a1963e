// The player's reward items: counts, unlimited timers, unlock levels, prices and the grant by kind.
#pragma once
#include <cstdint>
#include <string>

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
