// What the snowman rider hands the rotation and the guide.
#include "game/events/rider/snowman_rider_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

const bool kSnowmanRiderLinks =
    (registerActivity({kActivitySnowmanRider, "snowman rider", snowmanRiderSecondsLeft, resetSnowmanRider}),
     registerGuideFamily(GuideFamily::Rider,
                         {"snowman rider", snowmanRiderGuideStep, setSnowmanRiderGuideStep, snowmanRiderSecondsLeft}),
     true);

}  // namespace
}  // namespace game
