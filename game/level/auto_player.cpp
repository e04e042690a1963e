// The auto-player: greedy moves over the card table rules, then the level end.
#include "game/level/auto_player.h"

#include <cstdio>

#include "game/level/level_file.h"
#include "game/level/level_flow.h"

namespace game {

// Plays the stored level without a user: autoplayLevel loads and starts it, asks pickAutoplayMove
// for one move at a time, applies it to the same CardTable and books the result. The picker only
// reads the table. Its answer is a card index from 0 up or one of two negative codes, so the loop
// must test the codes before it taps.
int pickAutoplayMove(const CardTable& t) {
    if (t.isForbid || (t.state() != TableState::Playing && t.state() != TableState::OutOfCards)) return kAutoNone;
    int best = -1, bestScore = -1;
    const auto& cards = t.cards();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (!t.canPlay(i)) continue;
        int score = 0;
        for (const auto& c : cards)
            if (!c.removed && c.layer < cards[i].layer) ++score;  // rough: deeper stacks first
        // The added 1 lifts an ordinary card above a wild one: with no card on a lower layer it
        // scores 1 against 0. A wild card still beats the starting -1 when nothing else can be
        // played.
        score = cards[i].isWild() ? 0 : score + 1;
        if (score > bestScore) best = i, bestScore = score;
    }
    if (best >= 0) return best;
    return t.stock().empty() ? kAutoNone : kAutoDraw;
}

std::string AutoplayResult::text() const {
    char buf[160];
    if (!loaded)
        std::snprintf(buf, sizeof buf, "level %d: no level file", level);
    else if (won)
        std::snprintf(buf, sizeof buf, "level %d: won in %d moves (%d draws), %d cards left in the pile, +%d coins",
                      level, moves, draws, stockLeft, coins);
    else
        std::snprintf(buf, sizeof buf, "level %d: lost after %d moves (%d draws), %d cards left on the table", level,
                      moves, draws, cardsLeft);
    return buf;
}

AutoplayResult autoplayLevel() {
    AutoplayResult r;
    r.level = playerLevel();
    if (!loadLevel(r.level)) return r;  // the tables stay as they were; nothing is dealt
    r.loaded = true;
    CardTable t;
    if (!startLevel(t, currentLevel(), r.level)) {
        // Cleared again so that text() does not report a loss for a level that never started.
        r.loaded = false;
        return r;
    }
    // The cap bounds the loop; a table not won by then is booked as a loss.
    for (int step = 0; step < 10000; ++step) {
        const int move = pickAutoplayMove(t);
        if (move == kAutoNone) break;
        if (move == kAutoDraw) {
            t.drawFromStock();
            ++r.draws;
        } else {
            t.onTableCardTapped(move);
        }
        ++r.moves;
    }
    r.won = t.state() == TableState::Won;
    r.cardsLeft = t.cardsLeft();
    r.stockLeft = static_cast<int>(t.stock().size());
    if (r.won) r.coins = winLevel(t, r.level).coins;
    else loseLevel(r.level, r.moves * 3);  // about three seconds a move
    return r;
}

}  // namespace game
