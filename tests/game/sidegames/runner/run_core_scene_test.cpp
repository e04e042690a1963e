// The run scene in play: levels build, the track reaches the flag, deaths, revives and the contact rules.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/settings.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/runner_monkey.h"
#include "support/game_test.h"

namespace game {
namespace {

// Opens runs at chosen levels and lets them play without touches, to check that levels build, that
// the flag ends a run and that two runs do not mix. open() stores stage and restarts, creates the
// scene and makes it the running one. The goal, the progress and the moving flag are static in
// RunProgressBar, so an old run and a new one share them.
class RunCoreScene : public testsupport::GameTest {
protected:
    // Stage and restarts give the run level.
    RunScene* open(int stage, int restarts = 0) {
        // Both values go in before createRunScene(), which builds from them. A null result goes
        // back to the test, which has to assert on it before using layer() or monkey().
        auto& s = engine::Settings::instance();
        s.setInt("monkey_level", stage);
        s.setInt("monkey_restart_times", restarts);
        scene_ = createRunScene();
        if (!scene_) return nullptr;
        engine::Director::instance().replaceSceneNow(scene_);
        return scene_.get();
    }
    RunGameLayer* layer() const { return scene_->gameLayer(); }
    RunnerMonkey* monkey() const { return layer()->monkey(); }
    engine::RefPtr<RunScene> scene_;
};

TEST_F(RunCoreScene, EveryLevelBuildsItsKinds) {
    for (int level = 1; level <= 13; ++level) {
        SCOPED_TRACE(level);
        // Stages end at 8, so higher levels come from restarts: level 13 is stage 8 with 5
        // restarts, level 5 is stage 5 with none.
        const int stage = level <= 8 ? level : 8;
        ASSERT_NE(open(stage, level - stage), nullptr);
        EXPECT_EQ(layer()->runLevel(), level);
        EXPECT_GT(layer()->builtKinds(), 0);
        advance(0.5);
    }
}

TEST_F(RunCoreScene, AFlatRunReachesTheFlagAndStops) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(RunProgressBar::moving());
    advance(12);
    EXPECT_TRUE(RunProgressBar::reachedGoal());
    EXPECT_FALSE(RunProgressBar::moving());
    EXPECT_EQ(monkey()->state(), RunnerMonkey::kFinished);
    const float trackX = layer()->track()->getPositionX();
    const float markerX = layer()->progressBar()->finishMarker()->getPositionX();
    // The step that would cross the line is not taken: the marker stands just right of it.
    EXPECT_GE(trackX + markerX, RunProgressBar::screenWidth() - 200);
    // A frame moves the track by 502.33 / 60, about 8.37 units. The marker can therefore stop up
    // to that far right of the line, with 0.01 for rounding.
    EXPECT_LT(trackX + markerX, RunProgressBar::screenWidth() - 200 + 502.33f / 60 + 0.01f);
    // The track has stopped, so the monkey itself must have run on to the line.
    EXPECT_NEAR(monkey()->holder()->getPositionX(), RunProgressBar::screenWidth() - 200, 1);
    EXPECT_NEAR(RunProgressBar::progress(), 1, 0.3);
}

TEST_F(RunCoreScene, ARunFadingOutLeavesTheNextRunAlone) {
    ASSERT_NE(open(1), nullptr);
    advance(12);
    ASSERT_EQ(monkey()->state(), RunnerMonkey::kFinished);
    // Keeps the finished run alive while scene_ moves on to the new one. From here monkey() means
    // the new run's monkey.
    engine::RefPtr<RunScene> old = scene_;
    scene_ = createRunScene();
    ASSERT_TRUE(scene_);
    // Unlike replaceSceneNow() in open(), this lets both runs exist for a while. One second covers
    // the fade and some time after it.
    engine::Director::instance().replaceScene(scene_);  // the old run stays under the 0.6 s fade
    advance(1);
    EXPECT_FALSE(RunProgressBar::reachedGoal()) << "the old track's finish is not the new run's";
    EXPECT_TRUE(RunProgressBar::moving());
    EXPECT_EQ(monkey()->state(), RunnerMonkey::kRunning);
}

TEST_F(RunCoreScene, ALevelWithoutALayoutBuildsNothing) {
    // 0 and 21 lie on either side of the layout table. 14 lies inside it but its layout does not
    // load. Both ways must end in null.
    for (int level : {0, 14, 21}) {
        SCOPED_TRACE(level);
        // The expected message is announced before the call that logs it.
        if (level == 14) expectLog("does not load");
        else expectLog("has no layout");
        EXPECT_EQ(RunProgressBar::create(level), nullptr);
    }
}

}  // namespace
}  // namespace game
