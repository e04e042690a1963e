// The dice journey's record and rules: moves, windows, reset and tasks, balloon, pieces, bolts.
#include <vector>

#include "../../progress/progress_test_util.h"
#include "engine/platform/random.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/ui_helpers.h"

namespace {

using namespace game;

// 376 kinds: the start, then plain cells unless set.
std::vector<int> plainBoard() {
    // Index equals board position, so the vector needs kJourneyLast + 1 entries to make the last
    // position addressable. Tests overwrite single entries to place buildings, coins or a chest.
    std::vector<int> kinds(kJourneyLast + 1, kJourneyPlain);
    kinds[0] = -1;
    return kinds;
}

// Runs each test on the store and clock helpers of StateTest. The accessors under test are free
// functions over one stored record, so a test sets state through setters or through storeRecord
// and reads it back through getters.
class DiceJourneyTest : public progress_test::StateTest {
protected:
    // Stores the record text and makes the next access read it.
    void storeRecord(const std::string& text) {
        // The store is written first and the loaded records are dropped second. Without the
        // unload, the accessors would go on answering from the copy parsed earlier and the new
        // text would go unseen.
        store().setString("asiajourney_config", text);
        PackedRecord::unloadAll();
    }
};

// Each row gives a start and a dice value and checks the target, then how the steps split. Up to 4
// steps are jumps only; from 5 steps on, 2 are jumps and the rest slides. A slide lasts 0.3 s
// until the slides together would exceed 2 s: 3 slides take 0.9 s, while 18 slides get 2/18 s
// each.
TEST_F(DiceJourneyTest, MovesStopOnBuildingsAndSplitIntoJumpsAndSlides) {
    auto kinds = plainBoard();
    // Kind 3 is a building, so a move of 20 from position 10 ends at 14 instead of 30.
    kinds[14] = 3;
    struct Case { int from, value, target, jumps, slides; float slide; const char* why; };
    const Case cases[] = {
        {10, 20, 14, 4, 0, 0, "stops at the building at 14: 4 jumps"},
        {20, 3, 23, 3, 0, 0, "short move: jumps only"},
        {20, 5, 25, 2, 3, 0.3f, "five steps: 2 jumps, 3 slides of 0.3 s"},
        {20, 20, 40, 2, 18, 2.0f / 18, "long slides share 2 s"},
        {370, 20, 375, 2, 3, 0.3f, "never past 375"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto m = journeyPlanMove(c.from, c.value, kinds);
        EXPECT_EQ(m.target, c.target);
        // The step count follows the shortened target, not the dice value: 370 with a 20 gives 5
        // steps.
        EXPECT_EQ(m.steps, c.target - c.from);
        EXPECT_EQ(m.jumps, c.jumps);
        EXPECT_EQ(m.slides, c.slides);
        EXPECT_FLOAT_EQ(m.slideSeconds, c.slide);
    }
    // Stepping on from the last position has to return the same position, since there is no cell
    // 376 to stand on.
    setJourneyPosition(375);
    EXPECT_EQ(journeyStepOn(), 375) << "the marker never passes the last position";
}

// Each extension adds 1800 s, and a closed window starts from now, so two calls give 3600. The
// bounds differ by one second: extra coins stop at 36000, the super window at 35999, because a
// super window of 36000 reads as closed.
TEST_F(DiceJourneyTest, WindowsExtendFromClosedAndKeepToTheirBounds) {
    EXPECT_EQ(superPackSecondsLeft(), 0);
    extendSuperDice();
    extendSuperDice();
    EXPECT_EQ(superPackSecondsLeft(), 3600);
    extendExtraCoins();
    EXPECT_EQ(extraCoinsSecondsLeft(), 1800);
    // A window at its bound stays at its bound (never past it, never off).
    for (int i = 0; i < 30; ++i) extendExtraCoins();
    // 31 extensions would add up to 55800 s, well past the bound.
    EXPECT_EQ(extraCoinsSecondsLeft(), 36000);
    for (int i = 0; i < 30; ++i) extendSuperDice();
    EXPECT_EQ(superPackSecondsLeft(), 35999);
    // Side 7 is worth 40 here and 20 with the window closed, while side 8 gives 1 in this table
    // too.
    EXPECT_EQ(sideValue(7), 40) << "the super table while its window is open";
    EXPECT_EQ(sideValue(8), 1);
}

TEST_F(DiceJourneyTest, SuperWindowAtThirtySixThousandIsClosedForTheDice) {
    // The fields in order start with dice at index 1, side at 2 and position at 4; the super
    // window's end is at 5 and the extra coins' end at 6. Writing both ends as now + 36000 goes
    // round the cap in extendSuperDice and shows how the two readers differ on the same value.
    storeRecord("0*1*7*0*0*" + std::to_string(now() + 36000) + "*" + std::to_string(now() + 36000));
    EXPECT_EQ(superPackSecondsLeft(), 0);
    EXPECT_EQ(extraCoinsSecondsLeft(), 36000);
    EXPECT_EQ(sideValue(7), 20);
}

// Every slot gets a value unlike its reset value first, so that a slot the reset forgets, or one
// it wrongly clears, shows up. Guide steps and the two windows survive; dice, pieces, position,
// building progress and the task start over.
TEST_F(DiceJourneyTest, ResetKeepsItsSlotsAndDrawsAPostedTask) {
    setJourneyGuideStep(4);
    setJourneyTaskGuideStep(2);
    setJourneyBalloonGuide(1);
    extendSuperDice();
    extendExtraCoins();
    addJourneyPieces(30);
    addJourneyDice(9);
    setJourneyPosition(200);
    setBuildingProgress(2, 33);
    // The recorder starts after the setters, so the count of one below belongs to the reset alone.
    testsupport::NotificationRecorder posts;
    resetDiceJourney();
    EXPECT_EQ(journeyGuideStep(), 4);
    EXPECT_EQ(journeyTaskGuideStep(), 2);
    EXPECT_EQ(journeyBalloonGuide(), 1);
    EXPECT_EQ(superPackSecondsLeft(), 1800);
    EXPECT_EQ(extraCoinsSecondsLeft(), 1800);
    EXPECT_EQ(journeyDiceCount(), 2);
    EXPECT_EQ(journeySide(), 7);
    EXPECT_EQ(journeyPieces(), 0);
    EXPECT_EQ(journeyPosition(), 0);
    EXPECT_EQ(buildingProgress(2), 0);
    // 100800 s is 28 hours, the full time of a freshly drawn task.
    EXPECT_EQ(journeyTaskSecondsLeft(), 100800);
    EXPECT_EQ(journeyTaskProgress(), 0);
    EXPECT_GE(journeyTaskNeed(), 2);
    EXPECT_EQ(posts.count("aisa_task_changed"), 1u);
}

// The task type indexes the table of allowed needs, so the order of the rows matters. Running 59
// seeds covers many draws while each failure stays repeatable.
TEST_F(DiceJourneyTest, TaskNeedsByTypeAndProgressOnlyForItsType) {
    struct Range { int lo, hi; };
    const Range needs[] = {{30, 49}, {10, 19}, {80, 109}, {11000, 16000}, {2, 5}};
    for (std::uint32_t seed = 1; seed < 60; ++seed) {
        engine::Random::seed(seed);
        newTask();
        const int t = journeyTaskType();
        EXPECT_GE(journeyTaskNeed(), needs[t].lo) << t;
        EXPECT_LE(journeyTaskNeed(), needs[t].hi) << t;
        // Type 3 counts in thousands, so its need has to be a round multiple besides lying between
        // 11000 and 16000.
        if (t == 3) {
            EXPECT_EQ(journeyTaskNeed() % 1000, 0);
        }
    }
    // The type left by the last seed is used from here on; adding 1 modulo 5 gives a different
    // type that is still valid.
    const int type = journeyTaskType();
    testsupport::NotificationRecorder posts;
    taskProgress((type + 1) % 5, 5);
    EXPECT_EQ(journeyTaskProgress(), 0);
    EXPECT_EQ(posts.count("aisa_task_changed"), 0u) << "another type posts nothing";
    taskProgress(type, 1);
    EXPECT_EQ(journeyTaskProgress(), 1);
    EXPECT_EQ(posts.count("aisa_task_changed"), 1u);
    // The short record carries no usable need, which makes the reader fall back to 2. A need of 0
    // would count as finished at once.
    storeRecord("0*0");
    EXPECT_EQ(journeyTaskNeed(), 2) << "a need below 1 reads 2";
}

// The balloon looks up to 30 cells ahead for the farthest plain cell. From 10 that is 40; with
// coins on 40 it is 39, so 29. A building on the way, here at 30, cancels the flight altogether,
// and so does a start at 315 or beyond.
TEST_F(DiceJourneyTest, BalloonDistance) {
    auto kinds = plainBoard();
    EXPECT_EQ(journeyBalloonDistance(10, kinds), 30);
    kinds[40] = kJourneyCoins;
    EXPECT_EQ(journeyBalloonDistance(10, kinds), 29) << "the largest plain a";
    kinds[30] = 5;
    EXPECT_EQ(journeyBalloonDistance(10, kinds), 0) << "a building within 30";
    EXPECT_EQ(journeyBalloonDistance(315, plainBoard()), 0);
    EXPECT_EQ(journeyBalloonDistance(314, plainBoard()), 30);

    // Taking it stores the move (and its coin pop only while the extra-coins window is open).
    setJourneyPosition(10);
    // The balance is read before both flights, so the first must leave it unchanged and the second
    // must raise it by exactly the reported coins.
    const int coins = getCoins();
    auto m = journeyTakeBalloon(plainBoard());
    EXPECT_EQ(m.from, 10);
    EXPECT_EQ(m.to, 40);
    EXPECT_EQ(journeyPosition(), 40);
    EXPECT_EQ(m.coins, 0);
    EXPECT_EQ(getCoins(), coins);
    extendExtraCoins();
    // The second flight starts from the stored 40, which is why it ends at 70.
    m = journeyTakeBalloon(plainBoard());
    EXPECT_EQ(journeyPosition(), 70);
    EXPECT_GE(m.coins, 1000);
    EXPECT_EQ(getCoins(), coins + m.coins);
    setJourneyPosition(320);
    m = journeyTakeBalloon(plainBoard());
    EXPECT_EQ(m.to, 320) << "no move, nothing paid";
    EXPECT_EQ(m.coins, 0);
}

// Four pieces make one die, and the auto show counts pieces as the dice they would become. Opening
// the journey does the actual exchange: 1 die plus 12 pieces gives 4 dice and no pieces.
TEST_F(DiceJourneyTest, PiecesBecomeDiceAndCountForTheAutoShow) {
    addJourneyPieces(12);
    // Adding the difference sets the count to exactly one, whatever the record started with.
    addJourneyDice(1 - journeyDiceCount());
    EXPECT_TRUE(canShowDiceJourney()) << "12 pieces count as 3 dice";
    journeyOnOpen();
    EXPECT_EQ(journeyPieces(), 0);
    EXPECT_EQ(journeyDiceCount(), 4);
    markDiceJourneyShown();
    EXPECT_FALSE(canShowDiceJourney());
    // The last field holds the time of the last showing, now far enough back, and the dice field
    // holds 1. Only the dice count therefore blocks the show, and one more die opens it.
    storeRecord("0*1*7*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*" +
                                                std::to_string(now() - 1201));
    EXPECT_FALSE(canShowDiceJourney()) << "one die is not enough";
    addJourneyDice(1);
    EXPECT_TRUE(canShowDiceJourney()) << "1,201 s after the last showing";
}

// The delay of a bolt is its index times a gap that shrinks with the number of bolts: 0.2 s for 4
// bolts, 0.06 s for 20. A building completes only when its progress reaches 60 on a bolt flagged
// as the last one.
TEST_F(DiceJourneyTest, BoltsDelaysAndCompletion) {
    EXPECT_FLOAT_EQ(journeyBoltDelay(3, 4), 0.6f);
    EXPECT_FLOAT_EQ(journeyBoltDelay(3, 20), 3 * 0.06f);
    setBuildingProgress(1, 58);
    EXPECT_FALSE(journeyBoltArrives(1, false).completed);
    // This bolt brings the progress to 60, yet without the last flag it reports no completion.
    EXPECT_FALSE(journeyBoltArrives(1, false).completed) << "not the last bolt";
    EXPECT_EQ(buildingProgress(1), 60);
    setBuildingProgress(1, 58);
    EXPECT_FALSE(journeyBoltArrives(1, true).completed) << "58 before the last";
    EXPECT_TRUE(journeyBoltArrives(1, true).completed) << "59 before the last";
    // The goal shares the progress slots with the buildings: slot 7 is written here and filled
    // through kJourneyGoalTarget below. It needs 100 instead of 60.
    setBuildingProgress(7, 99);
    const auto goal = journeyBoltArrives(kJourneyGoalTarget, true);
    EXPECT_TRUE(goal.completed);
    EXPECT_EQ(goal.progress, 100);
    EXPECT_EQ(journeyBoltArrives(9, true).progress, 0) << "no such target";
}

// One board holds a cell of each sort, and each landing is checked for its own effect in the
// returned result. The same plain cell 1 is landed on at both ends of the test, first with the
// extra coins window closed and then open.
TEST_F(DiceJourneyTest, LandingsPayAndStartTheirBuildingTimer) {
    auto kinds = plainBoard();
    kinds[5] = kJourneyCoins;
    kinds[6] = kJourneyChest;
    kinds[7] = 4;
    kinds[375] = kJourneyGoalCell;
    const int coins = getCoins();
    EXPECT_EQ(journeyLand(1, kinds).coins, 0) << "plain cells pay only in the extra coins window";
    const auto pop = journeyLand(5, kinds);
    // The amount is drawn at random, so the test accepts either value and compares the balance
    // with the one returned.
    EXPECT_TRUE(pop.coins == 1000 || pop.coins == 2000);
    EXPECT_EQ(getCoins(), coins + pop.coins);
    EXPECT_TRUE(journeyLand(6, kinds).chest);
    const auto b = journeyLand(7, kinds);
    EXPECT_EQ(b.building, 1);
    // Landing on cell 7 has started the timer of building 1 by itself; moving the clock shows it
    // running down from one hour.
    setClock(dateTime(2026, 6, 15, 12, 0, 2));
    EXPECT_EQ(buildingBonusSecondsLeft(1), 3598);
    EXPECT_TRUE(journeyLand(375, kinds).goalHint);
    extendExtraCoins();
    EXPECT_GT(journeyLand(1, kinds).coins, 0);
}

// Reading clamps what is stored: position 9999 becomes 375 and side 42 becomes 8. Setters and
// lookups with a bad index must also leave the state usable instead of reaching outside their
// tables.
TEST_F(DiceJourneyTest, StoredValuesAreKeptToTheirRanges) {
    storeRecord("0*0*42*0*9999");
    EXPECT_EQ(journeyPosition(), 375);
    EXPECT_EQ(journeySide(), 8);
    EXPECT_EQ(sideValue(journeySide()), 1);
    setJourneySide(12);
    EXPECT_EQ(journeySide(), 8) << "out-of-range sides are not stored";
    EXPECT_EQ(buildingBonusSecondsLeft(40), 0);
    // There is no result to compare; the call with a negative building only has to return.
    startBuildingBonus(-3);
    EXPECT_EQ(journeyBuildingRewards(99)[1].kind, 32);
}

}  // namespace

namespace {

using namespace game;

// The reset runs after the base SetUp, which prepares the store, and draws a task, so
// journeyTaskNeed has a real value before finishTask copies it into the progress.
class DiceJourneyRewardsTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        resetDiceJourney();
    }
    void finishTask() { setJourneyTaskProgress(journeyTaskNeed()); }
};

// The claim gives 3 dice, and one item of kind 1 while fewer than three tasks were claimed before:
// counts 0 and 2 get it, 3 and 7 do not. The next task is in place when the call returns.
TEST_F(DiceJourneyRewardsTest, AClaimStoresItsDiceItsEarlyItemAndTheNextTaskAtOnce) {
    struct Case { int claimed; bool early; };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE(c.claimed);
        setJourneyTasksDone(c.claimed);
        finishTask();
        const int dice = journeyDiceCount(), items = getItemCount(1);
        const auto claim = journeyClaimTask();
        EXPECT_TRUE(claim.claimed);
        EXPECT_EQ(claim.earlyItem, c.early);
        EXPECT_EQ(journeyDiceCount(), dice + 3);
        EXPECT_EQ(getItemCount(1), items + (c.early ? 1 : 0));
        EXPECT_EQ(journeyTasksDone(), c.claimed + 1);
        EXPECT_EQ(journeyTaskProgress(), 0) << "the next task";
        EXPECT_EQ(journeyTaskSecondsLeft(), kJourneyTaskSeconds);
    }
    // One short of the need is the nearest refusal, and a refused claim must change neither the
    // dice nor the number of tasks done.
    setJourneyTaskProgress(journeyTaskNeed() - 1);
    const int dice = journeyDiceCount(), done = journeyTasksDone();
    EXPECT_FALSE(journeyClaimTask().claimed) << "unfinished";
    EXPECT_EQ(journeyDiceCount(), dice);
    EXPECT_EQ(journeyTasksDone(), done);
}

// An end time is valid only from 1 to 100800 s ahead. An end farther away than a task can last,
// such as 100801, also counts as expired, which covers a clock that was set back.
TEST_F(DiceJourneyRewardsTest, TheTaskExpiresAtItsEndAndBeyondItsWindow) {
    struct Case { long long offset; bool expired; };
    for (const Case c : {Case{0, true}, Case{-5, true}, Case{1, false}, Case{100800, false}, Case{100801, true}}) {
        SCOPED_TRACE(c.offset);
        // Parsing the stored text and changing one slot leaves the other fields as the reset wrote
        // them.
        auto v = PackedRecord::parse(store().getString("asiajourney_config", ""));
        v[kJourneyTaskEnd] = static_cast<int>(now() + c.offset);
        store().setString("asiajourney_config", PackedRecord::format(v));
        PackedRecord::unloadAll();
        EXPECT_EQ(journeyTaskExpired(), c.expired);
    }
}

// The prize is 100000 plus the pot, here 112000. Collecting also restarts the journey, which
// empties the goal; that is what makes the second call return 0.
TEST_F(DiceJourneyRewardsTest, CollectingTheBigWinPaysPotAndPrizeOnceAndRestarts) {
    setJourneyPosition(375);
    setBuildingProgress(7, 100);
    setJourneyPot(12000);
    addJourneyDice(5);
    const int coins = getCoins();
    EXPECT_EQ(journeyBigWinPrize(), 112000);
    EXPECT_EQ(journeyCollectBigWin(), 112000);
    EXPECT_EQ(getCoins(), coins + 112000);
    EXPECT_EQ(journeyPosition(), 0);
    EXPECT_EQ(goalProgress(), 0);
    EXPECT_EQ(journeyPot(), 0);
    // The five extra dice are gone, because the restart sets the count to its starting 2.
    EXPECT_EQ(journeyDiceCount(), 2);
    EXPECT_EQ(journeyBigWinPrize(), 100000);
    EXPECT_EQ(journeyCollectBigWin(), 0) << "once per full goal";
    EXPECT_EQ(getCoins(), coins + 112000);
}

// All bolts of a roll are added in one call, and the sum is capped: 58 + 6 is stored as 60, 95 + 5
// as 100. A completed building pays its coins in the same call, while a full goal only makes the
// big win due.
TEST_F(DiceJourneyRewardsTest, ARollsBoltsAreStoredAtOnceWithTheBuildingTheyComplete) {
    struct Case { int target, before, n; bool completed; int progress; const char* why; };
    const Case cases[] = {{1, 50, 8, false, 58, "58 before the last"}, {1, 50, 10, true, 60, "59 before the last"},
                          {1, 58, 6, true, 60, "capped at 60"},       {7, 95, 5, true, 100, "the goal fills"},
                          {7, 95, 4, false, 99, "the goal one short"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setBuildingProgress(c.target, c.before);
        // The timer of building 1 also runs in the goal rows, so those rows prove that filling the
        // goal pays no building goods.
        startBuildingBonus(1);
        advanceClock(1);  // the timer counts from the second after the landing
        const int coins = getCoins(), item = getItemCount(journeyBuildingRewards(1)[0].kind);
        const auto sent = journeySendBolts(c.target, c.n);
        EXPECT_EQ(sent.completed, c.completed);
        EXPECT_EQ(buildingProgress(c.target), c.progress);
        const bool building = c.completed && c.target < 7;
        EXPECT_EQ(getCoins() - coins, building ? journeyBuildingCoins(1) : 0) << "the building's coins with the bolts";
        EXPECT_EQ(getItemCount(journeyBuildingRewards(1)[0].kind) > item, building) << "its bonus while the timer counts";
        EXPECT_EQ(journeyBigWinDue(), c.target == 7 && c.completed);
        // Clearing the target keeps a full goal from leaving the big win due in the following row.
        setBuildingProgress(c.target, 0);
    }
}

// In each row kind1 and kind2 are item kinds with their amounts, and -1 means the pack holds dice
// only. The last two flags tell which window the pack opens.
TEST_F(DiceJourneyRewardsTest, PacksGrantTheirGoodsAndExtendTheirWindow) {
    struct Case { int item; JourneyPackPopup popup; int dice; int kind1, n1, kind2, n2; bool super, extra; };
    const Case cases[] = {
        {40, JourneyPackPopup::CoinsComplete, 5, 2, 5, 1, 3, false, true},
        {41, JourneyPackPopup::CoinsComplete, 9, 0, 4, 3, 4, false, true},
        {42, JourneyPackPopup::DiceComplete, 5, -1, 0, -1, 0, false, false},
        {43, JourneyPackPopup::SuperDiceOffer, 6, 4, 2, 1, 2, true, false},
        {44, JourneyPackPopup::SuperDiceOffer, 12, 0, 3, 3, 3, true, false},
        {45, JourneyPackPopup::DiceComplete, 5, -1, 0, -1, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        resetDiceJourney();
        auto v = PackedRecord::parse(store().getString("asiajourney_config", ""));
        // A reset keeps both windows, so time left from the previous row has to be zeroed in the
        // record for the exact 1800 s below.
        v[kJourneyExtraCoinsEnd] = v[kJourneySuperPackEnd] = 0;
        store().setString("asiajourney_config", PackedRecord::format(v));
        PackedRecord::unloadAll();
        const int dice = journeyDiceCount();
        const int a = c.kind1 >= 0 ? getItemCount(c.kind1) : 0, b = c.kind2 >= 0 ? getItemCount(c.kind2) : 0;
        EXPECT_EQ(journeyPack(c.item).popup, c.popup);
        ASSERT_TRUE(journeyGrantPack(c.item));
        EXPECT_EQ(journeyDiceCount(), dice + c.dice);
        if (c.kind1 >= 0) {
            EXPECT_EQ(getItemCount(c.kind1), a + c.n1);
            EXPECT_EQ(getItemCount(c.kind2), b + c.n2);
        }
        EXPECT_EQ(superPackSecondsLeft(), c.super ? 1800 : 0);
        EXPECT_EQ(extraCoinsSecondsLeft(), c.extra ? 1800 : 0);
    }
    // The same pack twice: two grants, the window extended both times; never past its bound.
    const int dice = journeyDiceCount();
    journeyGrantPack(43);
    journeyGrantPack(43);
    EXPECT_EQ(journeyDiceCount(), dice + 12);
    EXPECT_EQ(superPackSecondsLeft(), 3600);
    // 25 more packs would bring the window to 48600 s, so the bound has to take effect.
    for (int i = 0; i < 25; ++i) journeyGrantPack(44);
    EXPECT_EQ(superPackSecondsLeft(), kJourneySuperBound) << "capped, still open";

    // 39 and 46 lie directly beside the valid range of 40 to 45.
    for (int item : {39, 46, 92}) {
        SCOPED_TRACE(item);
        expectLog("not a journey pack");
        const int before = journeyDiceCount();
        EXPECT_FALSE(journeyGrantPack(item));
        EXPECT_EQ(journeyDiceCount(), before) << "an unknown product grants nothing";
    }
}

}  // namespace
