// The shared win-panel bar: its legs and their run on a bar and a marker in virtual time.
#include "game/progress/hud/win_panel_bar.h"

#include "engine/nodes/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

// Checks how a win-panel bar's move is cut into timed legs, then how those legs and the step
// counter run on real nodes. The leg planners return plain data, so the TEST cases need no scene;
// the fixture adds an owner with a bar and a marker for the timed runs. The owner carries each
// run: taking it out of the scene must stop the motion and keep the end callback from firing.
TEST(WinPanelBar, LegsRiseWrapOrStay) {
    struct Case {
        float from, to;
        std::vector<game::ProgressLeg> legs;
        const char* why;
    };
    // The pace is 100 percent a second: from 50 to 20 the bar climbs 50 in 0.5 s, restarts at 0
    // and climbs 20 in 0.2 s.
    const Case kCases[] = {
        {50, 100, {{100, 1.0f, false}}, "up in one second"},
        {50, 20, {{100, 0.5f, false}, {20, 0.2f, true}}, "a fall wraps through 100"},
        {50, 50, {}, "equal: nothing moves"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto legs = game::progressLegs(c.from, c.to);
        // An ASSERT, because the loop below indexes both lists by the same i.
        ASSERT_EQ(legs.size(), c.legs.size());
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_FLOAT_EQ(legs[i].to, c.legs[i].to);
            EXPECT_FLOAT_EQ(legs[i].seconds, c.legs[i].seconds);
            EXPECT_EQ(legs[i].fromZero, c.legs[i].fromZero);
        }
    }
    EXPECT_FLOAT_EQ(game::progressPercent(5, 10), 50);
    EXPECT_FLOAT_EQ(game::progressPercent(1, 0), 100) << "a cost of 0 counts as 1";
}

class WinPanelBarRun : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        owner_ = engine::Node::create();
        bar_ = engine::ui::LoadingBar::create();
        marker_ = engine::Node::create();
        owner_->addChild(bar_);
        owner_->addChild(marker_);
        scene()->addChild(owner_);
    }
    engine::RefPtr<engine::Node> owner_;
    engine::RefPtr<engine::ui::LoadingBar> bar_;
    engine::RefPtr<engine::Node> marker_;
};

TEST_F(WinPanelBarRun, WrapRunsToTheTopThenFromZeroAndEndsOnce) {
    int done = 0;
    // The 0.5 s is a delay before the first leg, so the legs of 0.5 s and 0.2 s end at 1.0 s and
    // 1.2 s.
    game::runProgressLegs(owner_.get(), bar_.get(), marker_.get(), 50, game::progressLegs(50, 20), 0.5f,
                          [&] { ++done; });
    EXPECT_FLOAT_EQ(bar_->getPercent(), 50);
    // Bar and marker are placed at once, before the delay has run; the marker's x is the bar's
    // fraction of kWinBarWidth.
    EXPECT_FLOAT_EQ(marker_->getPositionX(), 111);
    advance(0.5 + 0.25);
    EXPECT_NEAR(bar_->getPercent(), 75, 2) << "half way up the first leg";
    // Now at 1.1 s, 0.1 s into the second leg, which makes 10 percent at the same pace.
    advance(0.35);
    EXPECT_NEAR(bar_->getPercent(), 10, 2) << "from zero on the second leg";
    EXPECT_EQ(done, 0);
    advance(0.2);
    EXPECT_FLOAT_EQ(bar_->getPercent(), 20);
    EXPECT_FLOAT_EQ(marker_->getPositionX(), 0.2f * game::kWinBarWidth);
    EXPECT_EQ(done, 1);
    // Time goes on well past the end to show that the callback does not fire again.
    advance(2);
    EXPECT_EQ(done, 1);
}

TEST_F(WinPanelBarRun, RemovedOwnerStopsTheRun) {
    int done = 0;
    game::runProgressLegs(owner_.get(), bar_.get(), marker_.get(), 0, game::progressLegs(0, 100), 0.5f,
                          [&] { ++done; });
    // Removal comes before the delay is over, so the bar must stay at 0; the fixture's reference
    // keeps it readable.
    owner_->removeFromParent();
    advance(3);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(bar_->getPercent(), 0);
}

TEST(WinPanelBar, OneSecondWrapSplitsTheSecondByTheWayRound) {
    struct Case {
        float from, to, first, second;
        const char* why;
    };
    // The second is shared by distance: from 50 to 20 the way is 50 + 20 = 70, giving 50/70 and
    // 20/70. Equal ends still make two legs here, whereas progressLegs returns none.
    const Case kCases[] = {
        {50, 20, 5.0f / 7, 2.0f / 7, "half way up, a fifth on"},
        {80, 20, 0.5f, 0.5f, "as far to the top as on"},
        {30, 30, 0.7f, 0.3f, "a full lap back to the start"},
        {0, 0, 1.0f, 0.0f, "a lap from empty to empty"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto legs = game::oneSecondWrapLegs(c.from, c.to);
        ASSERT_EQ(legs.size(), 2u);
        EXPECT_FLOAT_EQ(legs[0].to, 100);
        EXPECT_NEAR(legs[0].seconds, c.first, 1e-6);
        EXPECT_TRUE(legs[1].fromZero);
        EXPECT_FLOAT_EQ(legs[1].to, c.to);
        EXPECT_NEAR(legs[1].seconds, c.second, 1e-6);
    }
}

TEST(WinPanelBar, TenTicketCounterCountsWholeTensToItsTop) {
    struct Case {
        float from, to;
        int step;
        const char* text;
    };
    // The value moves evenly over 20 steps and is cut down to whole tens: from 40 to 70, step 13
    // is at 59.5 and shows 5, not 6.
    const Case kCases[] = {
        {80, 100, 1, "8/10"}, {80, 100, 10, "9/10"}, {80, 100, 20, "10/10"},
        {40, 70, 1, "4/10"},  {40, 70, 13, "5/10"}, {40, 70, 20, "7/10"},
        {30, 100, 20, "10/10"}, {0, 100, 2, "1/10"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from) + " step " + std::to_string(c.step));
        EXPECT_EQ(game::tenTicketCounterText(c.from, c.to, c.step), c.text);
    }
}

TEST_F(WinPanelBarRun, StepCounterTicksTwentyTimesAfterItsDelayAndStopsWithItsOwner) {
    auto label = engine::ui::Text::create();
    owner_->addChild(label);
    std::vector<int> steps;
    game::runStepCounter(owner_.get(), label.get(), 47.0f / 60, [&](int k) {
        steps.push_back(k);
        return std::to_string(k);
    });
    advance(0.7);
    EXPECT_TRUE(steps.empty()) << "nothing before the delay";
    // The delay of 47/60 s is about 0.783 s, so 0.8 s holds the first step only.
    advance(0.1);
    EXPECT_EQ(steps.size(), 1u);
    // Steps are 1/21 s apart, so the remaining 19 take 19/21 s; the extra 0.05 s gives slack for
    // frame rounding.
    advance(19.0 / 21 + 0.05);
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps.back(), 20);
    EXPECT_EQ(label->getString(), "20");
    advance(1);
    EXPECT_EQ(steps.size(), 20u);

    steps.clear();
    game::runStepCounter(owner_.get(), label.get(), 0.1f, [&](int k) {
        steps.push_back(k);
        return std::string("x");
    });
    // A fourth step would come at about 0.243 s, after the owner is gone.
    advance(0.2);
    owner_->removeFromParent();
    advance(2);
    EXPECT_EQ(steps.size(), 3u) << "steps at 0.1, 0.148, 0.195 s only";
}

}  // namespace
