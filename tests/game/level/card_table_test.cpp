// Card table rules: matching, free cards, the hidden line, undo, locks, tables, end and hooks.
#include "game/level/card_table.h"

#include "level_fixture.h"

namespace game::test {
namespace {

// Levels are written as JSON with card(x, y, layer, kind, extra fields) and parsed like level
// files, and a card's number in a test is its place in that list. Ranks that are left out are
// chosen by the deal, so tests call flyWildBoosterCard before a tap to put a wild card on top of
// the open pile, which lets a free, unlocked card play whatever its rank.
class CardTableTest : public LevelTest {};

TEST_F(CardTableTest, MatchingTable) {
    // Ranks run from 0, the ace, to 12, the king, and the two ends are neighbours. Rank -1 must
    // match nothing, even though it is numerically one away from the ace.
    struct Case { int rank; bool wild; int top; bool topWild; bool match; const char* why; };
    const Case cases[] = {
        {4, false, 5, false, true, "one below"},     {6, false, 5, false, true, "one above"},
        {5, false, 5, false, false, "same rank"},    {7, false, 5, false, false, "two apart"},
        {0, false, 12, false, true, "ace on king"},  {12, false, 0, false, true, "king on ace"},
        {0, false, 11, false, false, "ace on queen"}, {1, false, 12, false, false, "two on king"},
        {9, true, 2, false, true, "wild card goes anywhere"},
        {9, false, 2, true, true, "wild top takes anything"},
        {-1, false, 0, false, false, "no rank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cardsMatch(c.rank, c.wild, c.top, c.topWild), c.match);
    }
}

// Two peaks: 0 lies under 2 and 3, 1 lies under 3 only; 4 only touches 1 along an edge.
LevelFile peaks(int stock = 10) {
    // Cards 96 apart share only an edge. Card 3 at x 50 is 50 from card 0 and 46 from card 1, so
    // it covers both; card 2 at x -40 is 136 from card 1 and covers card 0 alone.
    return parsed(levelJson({card(0, 0, 0, 0, ",\"rank\":4"), card(96, 0, 0, 0, ",\"rank\":6"),
                             card(-40, 20, 1, 0, ",\"rank\":4,\"faceUp\":true"),
                             card(50, 20, 1, 0, ",\"rank\":5"), card(192, 0, 0, 0, ",\"rank\":9")},
                            stock));
}

TEST_F(CardTableTest, FreeCardsFollowOverlapAndFlipWhenUncovered) {
    CardTable t;
    ASSERT_TRUE(t.deal(peaks()));
    EXPECT_FALSE(t.isFree(0));
    EXPECT_FALSE(t.isFree(1));
    EXPECT_TRUE(t.isFree(2));
    EXPECT_TRUE(t.isFree(3));
    EXPECT_TRUE(t.isFree(4));  // an edge shared with card 1 covers nothing
    EXPECT_FALSE(t.cards()[0].shownFaceUp);
    EXPECT_TRUE(t.cards()[2].shownFaceUp);

    // Force the open top so that card 3 (rank 5) plays, then 1 is free and 0 still is not.
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(3));
    // Removing card 3 takes away the only cover of card 1, which turns face up in the same move.
    // Card 0 still waits for card 2.
    EXPECT_TRUE(t.isFree(1));
    EXPECT_TRUE(t.cards()[1].shownFaceUp);
    EXPECT_FALSE(t.isFree(0));
    ASSERT_TRUE(t.onTableCardTapped(2));  // 4 on 5
    EXPECT_TRUE(t.isFree(0));
    EXPECT_FALSE(t.onTableCardTapped(1));  // 6 on 4: no match, nothing moves
    // Five cards less the two played; the refused tap removed nothing.
    EXPECT_EQ(t.cardsLeft(), 3);
}

// Holds the counters behind the picture as well as the visible cards, so an undo that restores the
// look but not a lock or blocker count still compares unequal.
struct Snapshot {
    std::vector<std::tuple<bool, bool, int, int, int, int>> cards;
    std::vector<std::tuple<int, int, bool, int>> open, stock;
    int left;
    bool operator==(const Snapshot&) const = default;
};
// Copies values out of the table, so a snapshot taken before a move stays as it was while the
// table plays on.
Snapshot snap(const CardTable& t) {
    Snapshot s;
    for (const auto& c : t.cards())
        s.cards.emplace_back(c.removed, c.shownFaceUp, c.lockLeft, c.blockersLeft, c.curRank, c.curSuit);
    for (const auto& p : t.openPile()) s.open.emplace_back(p.rank, p.suit, p.wild, p.fromTable);
    for (const auto& p : t.stock()) s.stock.emplace_back(p.rank, p.suit, p.wild, p.fromTable);
    s.left = t.cardsLeft();
    return s;
}

// Nineteen cards: a row of eight, seven more lying across it with a kind 22 in the middle, then
// one each of kinds 21, 9, 23 and 5. No ranks are given, so the deal has to find a winnable
// arrangement around all of these blockers.
LevelFile mixedLevel() {
    std::vector<std::string> cards;
    for (int i = 0; i < 8; ++i) cards.push_back(card(i * 60.0f, 0, 0));
    for (int i = 0; i < 7; ++i) cards.push_back(card(30 + i * 60.0f, 30, 1, i == 3 ? 22 : 0));
    cards.push_back(card(200, 60, 2, 21));
    cards.push_back(card(420, 60, 2, 9, ",\"blockerSuit\":2"));
    cards.push_back(card(600, 60, 2, 23));
    cards.push_back(card(700, 0, 0, 5));
    return parsed(levelJson(cards, 16));
}

TEST_F(CardTableTest, EveryDealCanBeWonAlongItsLine) {
    const LevelFile level = mixedLevel();
    LevelFile twoTables = level;
    twoTables.tables.push_back(peaks(6).tables[0]);
    // Ninety deals in all. Odd seeds play the single table and even seeds the two-table level,
    // while the second deal option runs from -1 to 3.
    for (int difficulty : {-100, 0, 100})
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " difficulty " << difficulty);
            engine::Random::seed(seed);
            CardTable t;
            ASSERT_TRUE(t.deal(seed % 2 ? level : twoTables, {difficulty, static_cast<int>(seed % 5) - 1}));
            // The line is only worth playing if the deal found one, so this stops the test before
            // playLine could fail for another reason.
            ASSERT_TRUE(t.dealWasWinnable());
            EXPECT_TRUE(playLine(t));
        }
}

TEST_F(CardTableTest, SameSeedSameDeal) {
    engine::Random::seed(77);
    CardTable a;
    a.deal(mixedLevel());
    // Seeding again restarts the random sequence; without it the second deal would carry on where
    // the first one stopped.
    engine::Random::seed(77);
    CardTable b;
    b.deal(mixedLevel());
    EXPECT_EQ(snap(a), snap(b));
}

TEST_F(CardTableTest, UndoRestoresTableAndOpenPileExactly) {
    engine::Random::seed(5);
    CardTable t;
    ASSERT_TRUE(t.deal(mixedLevel()));
    EXPECT_FALSE(t.canUndo());  // only the first open card
    int undone = 0;
    // Walks a copy of the winning line, which stays fixed while the table changes. A negative step
    // is a draw, any other is the card to tap.
    for (int step : std::vector<int>(t.dealLine())) {
        if (step < 0) {
            ASSERT_TRUE(t.drawFromStock());
            EXPECT_FALSE(t.canUndo());  // the drawn card lies on every earlier move
            continue;
        }
        const Snapshot before = snap(t);
        ASSERT_TRUE(t.onTableCardTapped(step));
        // The winning move cannot be undone, so the loop leaves before asking for it.
        if (t.state() == TableState::Won) break;
        ASSERT_TRUE(t.canUndo());
        ASSERT_TRUE(t.undoLastMove());
        EXPECT_EQ(snap(t), before);
        ++undone;
        // Plays the undone move again, because the next step of the line expects the table as it
        // is after this one.
        ASSERT_TRUE(t.onTableCardTapped(step));
    }
    // Makes sure the loop really tested undo and did not pass on a line made up mostly of draws.
    EXPECT_GT(undone, 5);
    EXPECT_EQ(t.state(), TableState::Won);
    EXPECT_FALSE(t.canUndo());
    EXPECT_FALSE(t.undoLastMove());
}

TEST_F(CardTableTest, BlockerKindsOpenByTheirRule) {
    // Each blocker lies apart and free; plays are made on a wild top.
    const LevelFile level = parsed(levelJson(
        {card(0, 0, 0, 22, ",\"lock\":2"), card(200, 0, 0, 21), card(400, 0, 0, 9, ",\"blockerSuit\":1"),
         card(600, 0, 0, 23, ",\"lock\":1"), card(800, 0, 0, 0, ",\"suit\":0"), card(1000, 0, 0, 0, ",\"suit\":1"),
         card(1200, 0, 0, 0, ",\"suit\":0")},
        20));
    CardTable t;
    ASSERT_TRUE(t.deal(level));
    // Reads the table afresh on each call, so the same expression shows the count before and after
    // a play.
    auto lock = [&](int i) { return t.cards()[i].lockLeft; };
    // Card 0 takes its count of 2 from the level; cards 1 and 2 name none and start at 1.
    EXPECT_EQ(lock(0), 2);
    EXPECT_EQ(lock(1), 1);
    EXPECT_EQ(lock(2), 1);
    EXPECT_EQ(lock(3), 1);
    t.flyWildBoosterCard({});
    EXPECT_FALSE(t.onTableCardTapped(0));  // a locked card does not play even on a wild top
    ASSERT_TRUE(t.onTableCardTapped(4));   // suit 0: mole and back cover count down, magnet stays
    EXPECT_EQ(lock(0), 1);
    EXPECT_EQ(lock(1), 0);
    EXPECT_EQ(lock(2), 1);
    EXPECT_EQ(lock(3), 1);
    // Card 4 now lies on top of the earlier wild card, so a new wild is needed to make the next
    // tap certain to match.
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(5));  // suit 1 opens the magnet
    EXPECT_EQ(lock(2), 0);
    EXPECT_EQ(lock(0), 0);
    EXPECT_EQ(lock(3), 1);  // medusa counts draws only
    // A draw is the one move that lowers this count, which has stayed at 1 through both plays.
    ASSERT_TRUE(t.drawFromStock());
    EXPECT_EQ(lock(3), 0);
}

// Card 1 lies over card 0. The move that removes it finds card 0 still covered and so does not
// count; the next one does, taking the lock from 1 to 0.
TEST_F(CardTableTest, BackCoverCountsOnlyMovesMadeWhileFree) {
    const LevelFile level = parsed(levelJson(
        {card(0, 0, 0, 21), card(10, 0, 1), card(400, 0, 0), card(600, 0, 0)}, 20));
    CardTable t;
    ASSERT_TRUE(t.deal(level));
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(1));  // uncovers the back cover: not yet a move "while free"
    EXPECT_EQ(t.cards()[0].lockLeft, 1);
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(2));
    EXPECT_EQ(t.cards()[0].lockLeft, 0);

    // A draw peels a free cover too, so a covered card left alone on the table can still open.
    const LevelFile alone = parsed(levelJson({card(0, 0, 0, 21, ",\"lock\":2")}, 5));
    // Dealing again on the same table object replaces the earlier game. With a lock of 2 and no
    // other card to play, two draws are needed.
    ASSERT_TRUE(t.deal(alone));
    ASSERT_TRUE(t.drawFromStock());
    ASSERT_TRUE(t.drawFromStock());
    EXPECT_EQ(t.cards()[0].lockLeft, 0);
}

TEST_F(CardTableTest, ExtraTablesDealInTurnAndTheLastWins) {
    LevelFile level = peaks(8);
    level.tables.push_back(parsed(levelJson({card(0, 0, 0), card(300, 0, 0)}, 4)).tables[0]);
    std::vector<TableEventKind> seen;
    CardTable t;
    // Set before the deal, so events sent while dealing are recorded too.
    t.onEvent = [&](const TableEvent& e) { seen.push_back(e.kind); };
    ASSERT_TRUE(t.deal(level));
    EXPECT_EQ(t.tableCount(), 2);
    const int stockBefore = static_cast<int>(t.stock().size());
    EXPECT_EQ(stockBefore, 7);  // the first pile card is the open card
    // Each pass puts a wild on top and taps the cards in order until one is accepted. Covered and
    // already removed cards refuse, so five passes clear the five cards of the first table.
    for (int i = 0; i < 5; ++i) {
        t.flyWildBoosterCard({});
        for (int c = 0; c < 5; ++c)
            if (t.onTableCardTapped(c)) break;
    }
    EXPECT_EQ(t.currentTable(), 1);
    EXPECT_EQ(t.cardsLeft(), 2);
    // The new table's pile joins what is left: 7 + 4 = 11. All four cards arrive, since play goes
    // on from the existing open pile and no card is taken for a new one.
    EXPECT_EQ(static_cast<int>(t.stock().size()), stockBefore + 4);
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(0));
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(1));
    EXPECT_EQ(t.state(), TableState::Won);
    EXPECT_EQ(seen.back(), TableEventKind::Won);
    // Cards remain in the stock, but a won table accepts no more draws.
    EXPECT_FALSE(t.drawFromStock());
}

TEST_F(CardTableTest, OutOfCardsUntilMoreCardsArrive) {
    // One face-up king and a draw pile of one card that is not next to it.
    const LevelFile level = parsed(levelJson({card(0, 0, 0, 0, ",\"rank\":12,\"faceUp\":true")}, 1));
    // The single pile card becomes the open card and leaves nothing to draw. If it is an ace or a
    // queen the king can play, so other seeds are tried until the deal is stuck.
    for (std::uint32_t seed = 1;; ++seed) {
        engine::Random::seed(seed);
        CardTable t;
        ASSERT_TRUE(t.deal(level));
        if (t.hasPlayableCard()) continue;
        EXPECT_EQ(t.state(), TableState::OutOfCards);
        EXPECT_TRUE(t.isOutOfMoves());
        t.dealStockCards(5, 0);
        EXPECT_EQ(t.stock().size(), 5u);
        // New stock alone puts the table back in play, although the king still has no match.
        EXPECT_EQ(t.state(), TableState::Playing);
        t.addWildCardToStock(2, true, {});
        EXPECT_TRUE(t.stock().back().wild);
        // Five dealt cards plus two wild ones.
        EXPECT_EQ(t.stock().size(), 7u);
        break;
    }
}

TEST_F(CardTableTest, InputLockIgnoresTapsAndDraws) {
    CardTable t;
    ASSERT_TRUE(t.deal(peaks()));
    t.flyWildBoosterCard({});
    // Locked only after the wild card is on top, so the tap would otherwise succeed. The same tap
    // does succeed once the lock is lifted, which shows that nothing else refused it.
    t.isForbid = true;
    EXPECT_FALSE(t.onTableCardTapped(3));
    EXPECT_FALSE(t.drawFromStock());
    t.isForbid = false;
    EXPECT_TRUE(t.onTableCardTapped(3));
}

TEST_F(CardTableTest, EmptyLevelLeavesTableUntouched) {
    CardTable t;
    ASSERT_TRUE(t.deal(peaks()));
    const Snapshot before = snap(t);
    // A level without tables must be refused before the old game is cleared, or a failed deal
    // would leave a half-empty table.
    EXPECT_FALSE(t.deal(LevelFile{}));
    EXPECT_EQ(snap(t), before);
}

TEST_F(CardTableTest, HooksFollowThePlay) {
    std::vector<std::string> calls;
    auto& l = levelLinks();
    l.resetCardRun = [&] { calls.push_back("reset"); };
    l.advanceCardRun = [&](int s) { calls.push_back("run" + std::to_string(s)); };
    l.undoCardRunStep = [&] { calls.push_back("undo"); };
    l.breakCardRun = [&] { calls.push_back("break"); };
    l.assignQuest = [&](int s, int r) { calls.push_back("quest" + std::to_string(s) + "/" + std::to_string(r)); return false; };
    l.countAdventurePassTask = [&](int type, int n) { calls.push_back("task" + std::to_string(type)); };

    const LevelFile level = parsed(levelJson(
        {card(0, 0, 0, 0, ",\"rank\":3,\"suit\":2"), card(300, 0, 0, 5, ",\"rank\":0,\"suit\":0")}, 3));
    CardTable t;
    ASSERT_TRUE(t.deal(level));
    EXPECT_EQ(calls, std::vector<std::string>{"reset"});
    // Drops the reset made by the deal, so the expected list starts with the first play.
    calls.clear();
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(0));
    ASSERT_TRUE(t.undoLastMove());
    ASSERT_TRUE(t.drawFromStock());
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(1));  // wild: no quest, no suit task, run slot type of kind 5
    // Counted from the top, the open pile holds card 1, the wild booster and then the drawn card.
    // The draw is random, so its suit and rank are read here instead of being written into the
    // expected list.
    const int drawnSuit = t.openPile()[t.openPile().size() - 3].suit;
    const int drawnRank = t.openPile()[t.openPile().size() - 3].rank;
    // The first booster and the tap on card 0 give five calls. Undo adds one and takes back no
    // task count, the draw breaks the run and offers its card to the quest, and the second booster
    // with card 1 gives the last two.
    const std::vector<std::string> expected = {
        "task11", "quest2/3", "run2", "task2", "task9", "undo", "break",
        "quest" + std::to_string(drawnSuit) + "/" + std::to_string(drawnRank), "task11", "run5"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace game::test
