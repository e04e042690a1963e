// Shell tower (activity 3): tickets, climbs, shells and the ghost, treats, collect and give-up.
#pragma once
#include <array>
#include <string>

namespace game {

constexpr int kShellKinds = 13;
constexpr int kShellGhost = 13;
constexpr int kShellTop = 29;
constexpr int kShellWindow = 259200;

int shellTowerTimeLeft();
bool canShowShellTower();
void markShellTowerShown();
void resetShellTower();
int shellTicketCount();
void addShellTickets(int n);
int shellFloor();
int ghostFloor();

// The climb's found counts per reward kind (kept in memory, stored in "shell_rewards").
std::array<int, kShellKinds>& shellRewardCounts();
void loadShellRewards();
void saveShellRewards();
std::array<int, kShellKinds> parseShellRewards(const std::string& text);

int shellStartPrice(int tickets);
int shellTreatPrice(int treatIndex);
int shellUnit(int kind);

// Starts a climb; false (nothing changed, coin store asked) when coins are short.
bool startShellClimb();

struct ShellDraw {
    std::array<int, 4> contents{};
    int ghostShell = 0;
};
// The threshold of floors between ghosts, from a draw r (rand() % 3 is taken) and the floor.
int shellGhostThreshold(int r, int floor);
// Where the ghost hides on this floor for a tapped shell, from the clock and the draws.
int shellGhostPlace(int tapped, int floor, int ghostFloor, int clockGhost, int threshold);
// Opens the tapped shell: draws the floor, and a found reward counts and lifts the floor in one
// stored step. Returns the draw; contents[tapped] tells what was found (13: the ghost).
ShellDraw openShell(int tapped);
// False (coin store asked) when coins are short.
bool buyShellTreat();
// Grants everything found (with the top bonus) and ends the climb. Returns the coins granted.
int collectShellRewards();
void giveUpShellClimb();

}  // namespace game
