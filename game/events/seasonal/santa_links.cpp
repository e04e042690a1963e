// What the santa event hands the rotation, the item grants and the guide.
#include "game/events/seasonal/santa_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

constexpr int kSantaTicketsItem = 61;

const bool kSantaLinks =
    (registerActivity({kActivitySanta, "santa", santaTimeLeft, santaResetRound}),
     registerItemOwner(kSantaTicketsItem, {"santa tickets", santaAddTickets, santaAddTickets}),
     registerGuideFamily(GuideFamily::Santa, {"santa", santaGuideStep, santaSetGuideStep, santaTimeLeft}), true);

}  // namespace
}  // namespace game
