// Dice dash: its dice, time left and new round (activity 6).
#pragma once

namespace game {

// "dice_count" (default 3) += n, never below 0; posts "add_dice_num".
void diceDashAddDice(int n);
int diceDashDiceCount();
int diceDashTimeLeft();
void diceDashReset();

}  // namespace game
