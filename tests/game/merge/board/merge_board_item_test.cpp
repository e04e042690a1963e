// Board item: merge step, generator taps, feeding, bubbles and their list, the touch box, the cooldown ring.
#include "game/merge/board/merge_board_item.h"

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/platform/random.h"
#include "engine/nodes/scene.h"
#include "game/merge/board/merge_bubbles.h"
#include "game/merge/builds/merge_cooldown_ring.h"
#include "merge_test_board.h"
#include "support/ui_helpers.h"

namespace {

using game::MergeItemData;

// Drives single board items through a small test board and checks the state they keep for merging,
// generating, feeding and bubbling. Items change in place: a test sets a cell's kind and level,
// acts on the item and reads the result from the same cell. Cooldowns and bubbles depend on two
// things, the clock that now() reads and the running scene that notices the time has passed, so
// tests move the clock and then let the scene run for about a second. Bubble records live in a
// list shared by the board and mirrored in the store, so bubble tests clear it first.
class MergeBoardItemTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        board = merge_test::TestBoard::create();
        scene()->addChild(board);
    }
    // Overwrites whatever the cell held and returns the board's own item, so a second call for the
    // same cell changes the item an earlier pointer refers to.
    game::MergeBoardItem* item(int kind, int level, int c = 0, int r = 0) {
        auto* i = board->at(c, r);
        i->set(kind, level, true);
        return i;
    }
    engine::RefPtr<merge_test::TestBoard> board;
};

TEST_F(MergeBoardItemTest, LevelUp) {
    EXPECT_TRUE(item(3, 5)->levelUp());
    EXPECT_EQ(board->at(0, 0)->item(), MergeItemData(3, 6));

    // Sand at its top level, 8 chains unlocked: another chain with a higher top, one level more.
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        auto* sand = item(1, 7);
        ASSERT_TRUE(sand->levelUp());
        EXPECT_EQ(sand->level(), 8);
        EXPECT_GE(sand->kind(), 2);
        EXPECT_LE(sand->kind(), 8);
        // The new chain has to reach level 8 itself, otherwise the item would stand above its
        // chain's top.
        EXPECT_GE(game::mergeChainMaxLevel(sand->kind()), 8);
    }
    auto* stone = item(15, 3);
    EXPECT_TRUE(stone->levelUp());
    EXPECT_EQ(stone->level(), 4);

    // Tops with no way on: levelUp refuses and must leave kind and level as they were.
    for (const MergeItemData top : {MergeItemData(26, 4), MergeItemData(13, 15), MergeItemData(22, 6)}) {
        auto* i = item(top.kind, top.level);
        EXPECT_FALSE(i->levelUp()) << top.kind;
        EXPECT_EQ(i->item(), top);
    }
}

TEST_F(MergeBoardItemTest, GeneratorTaps) {
    // A coins box's last charge empties its cell.
    auto* box = item(26, 1);
    // A level 1 box holds 7 charges, so six taps leave one and the seventh clears the cell.
    for (int i = 0; i < 6; ++i) box->takeGeneratorOutput();
    EXPECT_EQ(box->generatorState().charges, 1);
    box->takeGeneratorOutput();
    EXPECT_EQ(box->kind(), 0);

    // A recharging generator keeps its cell and waits 4 hours, showing the ring.
    auto* gen = item(17, 1, 1, 0);
    // The 18th tap spends the last charge and starts the wait; the tap after that gives an empty
    // item.
    for (int i = 0; i < 18; ++i) EXPECT_NE(gen->takeGeneratorOutput().kind, 0) << i;
    EXPECT_EQ(gen->kind(), 17);
    EXPECT_EQ(gen->generatorState().readyTime, now() + 14400);
    EXPECT_EQ(gen->takeGeneratorOutput(), MergeItemData());
    ASSERT_NE(gen->cooldownRing(), nullptr);
    advanceClock(7200);
    // Ticked by hand because only the clock has moved. With 7200 of 14400 seconds gone the ring
    // stands at 50.
    gen->cooldownRing()->tick();
    EXPECT_FLOAT_EQ(gen->cooldownRing()->percent(), 50);
    advanceClock(7200);
    // The refill and the removal of the ring happen while the scene runs, so a little over a
    // second is played after the clock jump.
    advance(1.05);
    EXPECT_EQ(gen->cooldownRing(), nullptr);
    EXPECT_EQ(gen->generatorState().charges, 18);

    // A feeding generator emits nothing, and spends nothing, until it is fed.
    auto* chest = item(13, 6, 2, 0);
    EXPECT_TRUE(chest->needsFeed());
    EXPECT_EQ(chest->takeGeneratorOutput(), MergeItemData());
    EXPECT_EQ(chest->generatorState().charges, 6);
    EXPECT_FALSE(chest->acceptFeed(29, 2, true));
    // With false as the last argument the call only answers whether the feed fits: it returns
    // true, yet the chest still needs feeding until the same call is made with true.
    EXPECT_TRUE(chest->acceptFeed(29, 3, false));
    EXPECT_TRUE(chest->needsFeed());
    EXPECT_TRUE(chest->acceptFeed(29, 3, true));
    EXPECT_FALSE(chest->acceptFeed(29, 3, true));  // the need is met
    EXPECT_FALSE(chest->needsFeed());
    EXPECT_EQ(chest->takeGeneratorOutput(), MergeItemData(14, 1));
    EXPECT_EQ(chest->generatorState().charges, 5);

    // Weights summing to 99 still emit on every charge.
    for (int round = 0; round < 30; ++round) {
        // The cell is set again in each round because seven taps use the box up. That gives 210
        // draws, enough to make a roll beyond the weights' sum likely to turn up.
        auto* coins = item(26, 1, 3, 0);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(coins->takeGeneratorOutput().kind, 22);
    }
}

TEST_F(MergeBoardItemTest, CooldownRing) {
    // 3600 of 14400 seconds remain, so 10800 have passed: 75 percent.
    EXPECT_FLOAT_EQ(game::mergeCooldownPercent(now() + 3600, now(), 14400), 75);
    EXPECT_FLOAT_EQ(game::mergeCooldownPercent(now() + 10, now(), 0), 100);  // no division by 0
    // A timed box waits before its first charge.
    auto* mix = item(28, 1);
    EXPECT_EQ(mix->generatorState().charges, 0);
    EXPECT_NE(mix->cooldownRing(), nullptr);
    advanceClock(600);
    advance(1.05);
    EXPECT_EQ(mix->cooldownRing(), nullptr);
    EXPECT_EQ(mix->generatorState().charges, 14);
    // An empty generator whose row has no cooldown shows no ring.
    auto* box = item(26, 2, 1, 0);
    box->setGeneratorState({true, 0, now() + 100, false, {}});
    EXPECT_EQ(box->cooldownRing(), nullptr);
}

TEST_F(MergeBoardItemTest, BubbleSecondsLeft) {
    // A bubble lasts at most 60 seconds. A time further ahead, such as 61, counts as run out and
    // isn't cut down to 60, so pruning drops it like one in the past.
    const struct {
        int ahead, left;
    } rows[] = {{-5, 0}, {0, 0}, {1, 1}, {60, 60}, {61, 0}};
    for (const auto& r : rows) {
        game::clearBubbles();
        game::addBubbleRecord(4, 2, r.ahead, true);
        EXPECT_EQ(game::bubbleSecondsLeft(4, 2), r.left) << r.ahead;
        game::pruneBubbles();
        EXPECT_EQ(game::mergeBubbles().size(), r.left > 0 ? 1u : 0u) << r.ahead;
    }
}

TEST_F(MergeBoardItemTest, BubbleListRoundTripAndDamage) {
    game::clearBubbles();
    game::addBubbleRecord(0, 0, 30, false);
    game::addBubbleRecord(8, 6, 45, false);
    game::addBubbleRecord(8, 6, 10, true);  // one per cell
    const std::string text = store().getString("merge_bubbles");
    // Cell (8, 6) keeps 45 seconds, so the first record wins over the later one of 10. The text
    // holds column, row and end time per bubble, with no star at the end.
    EXPECT_EQ(text, "0*0*" + std::to_string(now() + 30) + "*8*6*" + std::to_string(now() + 45));
    game::loadBubbles();  // as a new board reads the store
    EXPECT_EQ(game::bubbleSecondsLeft(8, 6), 45);
    game::moveBubble(8, 6, 3, 3);
    EXPECT_EQ(game::bubbleSecondsLeft(3, 3), 45);
    EXPECT_EQ(game::bubbleSecondsLeft(8, 6), 0);

    expectLog("stored record merge_bubbles:");
    // Read in threes: column 9 is off the board, then row 7, then column -1; (1, 1) with 20
    // seconds is good, and 4*4 has no time. One bad record must not cost the good one behind it.
    store().setString("merge_bubbles", "9*0*" + std::to_string(now() + 30) + "*2*7*5*-1*3*9*1*1*" +
                                           std::to_string(now() + 20) + "*4*4");
    game::loadBubbles();
    ASSERT_EQ(game::mergeBubbles().size(), 1u);
    EXPECT_EQ(game::bubbleSecondsLeft(1, 1), 20);
}

TEST_F(MergeBoardItemTest, BubbleRunsOutWithItsItem) {
    game::clearBubbles();
    auto* i = item(5, 7, 2, 3);
    i->setBubble(true, true, 2);
    EXPECT_TRUE(i->inBubble());
    // Selects the bubbled item's cell, so that its removal can be seen to clear the selection too.
    board->selC = 2;
    board->selR = 3;
    // The bubble has 2 seconds, so the first second played must leave the item in place.
    advance(1.05);
    EXPECT_EQ(i->kind(), 5);
    advanceClock(2);
    advance(1.05);
    EXPECT_EQ(i->kind(), 0);
    EXPECT_FALSE(i->inBubble());
    EXPECT_EQ(board->selectedColumn(), -1);
    EXPECT_TRUE(game::mergeBubbles().empty());
}

TEST_F(MergeBoardItemTest, TouchBoxAndDrag) {
    auto* i = item(4, 2, 3, 3);
    const engine::Vec2 centre = i->convertToWorldSpace({0, 0});
    // The touch box reaches 40 units from the centre, edge included. A press and release without a
    // move already counts as a drop, which is how a hit is told from a miss.
    for (const float d : {40.0f, 41.0f}) {
        board->drops.clear();
        testsupport::touchDown({centre.x + d, centre.y});
        testsupport::touchUp({centre.x + d, centre.y});
        EXPECT_EQ(board->drops.size(), d <= 40 ? 1u : 0u) << d;
    }
    // The item follows the finger and the board hears the move and the drop.
    board->dropped.clear();
    testsupport::touchDown(centre);
    testsupport::touchMove({centre.x + 100, centre.y + 20});
    EXPECT_FLOAT_EQ(i->getPositionX(), board->cellPosition(3, 3).x + 100);
    EXPECT_FALSE(board->drags.empty());
    testsupport::touchUp({centre.x + 100, centre.y + 20});
    ASSERT_EQ(board->dropped.size(), 1u);
    EXPECT_EQ(board->dropped[0], MergeItemData(4, 2));
    // An empty cell takes no touch.
    board->drops.clear();
    testsupport::tapRefusedNode(board->at(5, 5));
    EXPECT_TRUE(board->drops.empty());
}

}  // namespace
