// Car race rules: loading, finish order and ranking, driver chances, catch-up, show rule, the reward.
#include "game/events/race/car_race_state.h"

#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/progress_test_util.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Works on the race record without any screen. Tests write a whole record as text, change single
// slots through rec(), call a rule and read the slots back. Driver d has its steps in slot d + 1
// and its chance in slot d + 5.
class CarRaceTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        progress_test::StateTest::SetUp();
        game::setActivityEndTime(game::kActivityCarRace, now() + 80000);
    }
    void storeRecord(const std::string& text) {
        store().setString("car_real_config", text);
        game::loadCarRace();
    }
    // This is the live record, not a copy: writing to a slot changes what the rules see next but
    // stores nothing by itself.
    std::vector<std::int32_t>& rec() { return game::carRaceRecord(); }
};

TEST_F(CarRaceTest, StoredTextLoadsPaddedOrKept) {
    // A text of a single number is not taken as a record: "9" gives 18 zeros and no 9 in slot 0.
    // Two numbers, as in "5*1" below, are kept and padded.
    const char* zeros[] = {"", "9"};
    for (const char* t : zeros) {
        storeRecord(t);
        EXPECT_EQ(rec(), std::vector<std::int32_t>(18, 0)) << t;
    }
    storeRecord("5*1");
    EXPECT_EQ(rec().size(), 18u);
    EXPECT_EQ(rec()[0], 5);
    EXPECT_EQ(rec()[1], 1);
    std::string longer = "0";
    for (int i = 1; i < 20; ++i) longer += "*" + std::to_string(i);
    storeRecord(longer);
    game::saveCarRace();
    // The two flags read 16 and 17 as set; the slots past the table are kept.
    EXPECT_EQ(store().getString("car_real_config"), "0*1*2*3*4*5*6*7*8*9*10*11*12*13*14*15*1*1*18*19");
}

// A racer who reaches 15 pushes those already over the line up by one, so the highest value is the
// earliest finisher. The player goes 15, 16, 17 as two drivers follow, and plain sorting by steps
// gives the finish order.
TEST_F(CarRaceTest, FinishOrderRanksTheFirstFinisherFirst) {
    storeRecord("14*14*14*0*0*0*0*0*0*0*0*0*0*0*1*0*0*0");
    game::addCarRaceWin();       // player finishes at 15
    // A chance of 100 makes each try a sure step, which keeps the order of finishing fixed.
    rec()[5] = 100;
    rec()[6] = 100;
    game::tryCarRaceBotStep(0);  // driver 0 finishes: player 16
    game::tryCarRaceBotStep(1);  // driver 1 finishes: player 17, driver 0 16
    EXPECT_EQ(rec()[0], 17);
    EXPECT_EQ(rec()[1], 16);
    EXPECT_EQ(rec()[2], 15);
    EXPECT_EQ(game::carRaceRanking(), (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(game::carRacePodiumOpen());
    game::addCarRaceWin();
    EXPECT_EQ(rec()[0], 17) << "a full podium stops the race";

    storeRecord("3*3*0*3*0*0*0*0*0*0*0*0*0*0*1*0*0*0");
    EXPECT_EQ(game::carRaceRanking(), (std::array<int, 5>{0, 1, 3, 2, 4})) << "ties to the lower number";
    storeRecord("0*3*0*0*0*0*0*0*0*0*0*0*0*0*1*0*0*0");
    EXPECT_EQ(game::carRacePlayerPlace(), 0) << "no step yet";
    EXPECT_FALSE(game::carRaceRewardPending());
}

TEST_F(CarRaceTest, DriversStepByChanceAndByWholeMinutes) {
    storeRecord("0*0*0*0*0*0*100*100*100*0*0*0*0*0*1*0*0*0");
    rec()[14] = static_cast<std::int32_t>(now());
    for (int i = 0; i < 50; ++i) game::tryCarRaceBotStep(0);
    EXPECT_EQ(rec()[1], 0) << "chance 0 never moves";

    rec()[14] = static_cast<std::int32_t>(now() - 59);
    game::catchUpCarRaceBots();
    EXPECT_EQ(rec()[2], 0);
    // 185 s hold three whole minutes, so drivers with chance 100 make three steps.
    rec()[14] = static_cast<std::int32_t>(now() - 185);
    game::catchUpCarRaceBots();
    EXPECT_EQ(rec()[2], 3);
    EXPECT_EQ(rec()[4], 3);
    EXPECT_EQ(rec()[14], now()) << "the 5 s beyond the last minute are dropped";

    // A time of 0 means no catch-up has run yet. It only sets the clock; counting from 0 would
    // give the drivers a huge number of minutes.
    rec()[14] = 0;
    game::catchUpCarRaceBots();
    EXPECT_EQ(rec()[14], now());
    EXPECT_EQ(rec()[2], 3);
}

TEST_F(CarRaceTest, ShowRuleNeedsAGainAboveThree) {
    // The player's gain over the shown steps is exactly 3, which is not enough. A driver's gain of
    // 4 is, and it comes back as the second value.
    storeRecord("3*0*2*0*0*0*0*0*0*0*0*0*0*0*1*0*0*0");
    EXPECT_FALSE(game::canShowCarRace().first);
    rec()[3] = 4;
    EXPECT_EQ(game::canShowCarRace(), (std::pair<bool, int>{true, 4}));
    // An end time equal to now already counts as closed.
    game::setActivityEndTime(game::kActivityCarRace, now());
    EXPECT_FALSE(game::canShowCarRace().first);
}

TEST_F(CarRaceTest, ThePlaceRewardIsStoredWithItsFlagOnce) {
    // The player has 15 steps but slot 9 still says 14, so the reward waits until the screen has
    // shown the crossing.
    storeRecord("15*3*2*1*0*0*0*0*0*14*0*0*0*0*1*0*0*0");
    EXPECT_FALSE(game::carRaceRewardPending()) << "the line is not shown crossed yet";
    rec()[9] = 15;
    ASSERT_TRUE(game::carRaceRewardPending());
    const int booster = game::getItemCount(3);
    EXPECT_TRUE(game::grantCarRaceReward(nullptr));
    EXPECT_EQ(game::getItemCount(3), booster + 1);
    const auto stored = game::PackedRecord::parse(store().getString("car_real_config"));
    EXPECT_EQ(stored[16], 1) << "paid and marked in one stored step";
    EXPECT_FALSE(game::grantCarRaceReward(nullptr));
    EXPECT_EQ(game::getItemCount(3), booster + 1);
}

TEST_F(CarRaceTest, ResetDrawsChancesAndAWinSteps) {
    game::resetCarRace();
    // The chances are random, so only their range, 5 to 59 with both ends included, can be
    // checked.
    for (int d = 0; d < 4; ++d) {
        EXPECT_GE(game::carRaceBotChance(d), 5);
        EXPECT_LE(game::carRaceBotChance(d), 59);
    }
    game::addCarRaceWin();
    EXPECT_EQ(game::carRacePlayerProgress(), 1);
    EXPECT_EQ(game::carTrackX(15), 666);
}

}  // namespace
