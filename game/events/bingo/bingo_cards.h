// Bingo cards, draws and bingo detection: the card model of the board, over the bingo record; no nodes.
#pragma once
#include <array>

#include "engine/base/math.h"

namespace game {

constexpr int kBingoCentreCell = 12;
constexpr int kBingoPatterns = 13;

// 1 card in stages 1..8, 2 from stage 9 on.
int bingoCardCount(int stage);

// One card's marks (25 cells, row-major); the centre counts as marked.
using BingoMarks = std::array<int, 25>;
// Pattern p of 13: rows 0..4, columns 0..4, anti-diagonal, diagonal, four corners.
bool bingoPatternComplete(const BingoMarks& marks, int pattern);
// Whether some pattern is complete; lines (when given) gets a flag per cell of every complete one.
bool bingoFindLines(const BingoMarks& marks, std::array<bool, 25>* lines);
BingoMarks bingoStoredMarks(int card);
// The stored cards of the stage's card count all exist and each has a complete pattern.
bool bingoStoredStageDone();

// The model part of the board: its cards, line cells and the class-wide draw state.
class BingoCardModel {
public:
    // Class-wide draw state; rebuilt from the call list when a board is built, reset with the process.
    static int s_numbersCalled;
    static std::array<int, 75> s_remainingNumbers;
    static bool s_isComplete;

    // Loads card `card` from the record, or deals and stores it.
    void makeBingoCard(int card);
    void makeBingoCards(int count);
    // s_numbersCalled and s_remainingNumbers from slots 7..81.
    static void rebuildDrawState();
    // The next number of the stage, never one already drawn; 0 when none is left.
    static int drawBingoNumber();
    // Stores a drawn number at call position `position` (0..74; others store nothing).
    static void storeBingoCall(int position, int number);

    int findCellOfNumber(int card, int number) const;
    engine::Vec2 cellPosition(int row, int column) const;
    bool isRowComplete(int card, int row) const;
    bool isColumnComplete(int card, int column) const;
    bool isAntiDiagonalComplete(int card) const;
    bool isDiagonalComplete(int card) const;
    bool areCornersComplete(int card) const;
    bool findBingoLines(int card);
    void clearLineCells();
    static void fillColumnNumbers(int* out, int base);
    static void fillAllNumbers(int* out);

    // The daub rule: each card that takes `number` gets its mark stored at once. Returns the cell
    // marked per card, or -1.
    std::array<int, 2> daubNumber(int number);
    // After a mark: every card done → stageComplete, slot 6 = 1. Returns stageComplete.
    bool checkStageComplete();

    int cardCount() const { return cardCount_; }
    void setCardCount(int n) { cardCount_ = n == 2 ? 2 : 1; }
    bool stageComplete() const { return stageComplete_; }
    int number(int card, int cell) const { return cards_[index(card)][static_cast<std::size_t>(cell)]; }
    bool lineCell(int card, int cell) const { return lines_[index(card)][static_cast<std::size_t>(cell)]; }
    float cardScale() const { return 1.0f; }

protected:
    static std::size_t index(int card) { return card == 1 ? 1 : 0; }
    std::array<std::array<int, 25>, 2> cards_{};
    std::array<std::array<bool, 25>, 2> lines_{};
    int cardCount_ = 1;
    bool stageComplete_ = false;
};

}  // namespace game
