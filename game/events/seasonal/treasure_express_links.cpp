// What the treasure express hands the rotation and the guide.
#include "game/app/settings_access.h"
#include "game/events/seasonal/treasure_express_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

// During static initialisation this hands the rotation the event's time left and round reset, and
// the guide a step kept in the stored int "te_guide" with default 0. The trailing true gives the
// constant its value.
const bool kTreasureExpressLinks =
    (registerActivity(
         {kActivityTreasureExpress, "treasure express", treasureExpressTimeLeft, treasureExpressResetRound}),
     registerGuideFamily(GuideFamily::TreasureExpress,
                         {"treasure express", [] { return getStoredInt("te_guide", 0); },
                          [](int v) { storeInt("te_guide", v); }, treasureExpressTimeLeft}),
     true);

}  // namespace
}  // namespace game
