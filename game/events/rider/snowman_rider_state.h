// Snowman rider: time left and new round over "snowman_rider_config" (activity 17).
#pragma once

namespace game {

int snowmanRiderSecondsLeft();
void resetSnowmanRider();

// Guide progress (slot 15; a new round keeps it).
int snowmanRiderGuideStep();
void setSnowmanRiderGuideStep(int step);

}  // namespace game
