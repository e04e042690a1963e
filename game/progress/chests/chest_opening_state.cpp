// The chest-opening draw and its tables.
#include "game/progress/chests/chest_opening_state.h"

#include "game/app/random_helpers.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {
constexpr ChestSkeleton kBlueChest{"wit_plwomen/wit_solve/chest_blue.skel", "wit_plwomen/wit_solve/chest_blue.atlas"};
constexpr ChestSkeleton kPurpleChest{"wit_plwomen/wit_found/chest_purple.skel",
                                     "wit_plwomen/wit_found/chest_purple.atlas"};
constexpr std::array<const char*, 6> kCardBacks{
    "note/walnut/punt_data_aware.png", "note/every/hers_browser.png", "images/cards3/poker_back7.png",
    "images/cards4/poker_back7.png",   "images/cards5/poker_back7.png", "images/cards6/poker_back7.png",
};
constexpr const char* kDefaultCardBack = "although/nice_guid.png";

int drawChestCoins() { return 1000 + 50 * (randomInt() % 10); }
}  // namespace

int ChestRewards::coinTotal() const {
    int total = 0;
    for (const auto& s : slots)
        if (s.kind == kItemCoins) total += s.amount;
    return total;
}

ChestRewards drawChestRewards() {
    ChestRewards r;
    r.slots[1].kind = kItemUndo + randomInt() % 5;
    if (randomInt() % 100 <= 19) r.slots[1].kind = randomInt() % 2;
    r.slots[0] = {kItemCoins, drawChestCoins()};
    r.slots[1].amount = 1;
    r.slots[2] = {kItemCoins, drawChestCoins()};
    return r;
}

int grantChestItems(const ChestRewards& rewards) {
    for (const auto& s : rewards.slots)
        if (s.kind != kItemCoins) grantItem(s.kind, s.amount);
    return rewards.coinTotal();
}

ChestSkeleton chestSkeletonFor(int kind) { return kind == 0 ? kBlueChest : kPurpleChest; }

const char* chestCardBack(int cardTheme) {
    if (cardTheme < 1 || cardTheme > static_cast<int>(kCardBacks.size())) return kDefaultCardBack;
    return kCardBacks[static_cast<std::size_t>(cardTheme - 1)];
}

}  // namespace game
