// Magic pair: time left and new round over "maigic_pair_config" (activity 2; stored spelling kept).
#pragma once

namespace game {

int magicPairSecondsLeft();
void resetMagicPairRound();

}  // namespace game
