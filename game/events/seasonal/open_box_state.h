// Open box: tickets, keys, time left and new round over "open_box_config" (activity 24).
#pragma once

namespace game {

// Slot 0, never below 0.
void openBoxAddTickets(int n);
// Slot 2; the result is 0 when n is 0 or the sum is negative.
void openBoxAddKeys(int n);
int openBoxTickets();
int openBoxKeys();
int openBoxTimeLeft();
void openBoxResetRound();

// Guide progress (slot 5; a new round keeps it).
int openBoxGuideStep();
void openBoxSetGuideStep(int step);

}  // namespace game
