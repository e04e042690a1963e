// What the star tournament hands the rotation (its own start test) and the level-win screen.
#include "game/events/tournament/tournament_state.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kTournamentLinks = (
    registerActivity({kActivityTournament, "star tournament", tournamentTimeLeft, resetTournament, resetTournamentRound}),
    WinStreakPanel::registerWinCredit(40, "star tournament", creditTournamentLevelWin), true);

}  // namespace
}  // namespace game
