// The activity rotation: its start test, the pass over the ring, kind 0's own test and the band.
#include "game/progress/rotation/event_rotation.h"

#include "game/events/tournament/tournament_state.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/level/level_flow.h"
#include "game/app/packed_record.h"
#include "game/progress/progress_test_util.h"

namespace {

// Drives the activity rotation at three depths: the start test for one kind, the whole pass over
// the ring, and the bare record with its end times and run counts. A pass reads the record,
// computes the band of run counts, then walks the ring from a position given by the clock's second
// and opens kinds until four run. Kind 0 is the exception and follows its own test. The running
// list, the record and the clock are shared state, so cases in a loop begin with freshState() and
// set the level again afterwards.
class RotationTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        game::setPlayerLevel(31);
    }
    // Changes just the second of the local clock and fixes it there. Second 0 starts the pass at
    // ring position 0, second 10 at position 10.
    void atSecond(int second) {
        engine::LocalDateTime t = engine::LocalClock::now();
        t.second = second;
        engine::LocalClock::setFixed(t);
    }
    // Runs only the pass's first steps, so tryStartActivity sees the band and the running list.
    void prepare() {
        // The record comes first because the band is computed from the run counts in it.
        game::loadActivityRecord();
        game::computeActivityBand();
    }
};

TEST_F(RotationTest, StartTest) {
    // A window of one day against a gap of five days (432,000 s).
    constexpr int kWindow = 86400, kGap = 432000;
    const struct {
        int runCount;  // of kind 8; the other kinds stay 0
        int level;
        int running;                // kinds already running
        long long endFromNow;       // 0: never run
        bool opens;
        const char* why;
    } cases[] = {
        {0, 31, 0, 0, true, "never run"},
        {1, 31, 0, 0, true, "one above the lowest"},
        {2, 31, 0, 0, false, "two above the lowest"},
        {0, 30, 0, 0, false, "below the level"},
        {0, 31, 4, 0, false, "four running"},
        {0, 31, 3, 0, true, "three running"},
        {0, 31, 0, -kGap, true, "ended exactly one gap ago"},
        {0, 31, 0, -kGap + 1, false, "one second short of the gap"},
        {0, 31, 0, kGap + 1, true, "clock set back past the gap"},
        {0, 31, 0, 1000, false, "window still open"},
    };
    // The gap is a distance in either direction: an end 432,000 s ago opens and 431,999 s ago does
    // not, while an end 432,001 s ahead is taken for a clock that was set back. Run counts may be
    // at most one above the lowest, so 1 against 0 opens and 2 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshState();
        game::setPlayerLevel(c.level);
        game::setActivitySlot(8, c.runCount);
        if (c.endFromNow) game::setActivityEndTime(8, now() + c.endFromNow);
        prepare();
        // Kinds from 20 upwards just fill the running list, so kind 8 itself is not among them.
        for (int k = 0; k < c.running; ++k) game::markActivityRunning(20 + k);
        // Taken after prepare(), so that the comparison covers tryStartActivity alone.
        const std::string before = store().getString("activities_config");
        EXPECT_EQ(game::tryStartActivity(8, 31, kWindow, kGap), c.opens);
        if (c.opens) {
            EXPECT_EQ(game::getActivityEndTime(8), now() + kWindow);
            EXPECT_EQ(game::activityRunCount(8), c.runCount + 1);
            EXPECT_EQ(game::wishWheelTimeLeft(), kWindow);
        } else {
            EXPECT_EQ(store().getString("activities_config"), before) << "a refusal changes nothing";
        }
    }
}

TEST_F(RotationTest, NeverRestartsAWindowLongerThanItsGap) {
    // Panda home (18) and panda maze (20): windows of 604,800 and 777,600 against gaps of 432,000.
    for (int kind : {18, 20}) {
        SCOPED_TRACE(kind);
        freshState();
        game::setPlayerLevel(31);
        const auto* spec = game::activitySpec(kind);
        // The end of panda home is now 604,790 s ahead, which is more than its gap of 432,000. By
        // distance alone it would look like a clock set back, and the running window would be
        // opened again.
        game::setActivityEndTime(kind, now() + spec->window - 10);  // opened 10 s ago
        // One run against a lowest count of 0 is within the limit, so the refusal below cannot
        // come from the run count.
        game::setActivitySlot(kind, 1);
        prepare();
        EXPECT_FALSE(game::tryStartActivity(kind, spec->minLevel, spec->window, spec->gap));
        EXPECT_EQ(game::getActivityEndTime(kind), now() + spec->window - 10);
    }
    freshState();
    game::setPlayerLevel(31);
    // The same situation through the whole pass instead of the single start test.
    game::setActivityEndTime(18, now() + 604800 - 10);
    game::initEventRotation();
    EXPECT_EQ(game::getActivityEndTime(18), now() + 604800 - 10);
}

TEST_F(RotationTest, FreshPassOpensInRingOrderUntilFour) {
    atSecond(0);
    game::initEventRotation();
    // Ring positions 0.. hold kinds 0, 7, 1, 2, 3: kind 1 needs level 10,001; kind 0 counts toward four.
    EXPECT_EQ(game::runningActivities(), (std::vector<int>{0, 7, 2, 3}));
    EXPECT_EQ(game::activityRunCount(0), 1);
    EXPECT_EQ(game::activityRunCount(1), 0);
    EXPECT_EQ(game::getActivityEndTime(7), now() + 86400);
    EXPECT_EQ(game::getActivityEndTime(0), now() + 12 * 3600) << "the tournament sets its own end";
    // Kind 4 stays closed because kinds 0, 7, 2 and 3 have already used up the four places.
    EXPECT_EQ(game::getActivityEndTime(4), 0);
    EXPECT_TRUE(store().has("activities_config"));
    EXPECT_EQ(game::PackedRecord::parse(store().getString("activities_config")).size(), 202u);

    // The next pass finds them running and opens nothing more.
    const std::string stored = store().getString("activities_config");
    game::initEventRotation();
    EXPECT_EQ(store().getString("activities_config"), stored);
}

TEST_F(RotationTest, TournamentOpensBesideFourRunning) {
    atSecond(10);
    game::initEventRotation();
    // Positions 10..13 open kinds 10..13; position 0 comes at step 16 and opens anyway.
    EXPECT_EQ(game::runningActivities(), (std::vector<int>{10, 11, 12, 13, 0}));
}

TEST_F(RotationTest, LowerLevelsOpenOnlyTheirKinds) {
    atSecond(0);
    game::setPlayerLevel(28);
    game::initEventRotation();
    EXPECT_EQ(game::runningActivities(), (std::vector<int>{3, 4, 5}));
    game::setPlayerLevel(26);
    // Clears the windows opened at level 28; otherwise kinds 3 and 4 would still be running in the
    // second half.
    freshState();
    game::setPlayerLevel(26);
    game::initEventRotation();
    EXPECT_EQ(game::runningActivities(), (std::vector<int>{5}));
}

TEST_F(RotationTest, LevellingRaisesRunCountsIntoTheBand) {
    // Most kinds stand at 3, kind 8 below them at 2 and kind 9 above at 5. The pass lifts the 3s
    // and the 2 to 4 and leaves the 5 alone. Kind 0 keeps its 9 and does not pull the others up.
    for (int k = 0; k < game::kActivityCount; ++k) game::setActivitySlot(k, 3);
    game::setActivitySlot(0, 9);
    game::setActivitySlot(8, 2);
    game::setActivitySlot(9, 5);
    game::setPlayerLevel(1);  // nothing opens
    game::initEventRotation();
    EXPECT_EQ(game::lowestActivityRunCount(), 4);
    EXPECT_EQ(game::activityRunCount(8), 4);
    EXPECT_EQ(game::activityRunCount(1), 4);
    EXPECT_EQ(game::activityRunCount(9), 5);
    EXPECT_EQ(game::activityRunCount(0), 9);

    // Within the band of 5 nothing moves.
    game::initEventRotation();
    EXPECT_EQ(game::activityRunCount(8), 4);
}

TEST_F(RotationTest, TimeLeftBoundsAndTheTournamentTest) {
    // Valid times left run from 1 to 86,400: a full window still counts, one second more does not,
    // and an end equal to now is over.
    game::setActivityEndTime(8, now() + 86400);
    EXPECT_EQ(game::wishWheelTimeLeft(), 86400);
    game::setActivityEndTime(8, now() + 86401);
    EXPECT_EQ(game::wishWheelTimeLeft(), -1) << "more than one window ahead is not running";
    game::setActivityEndTime(8, now());
    EXPECT_EQ(game::wishWheelTimeLeft(), -1);

    const struct {
        int level;
        long long endFromNow;
        bool due;
    } cases[] = {{31, 0, true},           {30, 0, false},          {31, -172800, true}, {31, -172799, false},
                 {31, 172801, true},      {31, 172800, false},     {31, 100, false}};
    // The tournament uses two days (172,800 s) as its distance. In the past exactly two days are
    // enough, in the future it takes one second more, and level 30 is refused even if it never
    // ran.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endFromNow);
        game::setPlayerLevel(c.level);
        // A 0 in the table is stored as 0, meaning never run, and not as an end at this moment.
        game::setActivityEndTime(0, c.endFromNow ? now() + c.endFromNow : 0);
        EXPECT_EQ(game::resetTournamentRound(), c.due);
    }
}

TEST_F(RotationTest, RecordLoadsShortAndCorruptText) {
    // The unreadable part gives 0 but keeps its place, so 7 still belongs to kind 2. Slots past
    // the end of the short text read as 0, as the end time of kind 25 shows.
    store().setString("activities_config", "3*x*7");
    EXPECT_EQ(game::activityRunCount(0), 3);
    EXPECT_EQ(game::activityRunCount(1), 0);
    EXPECT_EQ(game::activityRunCount(2), 7);
    EXPECT_EQ(game::getActivityEndTime(25), 0);
    game::clearActivityRecord();
    EXPECT_EQ(game::activityRunCount(0), 0);
}

}  // namespace
