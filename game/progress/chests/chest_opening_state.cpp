// The chest-opening draw and its tables.
#include "game/progress/chests/chest_opening_state.h"

#include <string>

#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"

namespace game {

namespace {
// Draws a chest's three rewards, grants them and keeps a text record until the popup has shown
// them. openAndPayChest does all of it in one call, and chestRewardsToShow later reads the record
// back, accepting just what the draw could have produced. The draw, the written record and the
// checks on reading therefore have to change together.
constexpr ChestSkeleton kBlueChest{"wit_plwomen/wit_solve/chest_blue.skel", "wit_plwomen/wit_solve/chest_blue.atlas"};
constexpr ChestSkeleton kPurpleChest{"wit_plwomen/wit_found/chest_purple.skel",
                                     "wit_plwomen/wit_found/chest_purple.atlas"};
constexpr std::array<const char*, 6> kCardBacks{
    "note/walnut/punt_data_aware.png", "note/every/hers_browser.png", "images/cards3/poker_back7.png",
    "images/cards4/poker_back7.png",   "images/cards5/poker_back7.png", "images/cards6/poker_back7.png",
};
constexpr const char* kDefaultCardBack = "although/nice_guid.png";

constexpr const char* kToShowKey = "chest_open_show";

// Ten equally spaced amounts from 1000 to 1450: a remainder of 7 gives 1350.
int drawChestCoins() { return 1000 + 50 * (randomInt() % 10); }
// Mirrors the range and step of drawChestCoins; an amount added there but not here would make its
// record unreadable.
bool drawableCoins(const ChestReward& r) {
    return r.kind == kItemCoins && r.amount >= 1000 && r.amount <= 1450 && r.amount % 50 == 0;
}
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
    // Remainders 0 to 19 pass, 20 of 100, and replace the booster with kind 0 or 1. randomInt is
    // called once more in that case, which shifts the later draws.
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

ChestRewards openAndPayChest(int kind) {
    const ChestRewards rewards = drawChestRewards();
    // The argument is evaluated first, so the items are granted before the coins, which go in as
    // one sum.
    grantItem(kItemCoins, grantChestItems(rewards));
    // The record is seven numbers: the chest kind, then kind and amount for each slot. Kinds other
    // than 0 are written as 1, the highest the reader accepts.
    std::string record = std::to_string(kind == 0 ? 0 : 1);
    for (const auto& s : rewards.slots) record += " " + std::to_string(s.kind) + " " + std::to_string(s.amount);
    storeString(kToShowKey, record);
    return rewards;
}

bool chestRewardsToShow(ChestRewards& rewards, int& kind) {
    const auto words = splitString(getStoredString(kToShowKey), " ", true);
    if (words.size() != 7) return false;
    int v[7];
    for (std::size_t i = 0; i < 7; ++i) {
        const std::string& w = words[i];
        // Five digits at most keep std::stoi below 100000, so it can't overflow, and the digit
        // check also refuses a minus sign.
        if (w.empty() || w.size() > 5 || w.find_first_not_of("0123456789") != std::string::npos) return false;
        v[i] = std::stoi(w);
    }
    ChestRewards r;
    for (std::size_t k = 0; k < 3; ++k) r.slots[k] = {v[1 + 2 * k], v[2 + 2 * k]};
    const bool booster = r.slots[1].kind >= kItemWildCard && r.slots[1].kind <= kItemBooster6 && r.slots[1].amount == 1;
    if (v[0] > 1 || !booster || !drawableCoins(r.slots[0]) || !drawableCoins(r.slots[2])) return false;
    // The outputs are written after the last check, so a false return leaves the caller's values
    // untouched.
    rewards = r;
    kind = v[0];
    return true;
}

void clearChestRewardsToShow() { storeString(kToShowKey, ""); }

ChestSkeleton chestSkeletonFor(int kind) { return kind == 0 ? kBlueChest : kPurpleChest; }

const char* chestCardBack(int cardTheme) {
    // Themes count from 1 and the array from 0: theme 1 takes entry 0 and theme 6 entry 5, while 0
    // or 7 gets the default.
    if (cardTheme < 1 || cardTheme > static_cast<int>(kCardBacks.size())) return kDefaultCardBack;
    return kCardBacks[static_cast<std::size_t>(cardTheme - 1)];
}

}  // namespace game
