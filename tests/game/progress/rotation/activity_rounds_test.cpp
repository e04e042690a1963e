// The neighbours' new rounds that the rotation calls, and the adders the grants route to.
#include <map>

#include "game/events/dice_journey/dice_journey_state.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/events/race/car_race_state.h"
#include "game/events/deals/deals_chain_state.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/events/rider/snowman_rider_state.h"
#include "game/events/tournament/tournament_state.h"
#include "game/events/adventurepass/adventure_pass_state.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/events/openbox/open_box_state.h"
#include "game/events/santa/santa_state.h"
#include "game/events/express/treasure_express_state.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/jigsaw/jigsaw_state.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/app/packed_record.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/progress/progress_test_util.h"

namespace {

// Checks what each event's reset leaves in the store, and how the adders treat negative, zero and
// very large amounts. Most events keep a round as one packed list of numbers, so the table test
// seeds such a list with recognisable leftovers, calls the reset and compares the complete result.
// Resets that set an end time, draw random values or count their rounds get tests of their own.
// Expected times are computed from now(), which must not move between a reset and its check.
class ActivityRoundsTest : public progress_test::StateTest {};

// One packed record with its reset and the slots expected afterwards. The values map names just
// the slots that are not 0, apart from the kept one, so a new slot in a record means changing
// length even if it starts at 0.
struct RoundCase {
    const char* key;
    void (*reset)();
    int length;
    int keptSlot;                 // holds 77 before the reset and keeps it; -1: none
    std::map<int, int> values;    // every other slot is 0
};

TEST_F(ActivityRoundsTest, NewRoundsWriteTheirStartValuesAndKeepTheGuide) {
    const RoundCase cases[] = {
        {"panda_bingo_config", game::resetBingoEvent, 182, 4, {{0, 10}, {1, 1}}},
        {"adventure_pass_config", game::resetAdventurePass, 42, 4, {{0, 2}, {1, 1}, {2, 1}, {11, 1}, {12, 2}}},
        {"jolly_santa_config", game::santaResetRound, 8, 2, {{0, 2}, {1, 1}}},
        {"open_box_config", game::openBoxResetRound, 17, 5, {{0, 2}, {1, 1}, {9, 1}, {10, 1}}},
        {"jigsaw_config", game::resetJigsaw, 31, 5, {{2, 2}}},
        {"wonderdeals_config", game::resetDealsChain, 3, 2, {}},
        {"snowman_rider_config", game::resetSnowmanRider, 16, 15,
         {{0, 30}, {2, 1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, 11}}},
        {"egg_smash_config", game::resetEggSmash, 40, 36,
         {{0, 10}, {1, 1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}, {13, -1}}},
        {"panda_maze_config", game::pandaMazeResetRound, 98, 21,
         {{0, 30}, {2, 1}, {5, 11}, {8, -1}, {9, -1}, {10, -1}, {11, -1}, {12, -1}, {13, -1}, {22, 10}}},
        {"flower_sale_config", game::resetFlowerSale, 13, -1,
         {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}}},
        {"magical_sale_config", game::resetMagicalSale, 4, -1, {}},
        {"super_roulette_config", game::resetSuperRoulette, 6, -1, {{0, 30}}},
        {"asiajourney_config", game::resetDiceJourney, 32, 30, {{1, 2}, {2, 7}, {3, 5}, {5, 5}, {6, 5}, {29, 5}, {31, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A stored round in progress: every slot 5, one longer than the record.
        std::vector<std::int32_t> old(c.length + 1, 5);
        // 77 differs from the 5 in the other slots and from the start values in the table, so it
        // can be there afterwards just by having been kept.
        if (c.keptSlot >= 0) old[c.keptSlot] = 77;
        store().setString(c.key, game::PackedRecord::format(old));
        engine::resetProcessState();  // the feature reloads the record above
        // Written a second time so that the seeded text is what the store holds when the reset
        // runs.
        store().setString(c.key, game::PackedRecord::format(old));
        c.reset();
        // Starts as zeros over the full length, so a leftover 5 or the extra last slot makes the
        // comparison fail. For jolly_santa_config the list becomes 2, 1, 77, 0, 0, 0, 0, 0.
        std::vector<std::int32_t> expected(c.length, 0);
        for (const auto& [slot, value] : c.values) expected[slot] = value;
        if (c.keptSlot >= 0) expected[c.keptSlot] = 77;
        const auto stored = game::PackedRecord::parse(store().getString(c.key));
        // The key is compared as a std::string because two char pointers would compare addresses.
        // The size test protects the reads of slots 17 and 18; a shorter record goes straight to
        // the comparison and fails there.
        if (c.key == std::string("asiajourney_config") && stored.size() > 18) {
            // The journey's new round draws its task: a deadline 100,800 s on, a type and a need.
            expected[16] = static_cast<std::int32_t>(now() + 100800);
            // Type and need are drawn, so they are copied from the result to let the comparison
            // pass; the need is then held to at least 2.
            expected[17] = stored[17];
            expected[18] = stored[18];
            EXPECT_GE(stored[18], 2);
        }
        EXPECT_EQ(stored, expected);
    }
}

TEST_F(ActivityRoundsTest, RoundsThatSetTheirOwnEnd) {
    game::resetRunMiniGame();
    EXPECT_EQ(game::getActivityEndTime(1), now() + 172800);
    EXPECT_EQ(store().getInt("monkey_run_ticket"), 30);
    // The time left is worked out from the end stored above, so both have to agree on two days
    // (172,800 s).
    EXPECT_EQ(game::runMiniGameTimeLeft(), 172800);

    game::resetTreasureWheel();
    EXPECT_EQ(game::getTreasureWheelTimeLeft(), 86400);
    EXPECT_TRUE(store().has("treasure_wheel_elite"));

    game::resetTournament();
    // Twelve hours fit the formula while the fixture's local clock stands at noon; another fixed
    // time of day would change this number.
    EXPECT_EQ(game::getActivityEndTime(0), now() + 12 * 3600) << "now plus the local time of day";
    EXPECT_EQ(store().getInt("tournament_idx"), 1);

    game::resetShellTower();
    // For this event a new round means not running: no floor chosen and no time left.
    EXPECT_EQ(store().getInt("shell_floor"), -1);
    EXPECT_EQ(game::shellTowerTimeLeft(), -1);

    // A leftover count of 9 shows that the reset replaces the dice with 3 and does not add to
    // them.
    store().setInt("monopoly_dice_count", 9);
    game::resetMonopoly();
    EXPECT_EQ(game::monopolyDiceCount(), 3);
}

TEST_F(ActivityRoundsTest, CarRaceDrawsBotChancesAndKeepsSlot17) {
    // Eighteen slots, with 42 in the last one. It comes back as 1 below, so the flag is kept as
    // set or not set, not as its number.
    store().setString("car_real_config", "1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*42");
    game::resetCarRace();
    const auto v = game::PackedRecord::parse(store().getString("car_real_config"));
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[17], 1) << "the start popup's flag kept, read as set";
    EXPECT_EQ(v[14], now());
    // Slots 5 to 8 hold one drawn chance for each of four bots, so a range is checked instead of a
    // value.
    for (int d = 0; d < 4; ++d) {
        EXPECT_GE(v[5 + d], 5);
        EXPECT_LE(v[5 + d], 59);
    }
    EXPECT_EQ(v[0], 0);
}

TEST_F(ActivityRoundsTest, TreasureExpressCountsItsRounds) {
    // The last slot counts the rounds and goes from 4 to 5; the 3s in the other slots must give
    // way to the start values.
    store().setString("treasure_express_config", "3*3*3*3*3*3*3*3*4");
    game::treasureExpressResetRound();
    EXPECT_EQ(store().getString("treasure_express_config"), "10*1*8*0*0*0*0*0*5");
}

TEST_F(ActivityRoundsTest, AddersNeverGoBelowZeroAndKeysReset) {
    game::openBoxAddKeys(5);
    // 5 - 9 would be -4, which is stored as 0.
    game::openBoxAddKeys(-9);
    EXPECT_EQ(game::openBoxKeys(), 0) << "a negative sum gives 0";
    game::openBoxAddKeys(4);
    // Adding 0 is a reset and not a no-op: the 4 keys from the line above are gone afterwards.
    game::openBoxAddKeys(0);
    EXPECT_EQ(game::openBoxKeys(), 0) << "adding 0 gives 0";
    game::santaAddTickets(-3);
    EXPECT_EQ(game::santaTickets(), 0);
    game::addJourneyDice(2147483647);
    // The count already stands at the largest 32-bit value, so it has to stay there; a plain
    // addition would overflow.
    game::addJourneyDice(10);
    EXPECT_EQ(game::journeyDiceCount(), 2147483647);
    game::addMonopolyDice(-10);
    EXPECT_EQ(game::monopolyDiceCount(), 0);
}

}  // namespace
