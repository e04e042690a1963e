// The wish wheel's share of the activity rotation.
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kWishWheelLinks =
    (registerActivity({kActivityWishWheel, "wish wheel", wishWheelTimeLeft, resetWishWheel}), true);

}  // namespace
}  // namespace game
