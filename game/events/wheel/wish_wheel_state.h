// Wish wheel: time left and new round (activity 8).
#pragma once

namespace game {

int wishWheelTimeLeft();
void resetWishWheel();

}  // namespace game
