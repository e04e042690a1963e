// Treasure wheel: time left through its cached end and new round (activity 7).
#include "game/events/wheel/treasure_wheel_state.h"

#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
constexpr int kWindow = 86400;
}

int getTreasureWheelTimeLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(7), kWindow); }

void resetTreasureWheel() {
    setActivityEndTime(7, gameClockSeconds() + kWindow);
    auto& s = engine::Settings::instance();
    s.setInt("treasure_wheel_bought", 0);
    s.setString("treasure_wheel_elite", "");
    s.setInt("treasure_wheel_bought_times", 0);
}

}  // namespace game
