// Bingo cards, draws and bingo detection over the bingo record.
#include "game/events/bingo/bingo_cards.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "game/app/random_helpers.h"
#include "game/events/bingo/bingo_state.h"

namespace game {

// Deals cards, draws numbers without repeats and tests marks against a fixed table of patterns.
// Numbers, marks and calls live in the bingo record; the model keeps a copy of each card's
// numbers, while the pool of undrawn numbers is static and shared by all boards. rebuildDrawState
// must run before drawBingoNumber, because the pool starts as zeros, and cards must be made before
// daubNumber, which searches the copy. daubNumber writes marks to the record, and
// checkStageComplete reads them back from there.
int BingoCardModel::s_numbersCalled = 0;
// Only the first 75 - s_numbersCalled entries are live, in ascending order; those behind them are
// 0.
std::array<int, 75> BingoCardModel::s_remainingNumbers{};
bool BingoCardModel::s_isComplete = false;

namespace {

constexpr std::array<std::array<int, 5>, kBingoPatterns> kPatterns{{
    {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22}, {3, 8, 13, 18, 23}, {4, 9, 14, 19, 24},
    {4, 8, 12, 16, 20}, {0, 6, 12, 18, 24}, {0, 4, 20, 24, -1},
}};

// Initialising this constant registers the hook at start-up, without any call from the game.
const bool kResetRegistered = [] {
    engine::addResetHook("bingo draw state", [] {
        BingoCardModel::s_numbersCalled = 0;
        BingoCardModel::s_remainingNumbers = {};
        BingoCardModel::s_isComplete = false;
    });
    return true;
}();

}  // namespace

// Stage 8 gives 7 < 8 and one card, stage 9 gives 8 and two. Stages below 1 also get one.
int bingoCardCount(int stage) { return stage - 1 < 8 ? 1 : 2; }

bool bingoPatternComplete(const BingoMarks& marks, int pattern) {
    if (pattern < 0 || pattern >= kBingoPatterns) return false;
    for (int cell : kPatterns[static_cast<std::size_t>(pattern)]) {
        // The filler must be skipped before it is used as an index. Skipping the centre makes row
        // 2 complete with cells 10, 11, 13 and 14 alone.
        if (cell < 0 || cell == kBingoCentreCell) continue;
        if (marks[static_cast<std::size_t>(cell)] == 0) return false;
    }
    return true;
}

// Only sets flags and never clears them, so the caller decides when old lines go. The loop runs on
// after a hit because lines needs the cells of every complete pattern.
bool bingoFindLines(const BingoMarks& marks, std::array<bool, 25>* lines) {
    bool any = false;
    for (int p = 0; p < kBingoPatterns; ++p) {
        if (!bingoPatternComplete(marks, p)) continue;
        any = true;
        if (!lines) continue;
        for (int cell : kPatterns[static_cast<std::size_t>(p)])
            if (cell >= 0) (*lines)[static_cast<std::size_t>(cell)] = true;
    }
    return any;
}

BingoMarks bingoStoredMarks(int card) {
    BingoMarks m{};
    for (int i = 0; i < kBingoCells; ++i) m[static_cast<std::size_t>(i)] = bingoCellMark(card, i);
    return m;
}

bool bingoStoredStageDone() {
    const int cards = bingoCardCount(bingoStage());
    for (int c = 0; c < cards; ++c) {
        // Cell 0 can serve as the sign of a dealt card, since dealt numbers start at 1.
        if (bingoCardNumber(c, 0) == 0) return false;  // never dealt
        if (!bingoFindLines(bingoStoredMarks(c), nullptr)) return false;
    }
    return true;
}

void BingoCardModel::makeBingoCard(int card) {
    (void)kResetRegistered;
    auto& numbers = cards_[index(card)];
    const int c = static_cast<int>(index(card));
    // A stored card is loaded unchanged, so a deal happens only once per record entry.
    if (bingoCardNumber(c, 0) != 0) {
        for (int i = 0; i < kBingoCells; ++i) numbers[static_cast<std::size_t>(i)] = bingoCardNumber(c, i);
        return;
    }
    // Takes five numbers from each block of fifteen: 1 to 15, 16 to 30, up to 61 to 75.
    std::array<int, 25> picks{};
    for (int pool = 0; pool < 5; ++pool) {
        std::array<int, 15> left{};
        fillColumnNumbers(left.data(), pool * 15);
        int count = 15;
        for (int k = 0; k < 5; ++k) {
            const int at = randomInt() % count;
            picks[static_cast<std::size_t>(pool * 5 + k)] = left[static_cast<std::size_t>(at)];
            // Closes the gap over the number just taken, so it can't be picked again; count then
            // drops to match the live part.
            std::copy(left.begin() + at + 1, left.begin() + count, left.begin() + at);
            --count;
        }
    }
    std::array<int, 25> order{};
    // Drawn on from the generator as it stands: reseeding from the clock's milliseconds gave two
    // cards made in one millisecond the same order.
    pickDistinctRandoms(order.data(), kBingoCells, kBingoCells + 1, Reseed::No);
    // Spreads the picks over the whole card, so a column is not tied to one block of numbers. One
    // pick falls to the centre and stays unused, leaving 24 numbers.
    for (int k = 0; k < kBingoCells; ++k) {
        if (k == kBingoCentreCell) {
            numbers[static_cast<std::size_t>(k)] = 0;
            continue;
        }
        // The order is 1-based, and the clamp keeps pick - 1 within 0 to 24.
        const int pick = std::clamp(order[static_cast<std::size_t>(k)], 1, kBingoCells);
        const int n = picks[static_cast<std::size_t>(pick - 1)];
        numbers[static_cast<std::size_t>(k)] = n;
        setBingoCardNumber(c, k, n);
    }
}

void BingoCardModel::makeBingoCards(int count) {
    // Stops at two, as index() would turn a third card into card 0 again.
    for (int c = 0; c < count && c < 2; ++c) makeBingoCard(c);
}

void BingoCardModel::rebuildDrawState() {
    // Flags instead of a count: a number stored twice counts once, and empty or out-of-range slots
    // are ignored. With 5 and 12 called, s_numbersCalled is 2 and 73 numbers remain.
    std::array<bool, 76> called{};
    for (int i = 0; i < kBingoCalls; ++i) {
        const int n = bingoCalledNumber(i);
        if (n >= 1 && n <= 75) called[static_cast<std::size_t>(n)] = true;
    }
    s_numbersCalled = 0;
    s_remainingNumbers = {};
    int left = 0;
    for (int n = 1; n <= 75; ++n) {
        if (called[static_cast<std::size_t>(n)]) ++s_numbersCalled;
        else s_remainingNumbers[static_cast<std::size_t>(left++)] = n;
    }
}

// Changes only the static pool. The number must also be stored with storeBingoCall, or the next
// rebuild puts it back.
int BingoCardModel::drawBingoNumber() {
    const int left = kBingoCalls - s_numbersCalled;
    if (left <= 0) return 0;  // all 75 drawn: nothing more
    const int at = randomInt() % left;
    const int n = s_remainingNumbers[static_cast<std::size_t>(at)];
    // Moves the tail down one place to keep the live part dense; the line after clears the
    // leftover copy at its end.
    std::copy(s_remainingNumbers.begin() + at + 1, s_remainingNumbers.begin() + left, s_remainingNumbers.begin() + at);
    s_remainingNumbers[static_cast<std::size_t>(left - 1)] = 0;
    ++s_numbersCalled;
    return n;
}

void BingoCardModel::storeBingoCall(int position, int number) { setBingoCalledNumber(position, number); }

int BingoCardModel::findCellOfNumber(int card, int number) const {
    int found = -1;
    const auto& numbers = cards_[index(card)];
    for (int i = 0; i < kBingoCells; ++i) {
        // The centre holds 0 and is never a match.
        if (i == kBingoCentreCell) continue;
        if (numbers[static_cast<std::size_t>(i)] == number) found = i;
    }
    return found;
}

engine::Vec2 BingoCardModel::cellPosition(int row, int column) const {
    // y falls as the row grows: row 1, column 2 gives 42.8 + 144 = 186.8 and 332.5 - 71.9 = 260.6.
    const float s = cardScale();
    return {42.8f + static_cast<float>(column) * 72.0f * s, 332.5f - static_cast<float>(row) * 71.9f * s};
}

bool BingoCardModel::isRowComplete(int card, int row) const {
    // The range check matters, because row 5 would otherwise test pattern 5, the first column.
    return row >= 0 && row < 5 && bingoPatternComplete(bingoStoredMarks(static_cast<int>(index(card))), row);
}
bool BingoCardModel::isColumnComplete(int card, int column) const {
    return column >= 0 && column < 5 && bingoPatternComplete(bingoStoredMarks(static_cast<int>(index(card))), 5 + column);
}
bool BingoCardModel::isAntiDiagonalComplete(int card) const {
    return bingoPatternComplete(bingoStoredMarks(static_cast<int>(index(card))), 10);
}
bool BingoCardModel::isDiagonalComplete(int card) const {
    return bingoPatternComplete(bingoStoredMarks(static_cast<int>(index(card))), 11);
}
bool BingoCardModel::areCornersComplete(int card) const {
    return bingoPatternComplete(bingoStoredMarks(static_cast<int>(index(card))), 12);
}

bool BingoCardModel::findBingoLines(int card) {
    // Adds to the flags already in lines_, which last until clearLineCells drops them for both
    // cards.
    return bingoFindLines(bingoStoredMarks(static_cast<int>(index(card))), &lines_[index(card)]);
}

void BingoCardModel::clearLineCells() { lines_ = {}; }

void BingoCardModel::fillColumnNumbers(int* out, int base) {
    for (int i = 0; i < 15; ++i) out[i] = base + 1 + i;
}

void BingoCardModel::fillAllNumbers(int* out) {
    for (int i = 0; i < 75; ++i) out[i] = i + 1;
}

std::array<int, 2> BingoCardModel::daubNumber(int number) {
    std::array<int, 2> marked{-1, -1};
    for (int c = 0; c < cardCount_; ++c) {
        const int cell = findCellOfNumber(c, number);
        if (cell < 0) continue;
        // Of two cards, a done one takes no more marks.
        if (cardCount_ == 2 && bingoFindLines(bingoStoredMarks(c), nullptr)) continue;
        // Stored at once, so a later line check sees this mark.
        setBingoCellMark(c, cell, 1);
        marked[static_cast<std::size_t>(c)] = cell;
    }
    return marked;
}

bool BingoCardModel::checkStageComplete() {
    bool done = findBingoLines(0);
    // findBingoLines stands first so that it runs, and flags the second card's lines, even when
    // the first card isn't done.
    if (cardCount_ == 2) done = findBingoLines(1) && done;
    if (done) {
        // Nothing here sets this back, so later calls keep returning true.
        stageComplete_ = true;
        setBingoStageComplete(1);
    }
    return stageComplete_;
}

}  // namespace game
