// What the jigsaw hands the rotation and the guide.
#include "game/events/wheel/jigsaw_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

const bool kJigsawLinks =
    (registerActivity({kActivityJigsaw, "jigsaw", jigsawSecondsLeft, resetJigsaw}),
     registerGuideFamily(GuideFamily::Jigsaw, {"jigsaw", jigsawGuideStep, setJigsawGuideStep, jigsawSecondsLeft}),
     true);

}  // namespace
}  // namespace game
