// Car race: time left through its cached end and new round over "car_real_config" (activity 15).
#pragma once

namespace game {

int carRaceSecondsLeft();
void resetCarRace();

}  // namespace game
