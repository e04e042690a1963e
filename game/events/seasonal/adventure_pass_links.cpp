// What the adventure pass hands the rotation, the guide and the quest reward.
#include "game/app/popup_routing.h"
#include "game/events/seasonal/adventure_pass_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

const bool kAdventurePassLinks =
    (registerActivity({kActivityAdventurePass, "adventure pass", adventurePassTimeLeft, resetAdventurePass}),
     registerGuideFamily(GuideFamily::AdventurePass,
                         {"adventure pass", adventurePassGuideStep, setAdventurePassGuideStep, adventurePassTimeLeft}),
     registerFollowUpLayer("adventure pass",
                           [] { return adventurePassLayerPending() ? int{kLayerAdventurePass} : -1; }),
     true);

}  // namespace
}  // namespace game
