// Run mini-game: time left and new round (activity 1).
#include "game/sidegames/runner/run_game_state.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
constexpr int kWindow = 172800;
}

int runMiniGameTimeLeft() { return activityTimeLeft(1, kWindow); }

void resetRunMiniGame() {
    auto& s = engine::Settings::instance();
    s.setInt("monkey_level", 1);
    s.setInt("monkey_run_ticket", 30);
    setActivityEndTime(1, gameClockSeconds() + kWindow);
    s.setInt("monkey_restart_times", 0);
    s.setInt("monkey_level_finish", 0);
}

int runMiniGameLevel() { return std::clamp(engine::Settings::instance().getInt("monkey_level", 1), 1, 8); }

int runMiniGameRestartTimes() { return std::max(0, engine::Settings::instance().getInt("monkey_restart_times", 0)); }

}  // namespace game
