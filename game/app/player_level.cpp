// The player's level "card_level".
#include "game/app/player_level.h"

#include <algorithm>

#include "engine/platform/settings.h"

namespace game {
namespace {
// Reads and writes one settings entry, clamping on both sides, so a stored 0 reads as 1 and a
// level of 5000 is saved as 4600.
constexpr const char* kPlayerLevelKey = "card_level";
}  // namespace

int playerLevel() {
    return std::clamp(engine::Settings::instance().getInt(kPlayerLevelKey, 1), 1, kMaxPlayerLevel);
}

void setPlayerLevel(int level) {
    engine::Settings::instance().setInt(kPlayerLevelKey, std::clamp(level, 1, kMaxPlayerLevel));
}

}  // namespace game
