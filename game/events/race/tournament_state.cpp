// Star tournament: time left, its own start test and new round (activity 0).
#include "game/events/race/tournament_state.h"

#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/level/level_flow.h"
#include "game/progress/event_rotation.h"

namespace game {

// Runs the star tournament's round on activity 0: one function reads the time left, one tests
// whether a round is due and changes nothing, and one starts the round by clearing the stored
// stars and writing a new end time.
int tournamentTimeLeft() { return activityTimeLeft(0, kTournamentWindow); }

bool resetTournamentRound() {
    if (playerLevel() < 31) return false;
    const long long now = gameClockSeconds();
    const long long end = getActivityEndTime(0);
    // An end more than a window ahead also counts as due, as after the clock was set back.
    return end == 0 || now - end >= kTournamentWindow || end - now > kTournamentWindow;
}

void resetTournament() {
    auto& s = engine::Settings::instance();
    s.setInt("tournament_showed", 0);
    s.setInt("tournament_idx", s.getInt("tournament_idx", 0) + 1);
    s.setInt("tournament_user_star", 0);
    const engine::LocalDateTime t = engine::LocalClock::now();
    setActivityEndTime(0, gameClockSeconds() + t.hour * 3600 + t.minute * 60 + t.second);
}

}  // namespace game
