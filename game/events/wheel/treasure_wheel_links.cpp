// The treasure wheel's share of the activity rotation.
#include "game/events/wheel/treasure_wheel_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kTreasureWheelLinks =
    (registerActivity({kActivityTreasureWheel, "treasure wheel", getTreasureWheelTimeLeft, resetTreasureWheel}), true);

}  // namespace
}  // namespace game
