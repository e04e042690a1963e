// Wires the monthly quest into level play and the mail count into the settings popup.
#include "game/app/shared_popups.h"
#include "game/level/level_links.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/quests/monthly_quest_state.h"

namespace game {
namespace {

const bool kLinked = [] {
    levelLinks().monthlyQuestAddFinishedLevel = monthlyQuestAddFinishedLevel;
    setUnreadMailCounter(unreadMailCount);
    return true;
}();

}  // namespace
}  // namespace game
