// Shell tower: time left through its cached end and new round (activity 3).
#pragma once

namespace game {

int shellTowerTimeLeft();
void resetShellTower();

}  // namespace game
