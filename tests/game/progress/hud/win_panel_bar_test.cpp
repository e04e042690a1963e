// The shared win-panel bar: its legs and their run on a bar and a marker in virtual time.
#include "game/progress/hud/win_panel_bar.h"

#include "engine/nodes/scene.h"
#include "engine/ui/loading_bar.h"
#include "support/game_test.h"

namespace {

TEST(WinPanelBar, LegsRiseWrapOrStay) {
    struct Case {
        float from, to;
        std::vector<game::ProgressLeg> legs;
        const char* why;
    };
    const Case kCases[] = {
        {50, 100, {{100, 1.0f, false}}, "up in one second"},
        {50, 20, {{100, 0.5f, false}, {20, 0.2f, true}}, "a fall wraps through 100"},
        {50, 50, {}, "equal: nothing moves"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto legs = game::progressLegs(c.from, c.to);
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
    game::runProgressLegs(owner_.get(), bar_.get(), marker_.get(), 50, game::progressLegs(50, 20), 0.5f,
                          [&] { ++done; });
    EXPECT_FLOAT_EQ(bar_->getPercent(), 50);
    EXPECT_FLOAT_EQ(marker_->getPositionX(), 111);
    advance(0.5 + 0.25);
    EXPECT_NEAR(bar_->getPercent(), 75, 2) << "half way up the first leg";
    advance(0.35);
    EXPECT_NEAR(bar_->getPercent(), 10, 2) << "from zero on the second leg";
    EXPECT_EQ(done, 0);
    advance(0.2);
    EXPECT_FLOAT_EQ(bar_->getPercent(), 20);
    EXPECT_FLOAT_EQ(marker_->getPositionX(), 0.2f * game::kWinBarWidth);
    EXPECT_EQ(done, 1);
    advance(2);
    EXPECT_EQ(done, 1);
}

TEST_F(WinPanelBarRun, RemovedOwnerStopsTheRun) {
    int done = 0;
    game::runProgressLegs(owner_.get(), bar_.get(), marker_.get(), 0, game::progressLegs(0, 100), 0.5f,
                          [&] { ++done; });
    owner_->removeFromParent();
    advance(3);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(bar_->getPercent(), 0);
}

}  // namespace
