// Super roulette: time left and new round over "super_roulette_config" (activity 16).
#pragma once

namespace game {

int superRouletteTimeLeft();
void resetSuperRoulette();

}  // namespace game
