// The star tournament's share of a won level, credited by the level-win screen.
#include "game/events/race/tournament_state.h"
#include "game/level/level_end_popups.h"

namespace game {
namespace {

const bool kRegistered = WinStreakPanel::registerWinCredit(40, "star tournament", creditTournamentLevelWin);

}  // namespace
}  // namespace game
