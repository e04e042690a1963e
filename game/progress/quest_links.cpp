// Wires the home quest into level play's neighbour calls.
#include "game/level/level_links.h"
#include "game/progress/quest_state.h"

namespace game {
namespace {

const bool kLinked = [] {
    LevelLinks& links = levelLinks();
    links.assignQuest = assignQuest;
    links.getQuestType = getQuestType;
    links.questPointsPending = [] { return questTempCount() > 0; };
    links.discardQuestPoints = [] { setQuestTempCount(0); };
    return true;
}();

}  // namespace
}  // namespace game
