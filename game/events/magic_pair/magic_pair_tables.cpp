// Magic pair tables: per-level costs, moves and bar marks, chest rewards and ticket packs.
#include <algorithm>
#include <array>
#include <climits>

#include "engine/platform/random.h"
#include "game/events/magic_pair/magic_pair_state.h"

namespace game {
namespace {

// Answers questions about a level from fixed tables: its cost, its moves, the places of its marker
// and chest on the bar, the chest's goods and the ticket packs. Levels count from 1 and rows from
// 0, so each lookup first brings the level or pack into range.
struct LevelRow {
    int cost, moves;
    float marker;
};
constexpr std::array<LevelRow, kMagicPairLevels> kLevels{{
    {30, 5, 5}, {32, 7, 13}, {34, 8, 30}, {36, 8, 38}, {36, 10, 55}, {38, 10, 64}, {38, 12, 80}, {38, 12, 89}}};
constexpr std::array<float, 4> kChestMarks{22, 48, 73, 100};

const std::array<MagicPairPack, kMagicPairPacks> kPacks{{{75, 20000, {1, 3}}, {150, 30000, {0, 4}}, {240, 40000, {0, 6}}}};

// Masking with INT_MAX clears the sign bit, so a remainder of the result is never negative.
int draw() { return engine::Random::next() & INT_MAX; }

}  // namespace

int magicPairLevelCost(int level) {
    if (level > kMagicPairLevels) return 38;
    return kLevels[static_cast<std::size_t>(std::clamp(level, 1, kMagicPairLevels) - 1)].cost;
}

int magicPairLevelMoves(int level) {
    if (level < 1 || level > kMagicPairLevels) return 5;
    return kLevels[static_cast<std::size_t>(level - 1)].moves;
}

float magicPairMarkerPercent(int level) {
    return kLevels[static_cast<std::size_t>(std::clamp(level, 1, kMagicPairLevels) - 1)].marker;
}

float magicPairChestPercent(int level) {
    // Two levels share a mark: 4 and 5 both halve to 2 and give 48, while level 1 halves to 0 and
    // is raised to the first mark, 22.
    return kChestMarks[static_cast<std::size_t>(std::clamp(level / 2, 1, 4) - 1)];
}

const MagicPairPack& magicPairPack(int p) { return kPacks[static_cast<std::size_t>(std::clamp(p, 0, kMagicPairPacks - 1))]; }

// Levels 2 and 8 draw an item on each call, so a caller that shows and then pays must keep one
// result. At level 8 the draw gives items 2 to 5, so item 4 can be listed twice.
std::vector<MagicPairGoods> magicPairChestRewards(int level) {
    switch (level) {
    case 2: return {{kMagicPairCoinsItem, 3000}, {draw() % 2, 1}};
    case 4: return {{kMagicPairCoinsItem, 5000}, {5, 2}};
    case 6: return {{kMagicPairCoinsItem, 7500}, {1, 1}};
    case 8: return {{kMagicPairCoinsItem, 10000}, {4, 1}, {2 + draw() % 4, 1}};
    default: return {};
    }
}

}  // namespace game
