// What the jackpot drop hands the rotation and the item grants.
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/sidegames/jackpot/jackpot_state.h"

namespace game {
namespace {

constexpr int kJackpotFreeDropsItem = 20;

const bool kJackpotLinks =
    (registerActivity({kActivityJackpot, "jackpot drop", jackpotSecondsLeft, {}}),
     registerItemOwner(kJackpotFreeDropsItem, {"jackpot free drops", addJackpotFreeDrops}), true);

}  // namespace
}  // namespace game
