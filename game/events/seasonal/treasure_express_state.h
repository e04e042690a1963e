// Treasure express: time left and new round over "treasure_express_config" (activity 9).
#pragma once

namespace game {

int treasureExpressTimeLeft();
void treasureExpressResetRound();

}  // namespace game
