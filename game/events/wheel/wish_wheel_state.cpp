// Wish wheel: time left and new round (activity 8).
#include "game/events/wheel/wish_wheel_state.h"

#include "engine/platform/settings.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

int wishWheelTimeLeft() { return activityTimeLeft(8, 86400); }

void resetWishWheel() {
    auto& s = engine::Settings::instance();
    s.setInt("ww_spin_times", 0);
    s.setInt("wwreward", 30);
    s.setInt("wwt", 10);
}

}  // namespace game
