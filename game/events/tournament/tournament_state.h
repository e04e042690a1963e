// Star tournament (activity 0): stored round, simulated opponents, ranking, rewards, start and end.
#pragma once
#include <string>
#include <vector>

namespace game {

constexpr int kTournamentWindow = 172800;
constexpr int kTournamentOpponents = 30;
constexpr int kTournamentNoPlace = 30;
constexpr int kTournamentMinLevel = 31;

int tournamentTimeLeft();
bool canShowTournament();
// The tournament's own start test of the rotation; true when a new round is due (the finished
// round is settled first).
bool resetTournamentRound();
void resetTournament();
void addTournamentStars(int n);
// A won level's credit: the stars the level earned (level play's star count).
void creditTournamentLevelWin();

// Opponent names (the car race reads them too).
std::vector<std::string>& tournamentNames();
void loadTournamentNames();
std::string randomOpponentName();

void loadOpponentStars();
void newOpponentEndStars();
// The opponents' current stars, highest first (loaded when short).
const std::vector<int>& opponentStars();
// One opponent's end stars from a draw r (0..19) and its base count.
int opponentEndStarsFromDraw(int r, int base);

int tournamentPlayerRank();
std::string tournamentRowName(int i);
int tournamentRowStars(int i);
int tournamentRewardCoins(int i);
int tournamentIndex();
int tournamentPlayerStars();
// Settles the finished round: clears the player's stars and mails the place reward (top ten).
void mailTournamentReward();

}  // namespace game
