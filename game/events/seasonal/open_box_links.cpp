// What the open box hands the rotation, the item grants and the guide.
#include "game/events/seasonal/open_box_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {

constexpr int kOpenBoxTicketsItem = 64;

const bool kOpenBoxLinks =
    (registerActivity({kActivityOpenBox, "open box", openBoxTimeLeft, openBoxResetRound}),
     registerItemOwner(kOpenBoxTicketsItem, {"open box tickets", openBoxAddTickets, openBoxAddTickets}),
     // The keys come by the narrow grant only; the full grant ignores them.
     registerItemOwner(kItemOpenBoxKeys, {"open box keys", {}, openBoxAddKeys}),
     registerGuideFamily(GuideFamily::OpenBox, {"open box", openBoxGuideStep, openBoxSetGuideStep, openBoxTimeLeft}),
     true);

}  // namespace
}  // namespace game
