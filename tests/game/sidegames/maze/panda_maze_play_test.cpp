// Panda maze play rules: steps and poses, the bag, the stored decisions of the play popups, builds and packs.
#include "game/sidegames/maze/panda_maze_play.h"

#include <set>

#include "engine/platform/random.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/progress_test_util.h"

namespace game {
namespace {

class PandaMazePlay : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Every test starts from a new round, and values that a test depends on are set by adding
        // the difference to what is stored.
        pandaMazeResetRound();
    }
};

TEST_F(PandaMazePlay, StepDirectionAndPoses) {
    struct Case { PandaMazeCell from, to; int direction; };
    // The last two cases change both row and column, and the column decides: (3, 3) to (1, 6) is
    // two up and three right and gives right, while (3, 3) to (6, 0) is three down and three left
    // and gives left.
    const Case kCases[] = {
        {{3, 3}, {3, 5}, kWalkRight}, {{3, 3}, {3, 1}, kWalkLeft}, {{3, 3}, {1, 3}, kWalkUp},
        {{3, 3}, {5, 3}, kWalkDown},  {{3, 3}, {1, 6}, kWalkRight}, {{3, 3}, {6, 0}, kWalkLeft},
    };
    for (const auto& c : kCases) EXPECT_EQ(pandaMazeStepDirection(c.from, c.to), c.direction);
    EXPECT_EQ(pandaMazePoseAfter(kWalkUp), kIdleUp);
    EXPECT_EQ(pandaMazePoseAfter(kFallLeft), kFallLeft);
    EXPECT_EQ(pandaMazePoseAfter(12), -1) << "other types keep the stored pose";
    EXPECT_EQ(pandaMazeFallPose(kWalkDown), kFallDown);
    // Poses 4 to 7 move up by four, so 5 becomes 9. The other poses come back unchanged.
    for (int p = 0; p < 12; ++p) EXPECT_EQ(pandaMazeRisePose(p), p >= 4 && p <= 7 ? p + 4 : p) << p;
}

TEST_F(PandaMazePlay, CellHitRectanglesAndNeighbours) {
    // Rows count downwards while y grows upwards, so row 6 has the small y of 31.5 and column 0
    // the small x of 31.6.
    EXPECT_FLOAT_EQ(pandaMazeCellX(0), 31.6f);
    EXPECT_FLOAT_EQ(pandaMazeCellY(6), 31.5f);
    EXPECT_TRUE(pandaMazeCellHit(6, 0, 31.6f, 31.5f));
    // The hit rectangle reaches left to somewhere between x = 0.5 and x = 1.0, and a touch at y =
    // 0 still counts.
    EXPECT_TRUE(pandaMazeCellHit(6, 0, 1.0f, 0.0f));
    EXPECT_FALSE(pandaMazeCellHit(6, 0, 0.5f, 10));
    // The list holds the cell itself at index 0, followed by the neighbours inside the board: a
    // corner gives 1 + 2 = 3 and an inner cell 1 + 4 = 5.
    EXPECT_EQ(pandaMazeNeighbourhood(0, 0).size(), 3u);
    EXPECT_EQ(pandaMazeNeighbourhood(3, 4).size(), 5u);
    const auto n = pandaMazeNeighbourhood(3, 4);
    EXPECT_EQ(n[1].row, 4) << "below first, then above, right, left";
    EXPECT_EQ(n[4].col, 3);
}

TEST_F(PandaMazePlay, RandomCellsNeverStayTenAndWallsAreWalls) {
    // A set seed makes the 200 draws the same on each run, so a failure can be repeated.
    engine::Random::seed(3);
    for (int i = 0; i < 200; ++i) {
        const int k = drawPandaMazeRandomKind();
        EXPECT_GE(k, 4);
        EXPECT_LE(k, 7);
    }
    EXPECT_EQ(pandaMazeLayoutKind(1, 0, 1), kMazeStart);
    EXPECT_EQ(pandaMazeLayoutKind(2, 0, 4), kMazeRandomItem);
    EXPECT_EQ(pandaMazeLayoutKind(9, 0, 1), kMazeStart) << "a layout out of range reads layout 1";
    EXPECT_TRUE(isPandaMazeWall(pandaMazeLayoutKind(1, 0, 0)));
}

TEST_F(PandaMazePlay, BagSlotsByKindThenEmptyThenSlotZero) {
    // The return value is the slot used. Coins take slot 0, pumpkins slot 1, and the second lot of
    // coins joins the first in slot 0: 200 + 300 = 500.
    EXPECT_EQ(pandaMazeAddToBag(kItemCoins, 200), 0);
    EXPECT_EQ(pandaMazeAddToBag(kMazePumpkinItem, 1), 1);
    EXPECT_EQ(pandaMazeAddToBag(kItemCoins, 300), 0);
    EXPECT_EQ(pandaMazeBagCount(0), 500);
    // Kinds 2 to 5 take the remaining four slots, which fills all six and leaves no empty one for
    // kind 6.
    for (int k = 2; k <= 5; ++k) pandaMazeAddToBag(k, 1);
    EXPECT_EQ(pandaMazeFilledBagSlots(), 6);
    EXPECT_EQ(pandaMazeAddToBag(6, 1), 0) << "six other kinds: slot 0";
    EXPECT_EQ(pandaMazeBagKind(0), 6);
    // Kind 6 replaced what slot 0 held, so the 500 coins are gone from the bag and no coin slot is
    // found.
    EXPECT_EQ(pandaMazeCoinSlot(), -1);
}

TEST_F(PandaMazePlay, ContinueAfterAFall) {
    struct Case { int maze, tickets, pose; bool paid; int ticketsAfter, livesAfter, poseAfter; };
    // The price grows with the maze: 5 tickets in the first and 15 in the second (20 - 15 = 5
    // left), while 29 are too few in the third. A refusal changes nothing: tickets, lives and the
    // fall pose stay.
    const Case kCases[] = {
        {0, 4, kFallLeft, false, 4, 0, kFallLeft},
        {0, 5, kFallLeft, true, 0, 5, kIdleLeft},
        {1, 20, kFallDown, true, 5, 5, kIdleDown},
        {2, 29, kFallUp, false, 29, 0, kFallUp},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tickets);
        pandaMazeResetRound();
        pandaMazeAddTickets(c.tickets - pandaMazeTickets());
        // A new round has 10 lives, so this leaves none, the state in which a continue is offered.
        pandaMazeAddLives(-10);
        for (int i = 0; i < c.maze; ++i) pandaMazeNextNumber();
        pandaMazeSetPandaPose(c.pose);
        EXPECT_EQ(continuePandaMazeAfterFall(), c.paid);
        EXPECT_EQ(pandaMazeTickets(), c.ticketsAfter);
        EXPECT_EQ(pandaMazeLives(), c.livesAfter);
        EXPECT_EQ(pandaMazePandaPose(), c.poseAfter);
    }
}

TEST_F(PandaMazePlay, CollectPaysTheBagFeedsTheStashAndStartsTheRound) {
    struct Case { int stash, pumpkins, stashAfter, gain; };
    // The stash is capped at 12, but the gain is not cut to the room left: 10 + 5 stores 12 and
    // reports 5. A stash that is already full reports 0.
    for (const Case c : {Case{10, 5, 12, 5}, Case{12, 5, 12, 0}, Case{0, 2, 2, 2}}) {
        SCOPED_TRACE(c.stash);
        pandaMazeResetRound();
        pandaMazeAddPumpkinStash(c.stash - pandaMazePumpkinStash());
        store().setInt("gold_count", 0);
        pandaMazeAddToBag(kItemCoins, 700);
        pandaMazeAddToBag(kMazePumpkinItem, c.pumpkins);
        // The pumpkin total is separate from the stash. It grows by the full bag count even when
        // the stash is full and takes nothing.
        const int pumpkins = pandaMazePumpkins();
        // Starting at -1 tells a reported gain of 0 from a value that was never written.
        int gain = -1;
        const auto paid = collectPandaMazeBag(&gain);
        EXPECT_EQ(paid.size(), 2u);
        EXPECT_EQ(gain, c.gain);
        EXPECT_EQ(pandaMazePumpkinStash(), c.stashAfter);
        EXPECT_EQ(getCoins(), 700);
        EXPECT_EQ(pandaMazePumpkins(), pumpkins + c.pumpkins);
        EXPECT_EQ(pandaMazeFilledBagSlots(), 0) << "the new round in the same step";
        EXPECT_EQ(pandaMazeLayoutNumber(), 2);
        // A second collect (a tap after a restart) finds an empty bag.
        EXPECT_TRUE(collectPandaMazeBag(nullptr).empty());
        EXPECT_EQ(getCoins(), 700);
    }
}

TEST_F(PandaMazePlay, TheGoalPaysTheThirdMazeOnceAndContinueStoresTheBonusWithTheNextMaze) {
    // Two advances lead from maze 0 to maze 2, the third one, where reaching the goal puts its
    // coins straight into the bag.
    pandaMazeNextNumber();
    pandaMazeNextNumber();
    EXPECT_TRUE(reachPandaMazeGoal({3, 8}));
    EXPECT_EQ(pandaMazeBagKind(0), kItemCoins);
    EXPECT_EQ(pandaMazeBagCount(0), 8000);
    EXPECT_FALSE(reachPandaMazeGoal({3, 8})) << "a taken goal pays nothing again";
    EXPECT_EQ(pandaMazeBagCount(0), 8000);

    pandaMazeResetRound();
    pandaMazeAddToBag(kItemCoins, 100);
    EXPECT_EQ(continuePandaMazeToNext(), 0) << "no goal reached";
    ASSERT_TRUE(reachPandaMazeGoal({0, 8}));
    // In the first maze the goal itself adds nothing and the bonus comes with the continue: 100 in
    // the bag + 2000 = 2100. Calling the continue without a reached goal returns 0.
    EXPECT_EQ(continuePandaMazeToNext(), 2000);
    EXPECT_EQ(pandaMazeBagCount(0), 2100);
    EXPECT_EQ(pandaMazeNumber(), 1);
    // The goal cell marked in the old maze reads 0 again, so its state does not carry over to the
    // next board.
    EXPECT_EQ(pandaMazeCellState(0, 8), 0);
    // The next maze's start, goal and first reveal come with the continue, so a kill cannot split them.
    const int layout = pandaMazeLayoutNumber();
    const PandaMazeCell start = pandaMazePandaCell(), goal = pandaMazeGoalCell();
    EXPECT_EQ(pandaMazeLayoutKind(layout, start.row, start.col), kMazeStart);
    EXPECT_EQ(pandaMazeLayoutKind(layout, goal.row, goal.col), kMazeGoal);
    for (const auto& c : pandaMazeNeighbourhood(start.row, start.col))
        EXPECT_EQ(pandaMazeCellState(c.row, c.col), kCellRevealed) << c.row << "," << c.col;
    EXPECT_EQ(continuePandaMazeToNext(), 0) << "the next maze's goal is not reached";
}

TEST_F(PandaMazePlay, APumpkinOpeningSpendsAndGrantsTogether) {
    engine::Random::seed(11);
    int coinsSecond = 0;
    for (int i = 0; i < 500; ++i) {
        const auto r = rollPandaMazePumpkin();
        EXPECT_EQ(r[0].kind, kMazeCandyItem);
        EXPECT_GE(r[0].count, 20);
        EXPECT_LE(r[0].count, 60);
        if (r[1].kind == kItemCoins) {
            ++coinsSecond;
            EXPECT_EQ(r[1].count, 500);
        }
        // The third reward may be candies too, and then its count is left unchecked. Any other
        // kind comes as a single piece.
        if (r[2].kind != kMazeCandyItem) {
            EXPECT_EQ(r[2].count, 1);
        }
    }
    // About 70 coin rewards in 500 rolls is a rate of 14 %. The tolerance accepts 40 to 100.
    EXPECT_NEAR(coinsSecond, 70, 30);
    // Rolling and opening are separate steps, so the test can pass a known roll and compare exact
    // amounts. With no pumpkin in stock the opening refuses it.
    const std::array<PandaMazeReward, 3> roll{{{kMazeCandyItem, 30}, {kItemCoins, 500}, {3, 1}}};
    EXPECT_FALSE(openPandaMazePumpkin(roll)) << "no pumpkin";
    pandaMazeAddPumpkins(1);
    store().setInt("gold_count", 0);
    const int boosters = getItemCount(3);
    EXPECT_TRUE(openPandaMazePumpkin(roll));
    EXPECT_EQ(pandaMazePumpkins(), 0);
    EXPECT_EQ(pandaMazeCandies(), 30);
    EXPECT_EQ(getCoins(), 500);
    EXPECT_EQ(getItemCount(3), boosters + 1);
}

TEST_F(PandaMazePlay, BuildsPayCandiesAndStoreTheirStageGifts) {
    // The first build costs 20 candies, so this pays for exactly one and the second attempt is
    // refused.
    pandaMazeAddCandies(20);
    PandaMazeBuild b = buildPandaMaze();
    EXPECT_TRUE(b.built);
    EXPECT_EQ(pandaMazeCandies(), 0);
    EXPECT_EQ(pandaMazeBuildIndex(), 1);
    EXPECT_FALSE(buildPandaMaze().built) << "short of candies";

    // The index goes from 1 to 3, which makes the next build the fourth and the last of stage 0.
    // Builds that complete a stage return its gifts.
    pandaMazeAddBuildIndex(2);
    pandaMazeAddCandies(100);
    store().setInt("gold_count", 0);
    b = buildPandaMaze();
    EXPECT_EQ(b.stage, 0);
    ASSERT_EQ(b.gifts.size(), 2u);
    EXPECT_NE(b.gifts[0].kind, b.gifts[1].kind);

    // Jumping to index 29 leaves just the thirtieth build, which completes stage 5 and with it the
    // whole picture.
    pandaMazeAddBuildIndex(29 - pandaMazeBuildIndex());
    pandaMazeAddCandies(1890);
    store().setInt("gold_count", 0);
    b = buildPandaMaze();
    EXPECT_EQ(b.stage, 5);
    EXPECT_EQ(b.gifts.size(), 4u);
    std::set<int> kinds;
    // The gifts are drawn at random and may include coins. Their coins are summed so that the
    // balance can be compared exactly with the sum of 120000 and the gift coins.
    int giftCoins = 0;
    for (const auto& g : b.gifts) {
        kinds.insert(g.kind);
        if (g.kind == kItemCoins) giftCoins += g.count;
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(getCoins(), 120000 + giftCoins) << "stored with the build";
    EXPECT_EQ(pandaMazeBuildIndex(), 0) << "the picture starts again";
    EXPECT_EQ(pandaMazeBuildCost(pandaMazeBuildIndex()), 20);
}

TEST_F(PandaMazePlay, GiftStagesAndBarTable) {
    struct Case { int n, stageAt, stageOf, first, size, rewards; };
    // stageAt names the stage that ends at exactly n builds, or -1. stageOf is the stage whose bar
    // is shown. At n = 4 stage 0 has just ended and stage 1 begins, so they differ. The last stage
    // starts at 24 with 6 builds, and at 30 there is no later stage, so both give 5.
    const Case kCases[] = {{0, -1, 0, 0, 4, 2}, {4, 0, 1, 4, 4, 2},    {8, 1, 2, 8, 5, 2},
                           {13, 2, 3, 13, 5, 3}, {27, -1, 5, 24, 6, 4}, {30, 5, 5, 24, 6, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(pandaMazeGiftStageAt(c.n), c.stageAt);
        EXPECT_EQ(pandaMazeGiftStageOf(c.n), c.stageOf);
        EXPECT_EQ(pandaMazeGiftStageFirst(c.stageOf), c.first);
        EXPECT_EQ(pandaMazeGiftSize(c.stageOf), c.size);
        EXPECT_EQ(pandaMazeGiftRewardCount(c.n), c.rewards);
    }
}

TEST_F(PandaMazePlay, StashPricesAndPacks) {
    struct Case { int stash; const char* price; int request; };
    // The price drops at 6 and again at 12 pumpkins, and the cases sit on both sides of each step.
    // Below 6 the request is 0, for which the stash screen sends no message.
    for (const Case c : {Case{5, "$9.99", 0}, Case{6, "$4.99", 120}, Case{11, "$4.99", 120}, Case{12, "$2.99", 121}}) {
        EXPECT_EQ(pandaMazeStashPrice(c.stash), c.price);
        EXPECT_EQ(pandaMazeStashRequest(c.stash), c.request);
    }
    EXPECT_EQ(pandaMazeGoodsPack(0).size(), 2u);
    EXPECT_EQ(pandaMazeGoodsPack(2).size(), 4u);
    store().setInt("gold_count", 0);
    // The ticket total is read first because granting adds to what the player already has.
    // Granting the whole pack one reward at a time gives 130 tickets.
    const int tickets = pandaMazeTickets();
    for (const auto& g : pandaMazeGoodsPack(2)) grantPandaMazeReward(g);
    EXPECT_EQ(pandaMazeTickets(), tickets + 130);
    EXPECT_EQ(getCoins(), 30000) << "kind 21 is paid as coins";
}

}  // namespace
}  // namespace game
