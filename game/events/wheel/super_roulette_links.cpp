// What the super roulette hands the rotation and the guide.
#include "game/events/wheel/super_roulette_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

const bool kSuperRouletteLinks =
    (registerActivity({kActivitySuperRoulette, "super roulette", superRouletteTimeLeft, resetSuperRoulette}),
     registerGuideFamily(GuideFamily::Roulette,
                         {"super roulette", superRouletteGuideIndex, setSuperRouletteGuideIndex}),
     true);

}  // namespace
}  // namespace game
