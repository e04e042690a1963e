// Reward rows and store keys of the home quest.
#include <array>

#include "game/progress/quests/quest_state.h"
#include "game/progress/quests/quest_tables.h"

namespace game {

namespace {
// GameItem kinds: 7, 8, 9 and 15 are minutes of unlimited use, 11 coins.
constexpr std::array<QuestReward, kQuestRewardRows> kRows{{
    {9, 10}, {7, 15}, {2, 2}, {11, 2000}, {15, 15}, {5, 2}, {8, 10},
    {11, 4000}, {15, 15}, {5, 2}, {1, 1}, {11, 6000}, {11, 4000}, {0, 1},
}};
}  // namespace

const QuestReward& questRewardRow(int row) {
    if (row < 0 || row >= kQuestRewardRows) row = 0;
    return kRows[static_cast<std::size_t>(row)];
}

}  // namespace game
