// The monopoly board's keys and rules: tickets, automatic showing, moves, landings, buildings, the big
// reward, the action rule and the packs.
#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace {

using namespace game;

// Checks the board's rules on the stored keys alone, with no screen. The fixture's move() takes a
// roll's steps one at a time and then lands, which keeps the cash paid on the way apart from what
// the cell pays. Other tests call a landing, a build, a claim or a whole roll directly and read
// the counters back. Where the outcome is random, they try seeds until the wanted case turns up or
// check the range over many seeds. Table cases begin with freshState(), because the rules add to
// what is already stored.
class MonopolyTest : public progress_test::StateTest {
protected:
    void openWindow(int left) { setActivityEndTime(kMonopolyKind, now() + left); }
    void setPosition(int cell) { store().setInt("monopoly_user_pos", cell); }
    // Steps the token as the board does after a roll of `steps`, then lands.
    MonopolyLanding move(int steps, int* cashPaid = nullptr) {
        int paid = 0;
        for (int i = 0; i < steps; ++i) paid += monopolyStep().cash;
        if (cashPaid) *cashPaid = paid;
        return monopolyLand(monopolyPosition());
    }
};

TEST_F(MonopolyTest, OpeningTurnsEachTwelveTicketsIntoThreeDice) {
    struct Case { int tickets, dice, left; };
    // Whole dozens are exchanged and the rest stays: 25 tickets are two dozen, so 3 + 6 dice and 1
    // ticket left; 11 tickets change nothing.
    for (const Case c : {Case{25, 3 + 6, 1}, Case{12, 3 + 3, 0}, Case{11, 3, 11}}) {
        freshState();
        store().setInt("monopoly_ticket", c.tickets);
        monopolyOnOpen();
        EXPECT_EQ(monopolyDiceCount(), c.dice) << c.tickets;
        EXPECT_EQ(monopolyTickets(), c.left) << c.tickets;
    }
}

TEST_F(MonopolyTest, AutomaticShowingInTheFirstDaysThenOnlyAtTwelveTickets) {
    struct Case { int left, tickets, shownAgo; bool show; const char* why; };
    const Case cases[] = {
        {432000, 0, -1, true, "window just opened"},
        {259186, 0, -1, true, "last second of the first 172,815 s"},
        {259185, 0, -1, false, "day 3 without tickets"},
        {259185, 12, -1, true, "day 3 with exactly 12 tickets"},
        {259185, 13, -1, false, "13 tickets are not 12"},
        {432001, 0, -1, false, "end beyond the window"},
        {0, 12, -1, false, "window over"},
        {400000, 0, 720, false, "shown 720 s ago"},
        {400000, 0, 721, true, "shown 721 s ago"},
    };
    // The window is 432,000 s long, so 259,186 s left means 172,814 s have gone and the free
    // showing still holds; one second later it needs exactly 12 tickets. A further rule asks for
    // more than 720 s since the last showing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshState();
        openWindow(c.left);
        store().setInt("monopoly_ticket", c.tickets);
        // A negative shownAgo leaves the key unwritten, which stands for a board that was never
        // shown.
        if (c.shownAgo >= 0) store().setInt("monopoly_showtime", static_cast<int>(now() - c.shownAgo));
        EXPECT_EQ(canShowMonopoly(), c.show);
    }
    freshState();
    openWindow(400000);
    markMonopolyShown();
    EXPECT_FALSE(canShowMonopoly());
}

TEST_F(MonopolyTest, MovesWrapAndPayEveryStepButCellZeroOnlyOnLanding) {
    // 1 + 1 from 0: two cells.
    int paid = 0;
    EXPECT_EQ(move(2, &paid).cell, 2);
    // A step pays 185 to 214, so two steps give between 370 and 428.
    EXPECT_GE(paid, 2 * 185);
    EXPECT_LE(paid, 2 * 214);
    // Cell 2 pays nothing on landing, so the cash equals what the steps paid.
    EXPECT_EQ(monopolyCash(), paid);
    // 22 + 4: past cell 0 to cell 2, without its 3,000.
    freshState();
    // 22 + 4 is 26, which wraps to cell 2 and passes cell 0 on its third move.
    setPosition(22);
    const auto landing = move(4, &paid);
    EXPECT_EQ(landing.cell, 2);
    EXPECT_EQ(monopolyCash(), paid);
    // Landing on 0 pays its 3,000.
    freshState();
    setPosition(22);
    // 22 + 2 is 24, which wraps to 0: the same start, but now the landing itself pays the 3,000.
    EXPECT_EQ(move(2, &paid).kind, MonopolyCellKind::StartCash);
    EXPECT_EQ(monopolyCash(), paid + 3000);
}

TEST_F(MonopolyTest, ThePlaneFliesTwelvePaidStepsFromSixToEighteen) {
    setPosition(4);
    int paid = 0;
    const auto landing = move(2, &paid);
    ASSERT_EQ(landing.kind, MonopolyCellKind::Plane);
    // The landing only reports the flight's length; the caller must take the twelve steps itself,
    // as the loop below does.
    EXPECT_EQ(landing.steps, 12);
    // Read after the walk to the plane, so the range below covers the flight alone, 2,220 to
    // 2,568.
    const int before = monopolyCash();
    int steps = 0;
    for (int i = 0; i < landing.steps; ++i, ++steps) monopolyStep();
    EXPECT_EQ(monopolyPosition(), 18);
    EXPECT_GE(monopolyCash() - before, 12 * 185);
    EXPECT_LE(monopolyCash() - before, 12 * 214);
}

TEST_F(MonopolyTest, LandingsPayTheirCellAtOnce) {
    struct Case { int cell; int item; int count; float delay; };
    const Case cases[] = {{1, 3, 1, 0.7f}, {9, kItemCoins, 1000, 1.5f}, {11, 0, 1, 0.7f}, {17, kItemCoins, 1500, 1.5f},
                          {21, 1, 1, 0.7f}, {23, kItemCoins, 1500, 1.5f}, {2, -1, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        freshState();
        const int before = c.item >= 0 ? getItemCount(c.item) : 0;
        // The cell is passed in, so a landing can be tried without moving the token there.
        const auto landing = monopolyLand(c.cell);
        EXPECT_FLOAT_EQ(landing.offerDelay, c.delay);
        if (c.item < 0) {
            EXPECT_EQ(landing.kind, MonopolyCellKind::Nothing);
            continue;
        }
        // Coins go through the same check, as getItemCount also answers for kItemCoins.
        EXPECT_EQ(getItemCount(c.item), before + c.count);
    }
    freshState();
    EXPECT_EQ(monopolyLand(12).kind, MonopolyCellKind::GiftBox);
}

TEST_F(MonopolyTest, LuckyRewardPaysOneOfThreePrizes) {
    std::set<int> seen;
    // Stops early once all three prizes have turned up; the size check after the loop fails if 39
    // seeds were not enough.
    for (std::uint32_t seed = 1; seed < 40 && seen.size() < 3; ++seed) {
        freshState();
        engine::Random::seed(seed);
        const auto landing = monopolyLand(3);
        ASSERT_EQ(landing.kind, MonopolyCellKind::Lucky);
        seen.insert(landing.lucky);
        switch (landing.lucky) {
        // The amounts are totals from a fresh state: cash and extra coins start at 0 and dice at
        // 3, so the dice prize leaves 4.
        case 0: EXPECT_EQ(monopolyCash(), 8000); EXPECT_FLOAT_EQ(landing.offerDelay, 1.1f); break;
        case 1: EXPECT_EQ(monopolyDiceCount(), 4); EXPECT_LT(landing.offerDelay, 0); break;
        case 2: EXPECT_EQ(monopolyExtraCoins(), 5000); EXPECT_FLOAT_EQ(landing.offerDelay, 0.9f); break;
        default: ADD_FAILURE() << landing.lucky;
        }
        EXPECT_EQ(monopolyLuckyToShow(), landing.lucky) << "kept to show with the payment";
    }
    EXPECT_EQ(seen.size(), 3u);
    clearMonopolyLuckyToShow();
    EXPECT_EQ(monopolyLuckyToShow(), -1);
    // The prizes are 0 to 2; a stored value outside that range reads as none instead of reaching
    // the display.
    for (int damaged : {3, -2, 99}) {
        store().setInt("monopoly_lucky_show", damaged);
        EXPECT_EQ(monopolyLuckyToShow(), -1) << damaged;
    }
    // A valid prize is stored on purpose, so that the -1 can only come from the reset.
    store().setInt("monopoly_lucky_show", 1);
    resetMonopoly();
    EXPECT_EQ(monopolyLuckyToShow(), -1) << "a new window shows no old prize";
}

TEST_F(MonopolyTest, GiftBoxDrawsFourBoxesWithTheirCounts) {
    for (std::uint32_t seed = 1; seed < 30; ++seed) {
        engine::Random::seed(seed);
        const auto boxes = monopolyGiftBoxDraw();
        ASSERT_EQ(boxes.size(), 4u);
        for (const auto& b : boxes) {
            ASSERT_GE(b.kind, 0);
            ASSERT_LE(b.kind, 14);
            // The count depends on the kind: 10 to 15 for kinds 7 to 10, 2,000 to 2,599 coins, a
            // fixed 30 for kind 13 and one of anything else.
            if (b.kind >= 7 && b.kind <= 10) EXPECT_TRUE(b.count >= 10 && b.count <= 15);
            else if (b.kind == kItemCoins) EXPECT_TRUE(b.count >= 2000 && b.count < 2600);
            else if (b.kind == 13) EXPECT_EQ(b.count, 30);
            else EXPECT_EQ(b.count, 1);
        }
    }
}

TEST_F(MonopolyTest, BuildingsTakeTheirPriceAndStoreTheCountInOneStep) {
    // The argument is the number already built, so 0 gives the first price and 11 the twelfth.
    EXPECT_EQ(buildCost(0), 3000);
    EXPECT_EQ(buildCost(11), 25000);
    EXPECT_EQ(buildCost(12), -1) << "no price with twelve built";
    // One short of the price, to show that a refused build changes neither the cash nor the count.
    addMonopolyCashStored(2999);
    EXPECT_FALSE(monopolyBuildNext().built) << "cash short: nothing";
    EXPECT_EQ(monopolyCash(), 2999);
    EXPECT_EQ(monopolyBuildingsBuilt(), 0);
    addMonopolyCashStored(1);
    const int coins = getCoins(), dice = monopolyDiceCount();
    const auto b = monopolyBuildNext();
    ASSERT_TRUE(b.built);
    EXPECT_EQ(b.cost, 3000);
    EXPECT_EQ(monopolyCash(), 0);
    EXPECT_EQ(monopolyBuildingsBuilt(), 1);
    // Three rewards come with the first building: 2,000 coins, an item of kind 5 or lower in the
    // middle, and a die.
    ASSERT_EQ(b.rewards.size(), 3u);
    EXPECT_EQ(getCoins(), coins + 2000);
    EXPECT_EQ(monopolyDiceCount(), dice + 1);
    EXPECT_LE(b.rewards[1].kind, 5);
}

TEST_F(MonopolyTest, TheTwelfthBuildingLeadsToTheBigRewardPaidOnceAndARestartedBoard) {
    store().setInt("monopoly_finish_count", 11);
    store().setInt("monopoly_ticket", 7);
    store().setInt("monopoly_dice_count", 9);
    addMonopolyExtraCoinsStored(6500);
    // Exactly the twelfth price, so the build succeeds with nothing to spare.
    addMonopolyCashStored(25000);
    EXPECT_EQ(monopolyClaimBigReward(), 0) << "not before the twelfth";
    ASSERT_TRUE(monopolyBuildNext().built);
    EXPECT_EQ(monopolyNextPrice(), -1);
    EXPECT_FALSE(monopolyBuildNext().built);
    // Read after the build, since a building pays coins too and would blur the claim's 46,500.
    const int coins = getCoins();
    EXPECT_EQ(monopolyClaimBigReward(), 40000 + 6500);
    EXPECT_EQ(getCoins(), coins + 46500);
    // The first claim sets the count back to 0, so the condition of twelve buildings no longer
    // holds.
    EXPECT_EQ(monopolyClaimBigReward(), 0) << "a second claim pays nothing";
    EXPECT_EQ(monopolyBuildingsBuilt(), 0);
    EXPECT_EQ(monopolyPosition(), 0);
    EXPECT_EQ(monopolyCash(), 0);
    EXPECT_EQ(monopolyExtraCoins(), 0);
    // The nine dice held before are not carried over; a new run starts with three.
    EXPECT_EQ(monopolyDiceCount(), 3);
    EXPECT_EQ(monopolyTickets(), 7) << "tickets outlive runs";
}

TEST_F(MonopolyTest, StoredPositionAndBuildingsAreKeptInRange) {
    // Raw values outside the board are limited on reading: 99 becomes the last cell, 23, and 40
    // buildings become 12, so no price is looked up past the table.
    store().setInt("monopoly_user_pos", 99);
    store().setInt("monopoly_finish_count", 40);
    EXPECT_EQ(monopolyPosition(), 23);
    EXPECT_EQ(monopolyBuildingsBuilt(), 12);
    EXPECT_EQ(monopolyNextPrice(), -1);
    store().setInt("monopoly_user_pos", -5);
    store().setInt("monopoly_finish_count", -1);
    EXPECT_EQ(monopolyPosition(), 0);
    EXPECT_EQ(monopolyBuildingsBuilt(), 0);
}

TEST_F(MonopolyTest, ActionRuleAndShopOffer) {
    struct Case { int dice, cash, built; bool tickets, roll, offer; const char* why; };
    const Case cases[] = {
        {0, 0, 0, true, false, true, "no dice, cash short"},
        {0, 3000, 0, true, false, false, "no dice, cash covers"},
        {1, 2999, 0, false, true, false, "dice, cash short"},
        {1, 3000, 0, false, false, false, "dice and cash: the build card alone"},
        {2, 90000, 12, false, true, false, "twelve built: no price"},
    };
    // Without dice the tickets are offered, and the shop only if the cash is short of the next
    // price as well. With dice, rolling is allowed until the cash covers a building; 90,000 with
    // twelve built still rolls, as there is no price to cover.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshState();
        store().setInt("monopoly_dice_count", c.dice);
        store().setInt("monopoly_cash_count", c.cash);
        store().setInt("monopoly_finish_count", c.built);
        const auto a = monopolyActions();
        EXPECT_EQ(a.tickets, c.tickets);
        EXPECT_EQ(a.roll, c.roll);
        EXPECT_EQ(monopolyShopOfferDue(), c.offer);
    }
}

TEST_F(MonopolyTest, RollSpendsADieAndResetKeepsTickets) {
    store().setInt("monopoly_dice_count", 0);
    EXPECT_FALSE(monopolyRoll().rolled);
    store().setInt("monopoly_dice_count", 7);
    const auto r = monopolyRoll();
    ASSERT_TRUE(r.rolled);
    EXPECT_EQ(monopolyDiceCount(), 6);
    // One spent die stands for a throw of two, hence 2 to 12 steps.
    EXPECT_TRUE(r.steps() >= 2 && r.steps() <= 12);
    store().setInt("monopoly_ticket", 5);
    resetMonopoly();
    EXPECT_EQ(monopolyDiceCount(), 3) << "3 even from more";
    EXPECT_EQ(monopolyTickets(), 5);
}

TEST_F(MonopolyTest, PacksGrantTheirDiceAndItems) {
    struct Case { int pack, dice; std::vector<std::pair<int, int>> items; };
    const Case cases[] = {{0, 5, {{1, 5}, {2, 9}}}, {1, 9, {{0, 8}, {3, 9}}}, {2, 15, {{0, 10}, {1, 10}, {6, 10}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        freshState();
        // Taken before the grant, in the order of c.items, so the index below matches the two
        // lists.
        std::vector<int> before;
        for (auto [kind, n] : c.items) before.push_back(getItemCount(kind));
        monopolyGrantPack(c.pack);
        EXPECT_EQ(monopolyBuyIndex(), c.pack);
        // A fresh state has three dice and the pack adds to them: pack 0 leaves 8.
        EXPECT_EQ(monopolyDiceCount(), 3 + c.dice);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(getItemCount(c.items[i].first), before[i] + c.items[i].second);
    }
}

TEST_F(MonopolyTest, APlaneRollIsStoredWholeWithItsTwelveFurtherSteps) {
    // From cell 0 a six lands on the plane; find a seed that rolls one.
    MonopolyPlay play;
    // The search relies on planeAt being negative when no plane was met, also in a newly made
    // MonopolyPlay, or the loop would not start.
    for (std::uint32_t seed = 1; seed < 400 && play.planeAt < 0; ++seed) {
        freshState();
        engine::Random::seed(seed);
        play = monopolyPlayRoll();
    }
    ASSERT_EQ(play.planeAt, 6);
    // Six steps to the plane and twelve in flight are kept in one list, ready to be replayed in
    // order.
    ASSERT_EQ(play.steps.size(), 18u);
    EXPECT_EQ(monopolyPosition(), 18);
    // The landing is that of the final cell, not of the plane passed on the way.
    EXPECT_EQ(play.landing.cell, 18);
    int cash = 0;
    for (const auto& st : play.steps) cash += st.cash;
    EXPECT_EQ(monopolyCash(), cash) << "every step's cash, the plane's too, with the die";
    EXPECT_EQ(monopolyDiceCount(), 2);
}

TEST_F(MonopolyTest, AGiftBoxIsStoredFromItsDrawToItsClaimAndPaysOnlyTheOpenBoxes) {
    EXPECT_FALSE(monopolyGiftBoxPending());
    EXPECT_FALSE(monopolyOpenGiftBox(0)) << "no box without a gift box";
    const auto boxes = monopolyGiftBoxStart();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(monopolyGiftBoxStart().at(3).kind, boxes[3].kind) << "the same boxes until the claim";
    EXPECT_TRUE(monopolyOpenGiftBox(2));
    EXPECT_FALSE(monopolyOpenGiftBox(2));
    EXPECT_TRUE(monopolyOpenGiftBox(0));
    EXPECT_TRUE(monopolyOpenGiftBox(3));
    EXPECT_FALSE(monopolyOpenGiftBox(1)) << "three at most";
    // Bit n stands for box n: boxes 0, 2 and 3 give 0b1101.
    EXPECT_EQ(monopolyGiftBoxOpenMask(), 0b1101);
    const auto paid = monopolyClaimGiftBox();
    // The claim returns all four places, so the indexes still match the boxes; the closed one has
    // kind -1 and paid nothing.
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(paid[1].kind, -1);
    EXPECT_EQ(paid[2].kind, boxes[2].kind);
    EXPECT_FALSE(monopolyGiftBoxPending());
    EXPECT_TRUE(monopolyClaimGiftBox().empty()) << "a second claim pays nothing";
    // A damaged record is dropped, never read past its end.
    for (const char* bad : {"1*2*3", "x*1*2*3*4*5*6*7*0", "1*2*3*4*5*6*7*8*9*10"}) {
        store().setString("monopoly_gift_box", bad);
        EXPECT_FALSE(monopolyGiftBoxPending()) << bad;
    }
    // The right shape with values out of range is repaired, not dropped: kind 99 becomes 14,
    // 999,999 coins become 2,599, and of the mask 255 the lowest three boxes stay open.
    store().setString("monopoly_gift_box", "99*5*11*999999*0*0*3*1*255");
    const auto kept = monopolyGiftBoxStart();
    EXPECT_EQ(kept[0].kind, 14);
    EXPECT_EQ(kept[1].count, 2599);
    EXPECT_EQ(monopolyGiftBoxOpenMask(), 0b0111) << "three open at most";
}

}  // namespace
