// The stored effects of starting, winning and losing a level; no nodes.
#pragma once
#include <array>
#include <cstdint>

#include "game/app/player_level.h"
#include "game/level/card_table.h"

namespace game {

constexpr int kLongAbsenceSeconds = 43200;

// The deal-difficulty step of a level start: reads "game_config" slots 1, 2 and 4, writes the
// percent for this deal into slot 1 and returns it.
int dealDifficultyStep(std::int64_t now);

// Pre-level boosters 3..6, selected in the level start popup.
using BoosterSelection = std::array<bool, 4>;

// Level start: slot 3 += 1, the deal-difficulty step, "level_reach", then the deal with the
// selected boosters. False (and the table untouched) when the level file has no tables.
bool startLevel(CardTable& table, const LevelFile& level, int levelNumber, const BoosterSelection& boosters = {});

struct WinResult {
    int coins = 0;     ///< credited win coins
    int newLevel = 0;  ///< the player level after the win
};
// Win coins: (50 + 5 x (level / 20) + 10 x cards left in the draw pile, at most 50 of them),
// raised by GameItem 26 percent (0..500) and doubled while GameItem 15 runs.
int winCoins(int level, int stockLeft, int bonusPercent, bool doubled);
WinResult winLevel(const CardTable& table, int levelNumber);
// secondsPlayed: time from the deal to the loss.
void loseLevel(int levelNumber, int secondsPlayed);

std::int64_t secondsSinceLastWin();  ///< now - last win time, 0 when there was none
std::int64_t lastWinTime();
void setLastWinTime(std::int64_t t);  ///< start-up copies "game_config" slot 2 here

// Out-of-cards video offers.
bool canShowPlus3CardsOffer();
bool canShowPlus5CardsOffer();
void markPlus3CardsOfferShown();  ///< for the current level
void markPlus5CardsOfferUsed();   ///< for today
// Something collected in the level would be lost by quitting (tickets or quest points).
bool needsQuitConfirm();

}  // namespace game
