// What the egg smash hands the rotation, the item grants and the guide.
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"

namespace game {
namespace {

const bool kEggSmashLinks =
    (registerActivity({kActivityEggSmash, "egg smash", eggSmashTimeLeft, resetEggSmash}),
     registerItemOwner(kEggTicketsItem, {"egg smash tickets", addEggTickets, addEggTickets, eggTickets}),
     registerGuideFamily(GuideFamily::EggSmash,
                         {"egg smash", eggSmashGuideStep, setEggSmashGuideStep, eggSmashTimeLeft}),
     true);

}  // namespace
}  // namespace game
