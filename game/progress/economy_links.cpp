// Wires coins, items and lives into level play's neighbour calls and the rotation into the home build.
#include "game/app/app_hooks.h"
#include "game/level/level_links.h"
#include "game/progress/coins.h"
#include "game/progress/event_rotation.h"
#include "game/progress/item_inventory.h"
#include "game/progress/lives_state.h"

namespace game {
namespace {

const bool kLinked = [] {
    LevelLinks& links = levelLinks();
    links.getCoins = getCoins;
    links.addCoins = addCoins;
    links.getItemCount = getItemCount;
    links.addItemCount = addItemCount;
    links.isItemUnlimited = isItemUnlimited;
    // A lost level costs a life also while unlimited lives run.
    links.chargeLifeOnLoss = [] { setLives(livesCount() - 1); };
    links.hasLifeToStart = [] { return livesCount() > 0 || isUnlimitedLives(); };
    registerHomeBuildStep(kHomeBuildRotation, "event rotation", [](HomeScene&) { initEventRotation(); });
    return true;
}();

}  // namespace
}  // namespace game
