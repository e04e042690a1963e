// The card table of a running level: deal, free cards, matching, draw pile, undo, tables, end.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "game/level/card_data.h"
#include "game/level/level_file.h"

namespace game {

// Rank a may go onto rank b (or b onto a): next to each other, K and A adjacent.
bool ranksAdjacent(int a, int b);
// A card may go onto the open top: ranks adjacent, or either of them wild.
bool cardsMatch(int rank, bool wild, int topRank, bool topWild);

struct DealOptions {
    int difficulty = 0;  ///< -100 (hard) .. 100 (generous), from the deal-difficulty step
    int questType = -1;  ///< quest suit 0..3 dealt more often; -1 = none
};

enum class TableState { Empty, Playing, Won, OutOfCards };

enum class TableEventKind {
    TableDealt, CardMoved, CardFlipped, LockChanged, CardReturned, Drawn, StockAdded, WildToOpen,
    TicketCleared, Won, OutOfCards
};

struct TableEvent {
    TableEventKind kind;
    int card = -1;   ///< table card index where one is concerned
    int value = 0;   ///< cards added, ticket count, table number
};

class CardTable {
public:
    // Deals the first table of the level. A level without tables leaves the table untouched
    // and returns false.
    bool deal(const LevelFile& level, const DealOptions& options = {});
    // The current table again from its dealt state (a restart keeps the same deal).
    TableState state() const { return state_; }
    int tableCount() const { return static_cast<int>(level_.tables.size()); }
    int currentTable() const { return table_; }
    const LevelFile& level() const { return level_; }

    const std::vector<CardData>& cards() const { return cards_; }
    const std::vector<PileCard>& stock() const { return stock_; }  ///< back() is drawn next
    const std::vector<PileCard>& openPile() const { return open_; }
    int cardsLeft() const { return left_; }
    int movesMade() const { return moves_; }
    // The deal's hidden line used no more draws than the pile held (false only for a level
    // whose draw pile is too short for its layout).
    bool dealWasWinnable() const { return dealWinnable_; }
    // The hidden line of the current table: table card indices, -1 for a draw.
    const std::vector<int>& dealLine() const { return line_; }

    bool isFree(int card) const;
    bool canPlay(int card) const;   ///< free, face up, no blocker left, and matches the open top
    bool hasPlayableCard() const;
    bool isOutOfMoves() const { return stock_.empty() && !hasPlayableCard(); }

    // Input lock: while set the player's taps and buttons do nothing.
    bool isForbid = false;

    // A tap on a table card exactly as a player's tap. False when nothing happened.
    bool onTableCardTapped(int card);
    // Turns the next card of the draw pile onto the open pile. False when the pile is empty.
    bool drawFromStock();
    bool canUndo() const;
    bool undoLastMove();
    // Adds n random cards to the draw pile (the extra-cards booster and offers).
    void dealStockCards(int n, float delay = 0);
    // Adds n cards (wild ones when wild) to the draw pile; they fly from `from`.
    void addWildCardToStock(int n, bool wild, engine::Vec2 from);
    // A wild card becomes the open top.
    void flyWildBoosterCard(engine::Vec2 from);
    // Every blocker of the current table opens (a pre-level booster).
    void clearBlockers();

    std::function<void(const TableEvent&)> onEvent;
    // The card's position in world space, for ticket flights (default: table units).
    std::function<engine::Vec2(const CardData&)> toWorld;

private:
    struct Saved {
        bool removed, shownFaceUp;
        std::int16_t lockLeft, blockersLeft;
    };
    struct Move {
        int card;
        std::vector<Saved> before;
        int left;
    };

    void dealTable(int table, bool firstTable);
    void buildBlockers();
    void construct(std::vector<int>& pileRanks, std::vector<int>& pileSuits, const std::vector<bool>& pileWild);
    int drawRandomSuit();
    void takeFromTable(int card);
    void applyTableMoveLocks(int moved, const std::vector<bool>& freeBefore);
    void applyReachedOpen(int suit, bool wild, bool fromStock);
    void afterChange();
    void emit(TableEventKind kind, int card = -1, int value = 0);
    PileCard randomPileCard(bool wild);

    LevelFile level_;
    DealOptions options_;
    TableState state_ = TableState::Empty;
    int table_ = 0;
    std::vector<CardData> cards_;
    std::vector<std::vector<int>> covers_;  ///< covers_[i]: cards lying on top of card i
    std::vector<std::vector<int>> covering_;///< covering_[i]: cards card i lies on
    std::vector<PileCard> stock_;
    std::vector<PileCard> open_;
    std::vector<Move> history_;
    int left_ = 0;
    int moves_ = 0;
    bool dealWinnable_ = true;
    std::vector<int> line_;
};

}  // namespace game
