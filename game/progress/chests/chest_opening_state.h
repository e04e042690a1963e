// The chest-opening draw: three rewards, the chest's skeleton by kind and the card back by card theme.
#pragma once
#include <array>

namespace game {

struct ChestReward {
    int kind = -1;  // GameItem
    int amount = 0;
};

struct ChestRewards {
    std::array<ChestReward, 3> slots;  // slot 1, 2, 3
    // The coin slots added up (slot 2 is never coins).
    int coinTotal() const;
};

// Draws with the shared generator, in this order: slot 2's booster, the 20-in-100 wild/extra-cards
// swap, slot 1's coins, slot 3's coins. Both chest kinds draw alike.
ChestRewards drawChestRewards();
// Grants every slot that is not coins with grantItem; returns the coins left to fly.
int grantChestItems(const ChestRewards& rewards);

// A full chest opened (kind 0 the level chest, 1 the star chest): the rewards drawn and granted,
// coins too, and kept to show in "chest_open_show", in the caller's commit with the count's restart.
ChestRewards openAndPayChest(int kind);
// The opened chest whose popup has not been shown to its end: false when there is none (or the
// stored record is not one the draw can give).
bool chestRewardsToShow(ChestRewards& rewards, int& kind);
void clearChestRewardsToShow();

struct ChestSkeleton {
    const char* skeleton;
    const char* atlas;
};
// Kind 0 the level chest's blue chest; any other the star chest's purple one.
ChestSkeleton chestSkeletonFor(int kind);
// The card-back picture of a card theme (1..6; any other the default back).
const char* chestCardBack(int cardTheme);

}  // namespace game
