// The shell tower's share of the activity rotation.
#include "game/events/tower/shell_tower_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kShellTowerLinks =
    (registerActivity({kActivityShellTower, "shell tower", shellTowerTimeLeft, resetShellTower}), true);

}  // namespace
}  // namespace game
