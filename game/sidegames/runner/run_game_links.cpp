// The run mini game's share of the activity rotation.
#include "game/progress/rotation/event_rotation.h"
#include "game/sidegames/runner/run_game_state.h"

namespace game {
namespace {

const bool kRunGameLinks =
    (registerActivity({kActivityRunMiniGame, "run mini game", runMiniGameTimeLeft, resetRunMiniGame}), true);

}  // namespace
}  // namespace game
