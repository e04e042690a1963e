// The player's level "card_level": what the app frame, level play and every feature read of it.
#pragma once

namespace game {

constexpr int kMaxPlayerLevel = 4600;

int playerLevel();  ///< "card_level", default 1, kept within 1..4600
void setPlayerLevel(int level);

}  // namespace game
