// Christmas Santa: tickets, time left and new round over "jolly_santa_config" (activity 21).
#pragma once

namespace game {

// Slot 0, never below 0.
void santaAddTickets(int n);
int santaTickets();
int santaTimeLeft();
void santaResetRound();

}  // namespace game
