// Jackpot drop rules: tickets into free drops, the show rule, the drop's charge and refund, slots, boost.
#include "game/sidegames/jackpot/jackpot_state.h"

#include "game/app/app_hooks.h"
#include "game/progress/items/coins.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Tests in this group call the game functions directly and read the stored keys back, so no scene
// has to run.
class JackpotStateTest : public progress_test::StateTest {
protected:
    // The end time is set relative to the test clock. With left = 0 the end falls on the current
    // second, which already counts as closed for canShowJackpot.
    void openWindow(std::int64_t left = 100000) { game::setActivityEndTime(game::kActivityJackpot, now() + left); }
};

TEST_F(JackpotStateTest, FiveTicketsMakeOneFreeDropAndSixReadFive) {
    // The raw key is written because the reader caps the count: a stored 6 reads as 5.
    store().setInt("jackpot_ticket", 6);
    EXPECT_EQ(game::jackpotTicketCount(), 5);
    // The add starts from the capped reading and not from the stored 6, which would have given 7.
    game::addJackpotTickets(1);
    EXPECT_EQ(store().getInt("jackpot_ticket", 0), 6) << "5 + 1";
    EXPECT_TRUE(game::turnJackpotTicketsIntoDrop());
    EXPECT_EQ(game::jackpotFreeDrops(), 1);
    EXPECT_EQ(game::jackpotTicketCount(), 0);
    // Four tickets are one short of a drop, so the conversion refuses and the free drop from
    // before stays as it was.
    game::addJackpotTickets(4);
    EXPECT_FALSE(game::turnJackpotTicketsIntoDrop());
    EXPECT_EQ(game::jackpotFreeDrops(), 1);
}

TEST_F(JackpotStateTest, TheBoardOpensItselfWithTwoDropsAtMostEvery781Seconds) {
    openWindow();
    store().setInt("dropFreeCount", 1);
    EXPECT_FALSE(game::canShowJackpot()) << "one drop never opens the board";
    store().setInt("dropFreeCount", 2);
    EXPECT_TRUE(game::canShowJackpot());
    game::markJackpotShown();
    EXPECT_FALSE(game::canShowJackpot());
    // Moving the stored show time back replaces waiting. A gap of exactly 781 seconds is already
    // long enough.
    store().setInt64("last_jack_showtime", now() - 781);
    EXPECT_TRUE(game::canShowJackpot());
    openWindow(0);
    EXPECT_FALSE(game::canShowJackpot()) << "outside the window";
}

TEST_F(JackpotStateTest, ADropIsChargedOnceAndGivenBackOnce) {
    store().setInt("dropFreeCount", 0);
    // Adding the difference brings the balance to 3500 whatever the test started with.
    game::addCoins(3500 - game::getCoins());
    EXPECT_EQ(game::chargeJackpotDrop(), game::JackpotCharge::Coins);
    EXPECT_EQ(game::getCoins(), 0) << "exactly 3,500 coins pay the drop";
    EXPECT_EQ(game::chargeJackpotDrop(), game::JackpotCharge::None) << "nothing left to pay with";
    game::refundJackpotDrop();
    // The first refund closes the charge, so this one finds nothing to return and the balance does
    // not reach 7000.
    game::refundJackpotDrop();
    EXPECT_EQ(game::getCoins(), 3500) << "given back once";
    game::addJackpotFreeDrops(1);
    EXPECT_EQ(game::chargeJackpotDrop(), game::JackpotCharge::FreeDrop);
    // Paying the prize closes the charge as well. The free drop stays spent at the refund below,
    // and the 2800 coins in the last check come from this payout.
    EXPECT_EQ(game::payJackpotPrize(2, 0), 3);
    game::refundJackpotDrop();
    EXPECT_EQ(game::jackpotFreeDrops(), 0) << "a paid drop is not given back";
    EXPECT_EQ(game::getCoins(), 3500 + 2800);
}

TEST_F(JackpotStateTest, ADropStoppedInTheAirIsGivenBackAtLaunch) {
    game::addJackpotFreeDrops(1);
    ASSERT_EQ(game::chargeJackpotDrop(), game::JackpotCharge::FreeDrop);
    // The launch's steps run before any screen: the counts read as if the drop never happened.
    game::runStartupSteps();
    EXPECT_EQ(game::jackpotFreeDrops(), 1);
    EXPECT_EQ(game::jackpotDropCharge(), game::JackpotCharge::None);
}

TEST_F(JackpotStateTest, SlotsByPositionAndTheCentrePaysOnlyByTheHole) {
    struct Case {
        engine::Vec2 p;
        int slot;
    };
    // Slot 4 is missing on purpose: a point in the centre at (639, 89) gives -1 just like (640,
    // 400), which is far from the row. Position alone never yields the centre slot here.
    const Case cases[] = {{{526, 219}, 0}, {{554, 184}, 1}, {{583, 164}, 2}, {{612, 154}, 3}, {{639, 89}, -1},
                          {{669, 154}, 5}, {{698, 164}, 6}, {{726, 184}, 7}, {{756, 219}, 8}, {{640, 400}, -1}};
    for (const auto& c : cases) EXPECT_EQ(game::jackpotSlotAt(c.p), c.slot) << c.p.x << "," << c.p.y;
}

TEST_F(JackpotStateTest, TheFourthBoostPressGivesAFreeDropAtMostOncePerThreeHours) {
    const float expected[] = {25.2525f, 50.5050f, 73.2323f};
    std::int64_t t = now();
    for (int i = 0; i < 3; ++i) {
        // The flag starts as true so that the check for false proves the press wrote it.
        bool drop = true;
        ASSERT_TRUE(game::pressJackpotBoost(t, &drop));
        EXPECT_FALSE(drop);
        EXPECT_NEAR(game::jackpotBoostPercent(i + 1), expected[i], 1e-3);
        EXPECT_FALSE(game::pressJackpotBoost(t + 100, &drop)) << "a second press within 3 hours does nothing";
        // Moving on by exactly one gap puts the next press on the boundary, where it must be
        // accepted.
        t += game::kJackpotBoostGap;
    }
    bool drop = false;
    const int before = game::jackpotFreeDrops();
    ASSERT_TRUE(game::pressJackpotBoost(t, &drop));
    EXPECT_TRUE(drop);
    EXPECT_EQ(game::jackpotFreeDrops(), before + 1);
    // The fourth press brings the stored index back to 0, so the percentages start over.
    EXPECT_EQ(store().getInt("goodPercentIndex", -1), 0);
}

TEST_F(JackpotStateTest, GuestIsDrawnOnceInRange) {
    // With -1 stored, the first read has to draw a guest, and the second read must return that
    // same one.
    store().setInt("guestIndex", -1);
    const int g = game::jackpotGuestIndex();
    EXPECT_GE(g, 0);
    EXPECT_LE(g, 29);
    EXPECT_EQ(game::jackpotGuestIndex(), g);
}

}  // namespace
