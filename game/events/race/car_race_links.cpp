// What the car race hands the rotation and the level-win screen.
#include "game/events/race/car_race_state.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

void creditCarRaceLevelWin() {
    if (carRaceSecondsLeft() > 0) addCarRaceWin();
}

const bool kCarRaceLinks = (registerActivity({kActivityCarRace, "car race", carRaceSecondsLeft, resetCarRace}),
                            WinStreakPanel::registerWinCredit(41, "car race", creditCarRaceLevelWin), true);

}  // namespace
}  // namespace game
