// Wires the home quest into level play's neighbour calls and the home popup queue.
#include "game/app/popup_routing.h"
#include "game/level/level_links.h"
#include "game/progress/quests/quest_state.h"

namespace game {
namespace {

const bool kLinked = [] {
    LevelLinks& links = levelLinks();
    links.assignQuest = assignQuest;
    links.getQuestType = getQuestType;
    links.questPointsPending = [] { return questTempCount() > 0; };
    links.discardQuestPoints = [] { discardQuestPoints(); };
    links.keepQuestPoints = [] { keepQuestPointsOfWin(); };
    // The home queue opens nothing while a finished quest's reward waits to be shown.
    registerPopupQueueGate("quest reward", isQuestRewardPending);
    return true;
}();

}  // namespace
}  // namespace game
