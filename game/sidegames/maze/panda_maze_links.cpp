// What the panda maze hands the rotation, the item grants and the guide.
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/sidegames/maze/panda_maze_state.h"

namespace game {
namespace {

const bool kPandaMazeLinks =
    (registerActivity({kActivityPandaMaze, "panda maze", pandaMazeTimeLeft, pandaMazeResetRound}),
     registerItemOwner(56, {"panda maze tickets", pandaMazeAddTickets, pandaMazeAddTickets, pandaMazeTickets}),
     registerItemOwner(57, {"panda maze lives", pandaMazeAddLives, pandaMazeAddLives, pandaMazeLives}),
     registerItemOwner(kMazePumpkinItem, {"panda maze pumpkins", pandaMazeAddPumpkins, pandaMazeAddPumpkins, pandaMazePumpkins}),
     registerItemOwner(60, {"panda maze candies", pandaMazeAddCandies, pandaMazeAddCandies, pandaMazeCandies}),
     registerGuideFamily(GuideFamily::Maze,
                         {"panda maze", pandaMazeGuideStep, pandaMazeSetGuideStep, pandaMazeTimeLeft}),
     true);

}  // namespace
}  // namespace game
