// Snowman rider: time left and new round over "snowman_rider_config" (activity 17).
#pragma once

namespace game {

int snowmanRiderSecondsLeft();
void resetSnowmanRider();

}  // namespace game
