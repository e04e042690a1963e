// Egg smash record: reset, price, prize order, one smash and its grant, board change, show rule.
#include "game/sidegames/eggsmash/egg_smash_state.h"

#include <algorithm>
#include <set>

#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Checks the egg smash rules on the stored record, with no scene involved. Most tests reset the
// record, change tickets, prizes or the event's end time, and read the result back through the
// same functions the game uses. The sequence they protect is paying ten tickets, arming the
// hammer, smashing one egg, receiving its prize and being unarmed again.
class EggSmashTest : public progress_test::StateTest {
protected:
    // Writing the setting is not enough: the load is what brings the text into the state the other
    // functions read.
    void storeRecord(const std::string& text) {
        store().setString("egg_smash_config", text);
        game::loadEggSmashConfig();
    }
};

TEST_F(EggSmashTest, ResetKeepsOnlyTheGuideStep) {
    storeRecord("42");
    EXPECT_EQ(game::eggTickets(), 0) << "one piece is ignored";
    storeRecord("3*4*1*5*1*2*3*4*5*6*7*8*9*0*1*1*1*1*1*1*1*1*1*1*0*0*0*0*0*0*0*0*0*0*0*1*6*2*0*1");
    game::resetEggSmash();
    EXPECT_EQ(game::eggTickets(), 10);
    EXPECT_EQ(game::eggSmashBoard(), 1);
    EXPECT_EQ(game::eggRewardSet(), 0);
    EXPECT_EQ(game::eggSmashesDone(), 0);
    EXPECT_EQ(game::eggSmashPrizeOf(0), -1);
    EXPECT_FALSE(game::eggHammerArmed());
    EXPECT_EQ(game::eggShopPosition(), 0);
    // Six comes from the record loaded above, while the other values checked here are back at
    // their starting point.
    EXPECT_EQ(game::eggSmashGuideStep(), 6);
}

TEST_F(EggSmashTest, PrizeOrderPutsTheGrandPrizeNinthOrTenth) {
    const std::array<int, 9> d{3, 1, 4, 9, 2, 6, 5, 8, 7};
    // The nine drawn slots keep their order and only the place of slot 0 changes. A second
    // argument of 1 puts it tenth; 8 puts it ninth and moves the last drawn slot, 7, to the end.
    const auto late = game::eggPrizeOrder(d, 1);
    EXPECT_EQ(late, (std::array<int, 10>{3, 1, 4, 9, 2, 6, 5, 8, 7, 0}));
    const auto early = game::eggPrizeOrder(d, 8);
    EXPECT_EQ(early, (std::array<int, 10>{3, 1, 4, 9, 2, 6, 5, 8, 0, 7}));

    int ninth = 0;
    for (int board = 0; board < 400; ++board) {
        game::resetEggSmash();
        game::drawEggPrizes();
        std::set<int> seen;
        for (int k = 0; k < 10; ++k) seen.insert(game::eggSmashPrizeOf(k));
        ASSERT_EQ(seen.size(), 10u) << "every prize slot once";
        ASSERT_TRUE(game::eggSmashPrizeOf(9) == 0 || game::eggSmashPrizeOf(8) == 0);
        ninth += game::eggSmashPrizeOf(8) == 0 ? 1 : 0;
        // With the clock standing still, every board would repeat the same draw and the count
        // would end at 0 or 400.
        engine::LocalClock::advance(0.001);  // the draw is seeded by the time of day
    }
    // The limits lie evenly around 100, a quarter of the 400 boards, with enough room for chance.
    EXPECT_GT(ninth, 50);
    EXPECT_LT(ninth, 150);
}

TEST_F(EggSmashTest, PayingArmsAndTheSmashGrantsWithItsRecord) {
    game::resetEggSmash();
    game::addEggTickets(-1);
    EXPECT_FALSE(game::payEggSmash()) << "9 tickets pay nothing";
    EXPECT_EQ(game::eggTickets(), 9);
    EXPECT_TRUE(game::smashEgg(0).granted.empty()) << "not armed";

    game::addEggTickets(1);
    ASSERT_TRUE(game::payEggSmash());
    EXPECT_EQ(game::eggTickets(), 0);
    EXPECT_TRUE(game::eggHammerArmed());

    // Prize slot 1 of set 0 first: 500 coins.
    for (int k = 0; k < 10; ++k) game::setEggSmashPrizeOf(k, (k + 1) % 10);
    const int coins = game::getCoins();
    // The loop above gives smash k the prize (k + 1) % 10. Prizes follow the order of smashing and
    // not the egg, so the first smash wins slot 1 although it hits egg 4.
    const auto r = game::smashEgg(4);
    EXPECT_EQ(r.prize, 1);
    EXPECT_EQ(game::getCoins(), coins + 500) << "granted as the smash is stored";
    EXPECT_TRUE(game::eggSmashed(4));
    EXPECT_TRUE(game::eggPrizeWon(1));
    EXPECT_EQ(game::eggSmashesDone(), 1);
    EXPECT_FALSE(game::eggHammerArmed());
    EXPECT_TRUE(game::smashEgg(5).granted.empty()) << "the next smash needs paying again";

    // Prize slot 2 is a small box: opened on the spot, 2000 coins and one booster.
    game::setEggHammerArmed(true);
    const int before = game::getCoins();
    const auto box = game::smashEgg(5);
    ASSERT_EQ(box.granted.size(), 2u);
    EXPECT_EQ(box.granted[0], (game::EggReward{11, 2000}));
    // The booster is drawn at random, so only its range of kinds can be checked.
    EXPECT_GE(box.granted[1].kind, 0);
    EXPECT_LE(box.granted[1].kind, 6);
    EXPECT_EQ(game::getCoins(), before + 2000);
}

TEST_F(EggSmashTest, BoardChangeSwitchesTheSetOnFivesAndAfter) {
    game::resetEggSmash();
    game::addEggTickets(7);
    const struct {
        // The set is 1 on boards 5 and 10 and returns to 0 on the board after. The cases build on
        // one another and must stay in rising order, because the loop below can only move forward.
        int board, nextBoard, set;
    } cases[] = {{1, 2, 0}, {4, 5, 1}, {5, 6, 0}, {9, 10, 1}, {10, 11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        while (game::eggSmashBoard() < c.board) {
            game::startNextEggBoard();
            game::switchEggBoardSet();
        }
        // A prize is marked as won by hand, so that the check below can tell whether the board
        // change cleared it.
        game::setEggPrizeWon(3, true);
        game::startNextEggBoard();
        game::switchEggBoardSet();
        EXPECT_EQ(game::eggSmashBoard(), c.nextBoard);
        EXPECT_EQ(game::eggRewardSet(), c.set);
        EXPECT_FALSE(game::eggPrizeWon(3));
        EXPECT_EQ(game::eggSmashPrizeOf(0), -1);
        // Ten from the reset plus seven added: no board change may touch the tickets.
        EXPECT_EQ(game::eggTickets(), 17);
    }
}

TEST_F(EggSmashTest, ShowRuleAndWindow) {
    game::resetEggSmash();
    // One second more than three days before the end, the time left is reported as -1.
    game::setActivityEndTime(game::kActivityEggSmash, now() + 259201);
    EXPECT_EQ(game::eggSmashTimeLeft(), -1);
    game::setActivityEndTime(game::kActivityEggSmash, now() + 172786);
    game::addEggTickets(-10);
    // With no tickets, the event still shows at 172786 s before its end but not at 1000 s. Having
    // ten tickets brings it back even that late.
    EXPECT_TRUE(game::mayShowEggSmash());
    game::setActivityEndTime(game::kActivityEggSmash, now() + 1000);
    EXPECT_FALSE(game::mayShowEggSmash());
    game::addEggTickets(10);
    EXPECT_TRUE(game::mayShowEggSmash());
    // A show time that has already passed hides the event, although the tickets and the time left
    // are unchanged.
    game::storeInt64("EggSmash_run_showtime", now() - 100);
    EXPECT_FALSE(game::mayShowEggSmash());
}

}  // namespace
