// Bingo: tickets, time left and new round over "panda_bingo_config" (activity 23).
#pragma once

namespace game {

// Slot 0 of the bingo record, never below 0.
void addBingoTickets(int n);
int bingoTickets();
int bingoEventTimeLeft();
void resetBingoEvent();

// Guide progress (slot 4; a new round keeps it).
int bingoGuideStep();
void setBingoGuideStep(int step);

}  // namespace game
