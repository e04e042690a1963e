// Panda maze: tickets, lives, build count, candies, time left and new round over "panda_maze_config" (activity 20).
#pragma once

namespace game {

enum PandaMazeSlot { kMazeTickets = 0, kMazeGuide = 21, kMazeLives = 22, kMazeBuildCount = 23, kMazeCandies = 26 };

// Each adds n to its slot, never below 0, and saves.
void pandaMazeAddTickets(int n);
void pandaMazeAddLives(int n);
void pandaMazeAddBuildCount(int n);
void pandaMazeAddCandies(int n);
int pandaMazeValue(int slot);
int pandaMazeTimeLeft();
void pandaMazeResetRound();

// Guide progress (slot 21; a new round keeps it).
int pandaMazeGuideStep();
void pandaMazeSetGuideStep(int step);

}  // namespace game
