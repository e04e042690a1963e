// The process's table of neighbour calls of level play.
#include "game/level/level_links.h"

namespace game {

// Function-local so that owners may fill their slots from static initialisers of other files.
LevelLinks& levelLinks() {
    static LevelLinks links;
    return links;
}

}  // namespace game
