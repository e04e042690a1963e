// Treasure wheel: time left through its cached end and new round (activity 7).
#pragma once

namespace game {

int getTreasureWheelTimeLeft();
void resetTreasureWheel();

}  // namespace game
