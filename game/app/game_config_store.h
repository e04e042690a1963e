// The level flow's five general integers under "game_config", and the two theme numbers.
#pragma once
#include <cstdint>

namespace game {

enum EGameConfig {
    kGameConfigWinStreak = 0,
    kGameConfigDealDifficulty = 1,
    kGameConfigLastWinTime = 2,
    kGameConfigAttempts = 3,
    kGameConfigCountedLosses = 4,
};

struct GameConfigStore {
    static int ui_theme;    // 3 at start
    static int card_theme;  // 1 at start
};

int getGameConfig(int slot);
void setGameConfig(int slot, int value);
void changeGameConfig(int slot, int delta);
void resetGameConfig();
void loadGameConfig();
void saveGameConfig();

}  // namespace game
