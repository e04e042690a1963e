// Super roulette: time left and new round over "super_roulette_config" (activity 16).
#pragma once

namespace game {

int superRouletteTimeLeft();
void resetSuperRoulette();

// Guide progress (slot 5; a new round keeps it).
int superRouletteGuideIndex();
void setSuperRouletteGuideIndex(int step);

}  // namespace game
