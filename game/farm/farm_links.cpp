// What the farm hands the item grants.
#include "game/farm/farm_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

const bool kFarmLinks = (registerItemOwner(kItemFarmExp, {"farm exp", addFarmExp}),
                         registerItemOwner(kItemFarmCash, {"farm cash", addFarmCash, addFarmCash}), true);

}  // namespace
}  // namespace game
