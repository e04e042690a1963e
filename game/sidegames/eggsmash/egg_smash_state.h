// Egg smash: tickets, time left and new round over "egg_smash_config" (activity 19).
#pragma once

namespace game {

// Slot 0, never below 0.
void eggSmashAddTickets(int n);
int eggSmashTickets();
int eggSmashTimeLeft();
void resetEggSmash();

// Guide progress (slot 36; a new round keeps it).
int eggSmashGuideStep();
void setEggSmashGuideStep(int step);

}  // namespace game
