// Jackpot drop: free drops and time left (activity 5; it has no reset).
#pragma once

namespace game {

// "dropFreeCount" += n, with no floor.
void addJackpotFreeDrops(int n);
int jackpotFreeDrops();
int jackpotSecondsLeft();

}  // namespace game
