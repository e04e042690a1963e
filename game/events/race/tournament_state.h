// Star tournament: time left, its own start test and new round (activity 0).
#pragma once

namespace game {

constexpr int kTournamentWindow = 172800;

int tournamentTimeLeft();
// The tournament's own start test of the rotation; true when a new round is due.
bool resetTournamentRound();
void resetTournament();

}  // namespace game
