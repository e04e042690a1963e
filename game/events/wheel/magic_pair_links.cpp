// What the magic pair hands the rotation and the guide.
#include "game/events/wheel/magic_pair_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"

namespace game {
namespace {

constexpr int kTurnGuideSlot = 5;

const bool kMagicPairLinks =
    (registerActivity({kActivityMagicPair, "magic pair", magicPairSecondsLeft, resetMagicPairRound}),
     registerGuideFamily(GuideFamily::PairTurn, {"magic pair turn", [] { return magicPairConfigValue(kTurnGuideSlot); },
                                                 [](int v) { setMagicPairConfigValue(kTurnGuideSlot, v); }}),
     true);

}  // namespace
}  // namespace game
