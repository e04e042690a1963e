// A simple player for the host and the benchmarks: plays a legal table card, else draws.
#pragma once
#include <string>

#include "game/level/card_table.h"

namespace game {

constexpr int kAutoDraw = -1;
constexpr int kAutoNone = -2;

// The card to play (the one lying on the most cards, wild cards last), kAutoDraw, or kAutoNone.
int pickAutoplayMove(const CardTable& table);

struct AutoplayResult {
    int level = 0;
    bool loaded = false;
    bool won = false;
    int moves = 0;
    int draws = 0;
    int cardsLeft = 0;
    int stockLeft = 0;
    int coins = 0;
    std::string text() const;  ///< one line for the host
};

// Plays the stored player level from its file to the end and books the win or the loss.
AutoplayResult autoplayLevel();

}  // namespace game
