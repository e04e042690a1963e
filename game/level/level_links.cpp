// The process's table of neighbour calls of level play.
#include "game/level/level_links.h"


namespace game {

namespace {
LevelLinks gLinks;
}

LevelLinks& levelLinks() { return gLinks; }

}  // namespace game
