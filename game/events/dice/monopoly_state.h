// Monopoly board: its dice, time left and new round (activity 4).
#pragma once

namespace game {

int monopolyDiceCount();
// "monopoly_dice_count" (default 3) += n, never below 0.
void addMonopolyDice(int n);
int monopolyTimeLeft();
void resetMonopoly();

}  // namespace game
