// Panda maze: tickets, lives, build count, candies, time left and new round over "panda_maze_config" (activity 20).
#include "game/sidegames/maze/panda_maze_state.h"

#include "game/progress/rotation/event_rotation.h"
#include "game/progress/packed_record.h"

namespace game {

namespace {
PackedRecord& record() {
    static PackedRecord r("panda_maze_config", 98);
    return r;
}
}  // namespace

void pandaMazeAddTickets(int n) { record().addFloored(kMazeTickets, n); }
void pandaMazeAddLives(int n) { record().addFloored(kMazeLives, n); }
void pandaMazeAddBuildCount(int n) { record().addFloored(kMazeBuildCount, n); }
void pandaMazeAddCandies(int n) { record().addFloored(kMazeCandies, n); }
int pandaMazeValue(int slot) { return record().get(slot); }

int pandaMazeTimeLeft() { return activityTimeLeft(20, 777600); }

void pandaMazeResetRound() {
    auto& v = record().freshKeeping(98, {kMazeGuide});
    v[kMazeTickets] = 30;
    v[2] = 1;   // layout
    v[5] = 11;  // resting pose: down
    for (int slot = 8; slot <= 13; ++slot) v[slot] = -1;  // empty bag slots
    v[kMazeLives] = 10;
    record().save();
}

int pandaMazeGuideStep() { return record().get(21); }
void pandaMazeSetGuideStep(int step) { record().set(21, step); }

}  // namespace game
