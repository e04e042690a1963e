// The car race's share of the activity rotation.
#include "game/events/race/car_race_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

const bool kCarRaceLinks = (registerActivity({kActivityCarRace, "car race", carRaceSecondsLeft, resetCarRace}), true);

}  // namespace
}  // namespace game
