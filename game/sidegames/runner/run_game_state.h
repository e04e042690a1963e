// Run mini-game: time left and new round (activity 1).
#pragma once

namespace game {

int runMiniGameTimeLeft();
void resetRunMiniGame();

}  // namespace game
