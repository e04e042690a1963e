// Magic pair: time left and new round over "maigic_pair_config" (activity 2; stored spelling kept).
#pragma once

namespace game {

int magicPairSecondsLeft();
void resetMagicPairRound();

// One slot of the magic pair record; slot 5 is its turn-guide counter.
int magicPairConfigValue(int slot);
void setMagicPairConfigValue(int slot, int value);

}  // namespace game
