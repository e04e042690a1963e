// Run mini-game: time left and new round (activity 1).
#pragma once

namespace game {

int runMiniGameTimeLeft();
void resetRunMiniGame();
int runMiniGameLevel();         // the current stage, kept to 1..8
int runMiniGameRestartTimes();  // never below 0

}  // namespace game
