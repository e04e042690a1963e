// Shell tower: time left through its cached end and new round (activity 3).
#include "game/events/tower/shell_tower_state.h"

#include "engine/platform/settings.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

int shellTowerTimeLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(3), 259200); }

void resetShellTower() {
    auto& s = engine::Settings::instance();
    s.setInt("shell_ticket", 0);
    s.setInt("shell_floor", -1);
    s.setInt("ghost_floor", -1);
    s.setInt("treat_idx", 0);
}

}  // namespace game
