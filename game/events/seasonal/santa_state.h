// Christmas Santa: tickets, time left and new round over "jolly_santa_config" (activity 21).
#pragma once

namespace game {

// Slot 0, never below 0.
void santaAddTickets(int n);
int santaTickets();
int santaTimeLeft();
void santaResetRound();

// Guide progress (slot 2; a new round keeps it).
int santaGuideStep();
void santaSetGuideStep(int step);

}  // namespace game
