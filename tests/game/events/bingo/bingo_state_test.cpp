// Bingo record and card model: slots, load rules, stages, draws, patterns and the stage claim.
#include <algorithm>
#include <set>

#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/events/bingo/bingo_cards.h"
#include "game/events/bingo/bingo_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"

namespace {

using game::BingoCardModel;

// Checks the bingo event at two levels: the stored record of 182 numbers joined by `*`, and
// BingoCardModel, which deals, daubs and judges cards on top of it. Tests write through the game's
// setters or straight into the live record, and many read back the saved string, so a change left
// only in memory is caught. Slots 0 to 6 hold tickets, stage, guide step and the like, 7 to 81 the
// calls, 82 to 131 both cards' numbers, 132 to 181 their marks. A test that plants a string must
// call reload() before the game reads it.
class BingoRecord : public progress_test::StateTest {
protected:
    // Parses the saved string afresh instead of looking at the live record, so a setter that
    // forgot to save would fail the assertions.
    std::vector<std::int32_t> stored() { return game::PackedRecord::parse(store().getString("panda_bingo_config")); }
    void reload() {
        game::PackedRecord::unloadAll();
    }
};

TEST_F(BingoRecord, ResetKeepsTheGuideStepAndStartsWithOneDraw) {
    store().setString("panda_bingo_config", "55*9*1*1*3*4*1*12*13");
    reload();
    game::resetBingoEvent();
    const auto v = stored();
    ASSERT_EQ(v.size(), 182u);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[4], 3) << "guide step kept";
    EXPECT_EQ(std::count(v.begin(), v.end(), 0), 179);
    EXPECT_TRUE(game::canAffordBingoDraw());
}

TEST_F(BingoRecord, NextStageKeepsTicketsGiftAndGuideAndClearsTheCards) {
    game::resetBingoEvent();
    // The accessor gives the live record as const. Writing through the cast changes memory only,
    // so saveBingoRecord() has to follow.
    auto& v = const_cast<std::vector<std::int32_t>&>(game::bingoRecordValues());
    // Ones everywhere make a slot that is wrongly left alone show up where 0 is expected.
    for (int i = 2; i < 182; ++i) v[i] = 1;
    v[0] = 37;
    v[1] = 3;
    v[4] = 5;
    v[5] = 2;
    game::saveBingoRecord();
    game::startNextBingoStage();
    const auto s = stored();
    EXPECT_EQ(s[0], 37);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[4], 5);
    EXPECT_EQ(s[5], 2);
    EXPECT_EQ(s[6], 1) << "the stage-complete flag carries over";
    EXPECT_EQ(s[3], 0);
    EXPECT_TRUE(std::all_of(s.begin() + 7, s.end(), [](int x) { return x == 0; }));
}

TEST_F(BingoRecord, TicketsDrawsAndSlotSetters) {
    game::resetBingoEvent();
    game::addBingoTickets(-25);
    EXPECT_EQ(game::bingoTickets(), 0);
    struct Case { int tickets; float draws, leftover; };
    // A draw costs 10 tickets and only whole draws count: 25 tickets give 2 draws with 5 left
    // over.
    for (const Case c : {Case{0, 0, 0}, Case{25, 2, 5}, Case{100, 10, 0}}) {
        game::addBingoTickets(c.tickets - game::bingoTickets());
        const auto d = game::bingoDrawsAffordable();
        EXPECT_FLOAT_EQ(d.draws, c.draws) << c.tickets;
        EXPECT_FLOAT_EQ(d.leftover, c.leftover) << c.tickets;
        EXPECT_FLOAT_EQ(d.cost, 10) << c.tickets;
    }
    // Card 1's numbers start at slot 107, so cell 3 is slot 110; card 0's marks start at 132, so
    // cell 24 is slot 156.
    game::setBingoCardNumber(1, 3, 42);
    game::setBingoCellMark(0, 24, 1);
    game::setBingoCardNumber(7, 0, 9);  // any card other than 1 is card 0
    game::setBingoCellMark(1, 0, -4);
    game::setBingoCalledNumber(75, 33);  // past the call list: nothing
    const auto s = stored();
    EXPECT_EQ(s[110], 42);
    EXPECT_EQ(s[156], 1);
    EXPECT_EQ(s[82], 9);
    EXPECT_EQ(s[157], 0);
    EXPECT_EQ(game::bingoCalledNumber(75), 0);
    EXPECT_EQ(game::bingoStagePicture(0, true), "device/praise/advanced/panda_bingo_zimu_01.png");
    EXPECT_EQ(game::bingoStagePicture(11, false), "device/praise/advanced/panda_bingo_zimuan_12.png");
    EXPECT_EQ(game::bingoStagePicture(12, true), "");
}

TEST_F(BingoRecord, LoaderNeedsTwoFieldsAndPadsTo182) {
    // kept is how many leading slots must come from the text; those after them must be 0. One
    // field is too few, so "7" keeps none and even slot 0 reads 0.
    struct Case { std::string text; int first; std::size_t kept; };
    std::string twenty, full;
    for (int i = 0; i < 20; ++i) twenty += (i ? "*" : "") + std::to_string(i + 1);
    // Values each slot may hold (numbers up to 75, marks 0/1); the last mark is 1.
    for (int i = 0; i < 182; ++i) full += (i ? "*" : "") + std::to_string(i < 132 ? i % 75 + 1 : 1);
    for (const Case& c : {Case{"7", 0, 0}, Case{twenty, 1, 20}, Case{full, 1, 182}}) {
        store().setString("panda_bingo_config", c.text);
        reload();
        const auto& v = game::bingoRecordValues();
        ASSERT_EQ(v.size(), 182u) << c.text;
        EXPECT_EQ(v[0], c.first);
        for (std::size_t i = c.kept; i < 182; ++i) ASSERT_EQ(v[i], 0) << i;
        if (c.kept) {
            EXPECT_EQ(v[c.kept - 1], c.kept == 182 ? 1 : static_cast<int>(c.kept));
        }
    }
}

TEST_F(BingoRecord, TimeLeftInsideTheWindowOnly) {
    // Both edges are pinned: an end equal to now is already over, 86401 seconds ahead is still too
    // far off, and 86400 is the longest time reported.
    game::setActivityEndTime(23, static_cast<int>(now()));
    EXPECT_EQ(game::bingoEventTimeLeft(), -1);
    game::setActivityEndTime(23, static_cast<int>(now() + 86401));
    EXPECT_EQ(game::bingoEventTimeLeft(), -1);
    game::setActivityEndTime(23, static_cast<int>(now() + 86400));
    EXPECT_EQ(game::bingoEventTimeLeft(), 86400);
}

TEST_F(BingoRecord, ClaimPaysAndAdvancesInOneStepAndStageTwelvePaysTheGrandPrize) {
    game::resetBingoEvent();
    store().setInt("gold_count", 0);
    const int booster4 = game::getItemCount(4);
    for (int stage = 1; stage <= 12; ++stage) {
        const auto claim = game::claimBingoStage();
        EXPECT_EQ(claim.stage, stage);
        EXPECT_EQ(claim.grandPrize, stage == 12);
    }
    // The twelve amounts add up to 79500; with the grand prize of 77777 the balance, which started
    // at 0, must be 157277.
    const int stageCoins = 1500 + 3000 + 5000 + 10000 + 3000 + 4000 + 5000 + 10000 + 4000 + 6000 + 8000 + 20000;
    EXPECT_EQ(game::getCoins(), stageCoins + 77777);
    EXPECT_EQ(game::getItemCount(4), booster4 + 1 + 2 + 2) << "stage 10's booster 4 pays 2";
    EXPECT_EQ(stored()[1], 1) << "stage 1 stored with the grand prize";

    auto& v = const_cast<std::vector<std::int32_t>&>(game::bingoRecordValues());
    v[1] = 40;  // out of range: read as stage 12's tables
    store().setInt("gold_count", 0);
    const auto odd = game::claimBingoStage();
    EXPECT_EQ(odd.stage, 12);
    EXPECT_TRUE(odd.grandPrize);
    EXPECT_EQ(game::bingoStage(), 1);
}

// ---- cards ----

class BingoCards : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::resetBingoEvent();
    }
    void mark(int card, std::initializer_list<int> cells) {
        for (int c : cells) game::setBingoCellMark(card, c, 1);
    }
};

TEST_F(BingoCards, ThousandSeededCardsHold24DistinctNumbersAtMostFiveAPool) {
    engine::Random::seed(7);
    for (int n = 0; n < 1000; ++n) {
        // Clears the stored cards, so each round deals anew instead of finding the last round's
        // numbers.
        game::startNextBingoStage();
        BingoCardModel m;
        m.makeBingoCard(0);
        std::set<int> seen;
        std::array<int, 5> perPool{};
        for (int cell = 0; cell < 25; ++cell) {
            const int x = m.number(0, cell);
            if (cell == 12) {
                ASSERT_EQ(x, 0);
                continue;
            }
            ASSERT_GE(x, 1);
            ASSERT_LE(x, 75);
            seen.insert(x);
            // Five pools of 15 numbers: 1 to 15 fall in pool 0, 16 to 30 in pool 1, and 75 gives
            // 74 / 15 = 4.
            ++perPool[static_cast<std::size_t>((x - 1) / 15)];
            ASSERT_EQ(game::bingoCardNumber(0, cell), x) << "stored";
        }
        ASSERT_EQ(seen.size(), 24u);
        for (int p : perPool) ASSERT_LE(p, 5);
    }
}

TEST_F(BingoCards, TwoCardsInOneMillisecondDifferAndReopenUnchanged) {
    BingoCardModel m;
    m.makeBingoCards(2);  // the fixture's clock stands still: same millisecond
    std::vector<int> a, b;
    for (int i = 0; i < 25; ++i) {
        a.push_back(m.number(0, i));
        b.push_back(m.number(1, i));
    }
    // With the clock frozen, a deal that depended on the time alone would produce two equal cards.
    EXPECT_NE(a, b);
    BingoCardModel again;
    again.makeBingoCards(2);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(again.number(1, i), b[static_cast<std::size_t>(i)]);
}

TEST_F(BingoCards, PatternsAndLineCells) {
    // Cells run row by row, cell = row * 5 + column, so 12 is the centre. It counts as filled
    // without a stored mark, which is why four marks finish a middle row or a diagonal and cell 12
    // lights up with them.
    struct Case { std::vector<int> cells; bool done; std::vector<int> lineCells; const char* why; };
    const Case kCases[] = {
        {{0, 4, 20, 24}, true, {0, 4, 20, 24}, "four corners alone"},
        {{10, 11, 13, 14}, true, {10, 11, 12, 13, 14}, "row 2 through the centre"},
        {{4, 8, 16, 20}, true, {4, 8, 12, 16, 20}, "anti-diagonal"},
        {{0, 6, 18, 24}, true, {0, 6, 12, 18, 24}, "diagonal"},
        {{0, 1, 2, 3}, false, {}, "a row short by one"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        freshState();
        game::resetBingoEvent();
        for (int cell : c.cells) game::setBingoCellMark(0, cell, 1);
        BingoCardModel m;
        EXPECT_EQ(m.findBingoLines(0), c.done);
        std::vector<int> lit;
        for (int i = 0; i < 25; ++i)
            if (m.lineCell(0, i)) lit.push_back(i);
        EXPECT_EQ(lit, c.lineCells);
    }
    // One mark finishing row 0 and column 0 at once lights both.
    freshState();
    game::resetBingoEvent();
    mark(0, {1, 2, 3, 4, 5, 10, 15, 20});
    mark(0, {0});
    BingoCardModel m;
    EXPECT_TRUE(m.isRowComplete(0, 0));
    EXPECT_TRUE(m.isColumnComplete(0, 0));
    EXPECT_TRUE(m.findBingoLines(0));
    for (int cell : {0, 1, 2, 3, 4, 5, 10, 15, 20}) EXPECT_TRUE(m.lineCell(0, cell)) << cell;
    EXPECT_FALSE(m.lineCell(0, 6));
}

TEST_F(BingoCards, DaubSkipsADoneCardOfTwoAndCompletesTheStage) {
    BingoCardModel m;
    m.setCardCount(2);
    m.makeBingoCards(2);
    // Card 0 done by its first row; a number of card 0's row 1 then marks only card 1 (if there).
    for (int cell = 0; cell < 5; ++cell) m.daubNumber(m.number(0, cell));
    EXPECT_TRUE(m.findBingoLines(0));
    const int n = m.number(0, 5);
    // The result holds a cell index for each card, -1 where nothing was marked. Card 0 is done, so
    // it is skipped although it holds n.
    const auto marked = m.daubNumber(n);
    EXPECT_EQ(marked[0], -1);
    EXPECT_EQ(game::bingoCellMark(0, 5), 0);
    // Comparing with the lookup holds whether or not the deal gave card 1 this number: -1 then
    // matches -1.
    EXPECT_EQ(marked[1], m.findCellOfNumber(1, n));
    EXPECT_EQ(m.findCellOfNumber(0, 0), -1) << "the centre never matches";
    EXPECT_FALSE(m.checkStageComplete());
    // Cells 0, 6, 18 and 24 with the free centre make card 1's diagonal, which finishes the second
    // and last card.
    for (int cell : {0, 6, 18, 24}) m.daubNumber(m.number(1, cell));
    EXPECT_TRUE(m.checkStageComplete());
    EXPECT_TRUE(game::isBingoStageComplete());
}

TEST_F(BingoCards, SeventyFiveDrawsGiveEachNumberOnceAndThenNothing) {
    // The draw state is static and outlives a test, so it is rebuilt from the freshly reset record
    // before the first draw.
    BingoCardModel::rebuildDrawState();
    std::set<int> drawn;
    for (int i = 0; i < 75; ++i) {
        const int n = BingoCardModel::drawBingoNumber();
        BingoCardModel::storeBingoCall(i, n);
        drawn.insert(n);
    }
    // 75 distinct integers with least 1 and greatest 75 can only be 1 to 75, each once.
    EXPECT_EQ(drawn.size(), 75u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 75);
    EXPECT_EQ(BingoCardModel::drawBingoNumber(), 0);
    // The calls start at slot 7, so index 75 would land on slot 82, card 0's first number.
    BingoCardModel::storeBingoCall(75, 9);
    EXPECT_EQ(game::bingoCardNumber(0, 0), 0) << "a 76th call never reaches card 0";
    BingoCardModel::rebuildDrawState();
    EXPECT_EQ(BingoCardModel::s_numbersCalled, 75) << "rebuilt from the stored calls";
}

TEST_F(BingoCards, StoredStageDoneNeedsEveryCardOfTheStage) {
    BingoCardModel m;
    m.makeBingoCards(1);
    EXPECT_FALSE(game::bingoStoredStageDone());
    mark(0, {0, 4, 20, 24});
    EXPECT_TRUE(game::bingoStoredStageDone());
    auto& v = const_cast<std::vector<std::int32_t>&>(game::bingoRecordValues());
    v[1] = 9;  // two cards now, the second never dealt
    EXPECT_FALSE(game::bingoStoredStageDone());
}

}  // namespace
