// What the monopoly board hands the rotation and the item grants.
#include "game/events/dice/monopoly_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

const bool kMonopolyLinks =
    (registerActivity({kActivityMonopoly, "monopoly", monopolyTimeLeft, resetMonopoly}),
     registerItemOwner(kItemMonopolyDice, {"monopoly dice", addMonopolyDice, addMonopolyDice, monopolyDiceCount}),
     true);

}  // namespace
}  // namespace game
