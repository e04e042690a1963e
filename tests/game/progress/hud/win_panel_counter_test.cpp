// The count beside a win panel's bar: its steps up, through a wrap, and their run on a label.
#include "game/progress/hud/win_panel_counter.h"

#include "engine/nodes/scene.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

// Checks the twenty counts shown beside a win panel's bar and their timed run on a label.
// winCounterSteps turns a move in percent into counts of a full amount, and runWinCounter shows
// such a list one entry at a time under an owner node.
TEST(WinPanelCounter, StepsRiseWrapOrStay) {
    struct Case {
        float from, to;
        int full;
        std::vector<int> first5, last3;
        const char* why;
    };
    // Each count is the percent reached times full, cut down. From 90 to 30 the way is 40, or 2 a
    // step, so step 5 reaches 100 and reads 0.
    const Case kCases[] = {
        {20, 70, 10, {2, 2, 2, 3, 3}, {6, 6, 7}, "up: 20 % to 70 % of ten"},
        {90, 30, 10, {9, 9, 9, 9, 0}, {2, 2, 3}, "a wrap counts on through 0"},
        {0, 100, 12, {0, 1, 1, 2, 3}, {10, 11, 0}, "a full bar ends on 0 again"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto steps = game::winCounterSteps(c.from, c.to, c.full);
        ASSERT_EQ(steps.size(), 20u);
        EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), c.first5);
        EXPECT_EQ(std::vector<int>(steps.end() - 3, steps.end()), c.last3);
    }
    EXPECT_TRUE(game::winCounterSteps(40, 40, 10).empty());
}

class WinCounterRun : public testsupport::GameTest {};

TEST_F(WinCounterRun, ShowsEachStepInTurnAndStopsWithItsOwner) {
    auto owner = engine::Node::create();
    auto label = engine::ui::Text::create();
    scene()->addChild(owner.get());
    owner->addChild(label.get());
    game::runWinCounter(owner.get(), label.get(), {1, 2, 3}, 0.5f, 0.25f, "/10");
    // The first entry appears one interval after the delay, at 0.75 s, and the second at 1.0 s;
    // the 0.02 s steps just past it.
    advance(0.5 + 0.25 + 0.02);
    EXPECT_EQ(label->getString(), "1/10");
    advance(0.25);
    EXPECT_EQ(label->getString(), "2/10");
    owner->removeFromParent();
    advance(1.0);
    EXPECT_EQ(label->getString(), "2/10");
}

}  // namespace
