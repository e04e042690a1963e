// The magic pair record and rules: loading and defaults, the balance, affordability, showing, the
// end of a level with its chest, the round's end, prices and packs.
#include "../../progress/progress_test_util.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

using namespace game;

// Writes event records as text, loads them, calls the state functions and compares balances,
// levels and the text stored back. The values are joined by asterisks: the first is the booster
// count, the second the level, the fourth the tickets, the fifth the last showing and the seventh
// the finished-round mark. Ticket prices rise with the level and tie the tests together: 30 for
// level 1, 32 for level 2, 34 for level 3, 38 for level 8 and 282 for a whole round. Loops that
// depend on time or coins take a fresh state for each row, while the others only replace the
// record.
class MagicPairTest : public progress_test::StateTest {
protected:
    // The text is stored before the load, so the load sees it; a test that wrote the key alone
    // would still be working with the values loaded earlier.
    void setRecord(const std::string& text) {
        store().setString("maigic_pair_config", text);
        loadMagicPairConfig();
    }
    void openWindow(std::int64_t left) { setActivityEndTime(kMagicPairKind, now() + left); }
};

TEST_F(MagicPairTest, MissingAndShortRecordsStartAsANewRoundAndAreSaved) {
    struct Case { const char* stored; const char* loaded; };
    // A record with fewer than six values is replaced as a whole, not filled up: 5*3*0*40 loses
    // its 5 boosters and 40 tickets and becomes the new-round record.
    for (const Case c : {Case{"", "2*1*0*30*0*0"}, Case{"5*3*0*40", "2*1*0*30*0*0"}, Case{"7", "2*1*0*30*0*0"},
                         Case{"3*4*1*50*9*1", "3*4*1*50*9*1"}}) {
        SCOPED_TRACE(c.stored);
        setRecord(c.stored);
        EXPECT_EQ(magicPairConfigValue(MagicPairConfig::tickets) >= 0, true);
        EXPECT_EQ(store().getString("maigic_pair_config"), c.loaded);
    }
    EXPECT_FALSE(isMagicPairRoundComplete()) << "a six-value record reads the new slot as 0";
}

TEST_F(MagicPairTest, ANegativeBalanceReadsZeroAndPacksAddToIt) {
    setRecord("2*1*0*-20*0*0");
    EXPECT_EQ(magicPairTickets(), 0);
    // The debt is not carried into the sum: -20 plus 75 gives 75, not 55.
    addMagicPairTickets(75);
    EXPECT_EQ(magicPairTickets(), 75);
    const int coins = getCoins(), wild = getItemCount(0);
    grantMagicPairPack(2);
    EXPECT_EQ(magicPairTickets(), 75 + 240);
    EXPECT_EQ(getCoins(), coins + 40000);
    EXPECT_EQ(getItemCount(0), wild + 6);
}

TEST_F(MagicPairTest, AffordabilityWalksTheLevelsThenWholeRoundsByDivision) {
    struct Case { int level, tickets; float plays, leftover, next; };
    // Level 1 with 45 tickets pays 30, keeps 15 and faces 32 next. Level 8 with 40 pays 38, keeps
    // 2 and wraps to level 1's price of 30. In the last row levels 5 to 8 take 150, then 7092198
    // whole rounds of 282 take 1999999836, which leaves 14 after 4 + 56737584 plays; stepping
    // through that many levels one by one would be far too slow.
    for (const Case c : {Case{1, 45, 1, 15, 32}, Case{8, 40, 1, 2, 30}, Case{1, 0, 0, 0, 30}, Case{8, 38, 1, 0, 30},
                         Case{1, 282, 8, 0, 30}, Case{5, 2000000000, 56737588, 14, 30}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.tickets);
        setRecord("2*" + std::to_string(c.level) + "*0*" + std::to_string(c.tickets) + "*0*0");
        const auto a = magicPairAffordablePlays();
        EXPECT_FLOAT_EQ(a.plays, c.plays);
        EXPECT_FLOAT_EQ(a.leftover, c.leftover);
        EXPECT_FLOAT_EQ(a.nextCost, c.next);
    }
    setRecord("2*8*0*38*0*0");
    EXPECT_TRUE(magicPairHasEnoughTickets());
    setRecord("2*8*0*37*0*0");
    EXPECT_FALSE(magicPairHasEnoughTickets());
}

TEST_F(MagicPairTest, ShowsInItsFirstSecondsThenWithAPlaysWorthAtMost900SecondsApart) {
    struct Case { std::int64_t left; int tickets, shownAgo; bool show; const char* why; };
    // The window lasts 172800 s. At 172786 left, 14 s have passed and it shows without tickets; at
    // 172785, 15 s have passed and the price of a play is needed. The pause must exceed 900 s, so
    // exactly 900 is still too soon. A shownAgo of -1 stores 0, meaning no earlier showing.
    const Case cases[] = {
        {172800, 0, -1, true, "the window opens"},   {172786, 0, -1, true, "its 15th second"},
        {172785, 0, -1, false, "later, no tickets"}, {172785, 30, -1, true, "later, a play's worth"},
        {172801, 30, -1, false, "beyond the window"}, {0, 30, -1, false, "the window over"},
        {100000, 30, 900, false, "shown 900 s ago"},  {100000, 30, 901, true, "shown 901 s ago"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshState();
        openWindow(c.left);
        setRecord("2*1*0*" + std::to_string(c.tickets) + "*" + (c.shownAgo < 0 ? std::string("0") : std::to_string(now() - c.shownAgo)) + "*0");
        EXPECT_EQ(magicPairCanShow(), c.show);
    }
    // A showing is noted in two places, a key of its own and the record, and both must hold the
    // same time.
    markMagicPairShown();
    EXPECT_EQ(store().getInt("magicpair_run_showtime", 0), now());
    EXPECT_EQ(magicPairConfigValue(MagicPairConfig::lastShownTime), now());
    openWindow(172801);
    EXPECT_EQ(magicPairSecondsLeft(), -1);
    openWindow(172800);
    EXPECT_EQ(magicPairSecondsLeft(), 172800);
}

TEST_F(MagicPairTest, AFinishedLevelMovesOnAndPaysItsChestInOneStep) {
    struct Case { int level; int next; int coins; bool complete; };
    // Chests wait at the even levels and the other levels pay nothing. Level 8 has no successor,
    // so the level stays 8 and the finished round is marked instead.
    for (const Case c : {Case{1, 2, 0, false}, Case{2, 3, 3000, false}, Case{4, 5, 5000, false}, Case{6, 7, 7500, false},
                         Case{8, 8, 10000, true}}) {
        SCOPED_TRACE(c.level);
        freshState();
        setRecord("2*" + std::to_string(c.level) + "*0*0*0*0");
        EXPECT_EQ(finishMagicPairLevel().level, 0) << "nothing pending";
        clearMagicPairBoard();
        const int coins = getCoins();
        const MagicPairLevelEnd end = finishMagicPairLevel();
        EXPECT_EQ(end.level, c.level);
        EXPECT_EQ(getCoins(), coins + c.coins);
        EXPECT_EQ(magicPairLevel(), c.next);
        EXPECT_FALSE(isMagicPairLevelCleared());
        EXPECT_EQ(end.roundComplete, c.complete);
        EXPECT_EQ(isMagicPairRoundComplete(), c.complete);
        EXPECT_EQ(finishMagicPairLevel().level, 0) << "paid once";
    }
    // The 100 tickets would cover level 8's price of 38, so it is the seventh value that refuses
    // the play, and nothing is taken.
    setRecord("2*8*0*100*0*0*1");
    EXPECT_FALSE(payMagicPairPlay()) << "no replay of level 8 before the new round";
    EXPECT_EQ(magicPairTickets(), 100);
    // A new round starts at 30 tickets whatever was left, here 100, and the record is written with
    // all seven values.
    resetMagicPairRound();
    EXPECT_EQ(store().getString("maigic_pair_config"), "2*1*0*30*0*0*0");
}

TEST_F(MagicPairTest, PricesTakeCoinsOnlyWhenTheyCoverThem) {
    setRecord("0*1*0*30*0*0");
    // Takes away the whole balance and adds 2999, one coin below the booster price of 3000,
    // whatever the fresh state started with.
    addCoins(-getCoins() + 2999);
    EXPECT_EQ(spendMagicPairBooster(), MagicPairBuy::Short);
    EXPECT_EQ(getCoins(), 2999);
    addCoins(1);
    EXPECT_EQ(spendMagicPairBooster(), MagicPairBuy::Done);
    EXPECT_EQ(getCoins(), 0);
    // With a booster in stock the spend uses it and needs no coins, as the balance is 0 here.
    setRecord("1*1*0*30*0*0");
    EXPECT_EQ(spendMagicPairBooster(), MagicPairBuy::Done);
    EXPECT_EQ(magicPairBoosters(), 0);
    // Extra moves cost 5000, so 4999 is refused without taking a coin and the one added next
    // completes the price.
    addCoins(4999);
    EXPECT_EQ(buyMagicPairMoves(), MagicPairBuy::Short);
    addCoins(1);
    EXPECT_EQ(buyMagicPairMoves(), MagicPairBuy::Done);
    EXPECT_EQ(getCoins(), 0);
    setRecord("2*3*0*34*0*0");
    EXPECT_TRUE(payMagicPairPlay());
    EXPECT_EQ(magicPairTickets(), 0);
    EXPECT_FALSE(payMagicPairPlay());
}

}  // namespace
