// The runner monkey and the revive: touches, glide, ride, shield, checkpoints and the countdown.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/settings.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/runner_monkey.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace game {
namespace {

using engine::Vec2;
using M = RunnerMonkey;

// Drives the runner monkey inside a real run scene, by touches at screen points or by direct
// calls, and reads back its state, velocity and shield. A test makes a run the running scene with
// open(), then lets simulated time pass with advance() before it checks. The checkpoints, the
// pending revive and the moving track are static state outside the scene. That is why the revive
// tests can set them first and see the next open() pick them up.
class RunCoreMonkey : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Written before a scene exists, because the run is built from the stored stage.
        engine::Settings::instance().setInt("monkey_level", 1);
    }
    // Returns nothing because ASSERT_TRUE compiles only in a void function. A second call in one
    // test puts the new run into scene_, so layer() and monkey() must be asked again rather than
    // kept.
    void open() {
        scene_ = createRunScene();
        ASSERT_TRUE(scene_);
        engine::Director::instance().replaceSceneNow(scene_);
    }
    RunGameLayer* layer() const { return scene_->gameLayer(); }
    M* monkey() const { return layer()->monkey(); }
    // Read from the world of the held scene, so it still answers while another scene stands on
    // top. 0 means the run is held.
    float gravity() const { return scene_->getPhysicsWorld()->getGravity().y; }
    engine::RefPtr<RunScene> scene_;
};

TEST_F(RunCoreMonkey, ATapJumpsAHeldFingerGlidesAndLettingGoFalls) {
    open();
    advance(1);
    ASSERT_EQ(monkey()->state(), M::kRunning);
    // One touch serves both parts: the press jumps, and keeping it down through the next 0.6 s
    // turns the fall into a glide.
    testsupport::touchDown({640, 400});
    advance(1.0 / 60);
    EXPECT_EQ(monkey()->state(), M::kJumping);
    // One frame of gravity has already worked on the lift, so the check leaves room below 990.
    EXPECT_GT(monkey()->velocity().y, 800) << "the tap's lift of 990";
    advance(0.6);
    EXPECT_EQ(monkey()->state(), M::kGliding);
    // Falling is a negative y velocity, so "at least" here means no faster than the glide speed,
    // with 50 to spare. After the release the same value must drop more than 100 below it.
    EXPECT_GE(monkey()->velocity().y, M::kGlideFall - 50) << "held: the fall is clamped";
    testsupport::touchUp({640, 400});
    advance(0.2);
    EXPECT_LT(monkey()->velocity().y, M::kGlideFall - 100) << "let go: it falls freely";
    advance(1.5);
    EXPECT_EQ(monkey()->state(), M::kRunning) << "landed";
}

TEST_F(RunCoreMonkey, ASwipeDownDivesOnlyInTheAir) {
    open();
    advance(1);
    monkey()->dive();
    EXPECT_EQ(monkey()->state(), M::kRunning) << "no dive from the ground";
    testsupport::touchDown({640, 500});
    // The finger is 60 lower but 40 to the side, so this is no swipe. The refusal does not end the
    // touch.
    testsupport::touchMove({680, 440});
    EXPECT_EQ(monkey()->state(), M::kJumping) << "too far sideways";
    // Now 60 down and 5 to the side of the first point. This move has no drop from the one before,
    // so the swipe is measured from where the finger came down.
    testsupport::touchMove({645, 440});
    EXPECT_EQ(monkey()->state(), M::kDiving) << "the touch jumped, the swipe dives";
    // No time passes between the dive and this check, so the starting velocity can be compared
    // exactly.
    EXPECT_FLOAT_EQ(monkey()->velocity().y, 200);
    testsupport::touchUp({645, 440});
}

TEST_F(RunCoreMonkey, ABirdRideLastsTenSecondsAndATapLiftsAgain) {
    open();
    advance(1);
    // Level 1 reaches its flag within about 12 s, and this test runs for more than 11. A finish
    // would end the ride's states early.
    RunProgressBar::stopTrack();  // no flag within the ride
    monkey()->jump();
    monkey()->startBirdRide();
    EXPECT_EQ(monkey()->state(), M::kRiding);
    // Taps keep it in the air; each one lifts by 700 again.
    for (int i = 0; i < 33; ++i) {
        // 33 rounds of 0.3 s make 9.9 s, still inside the ride. The 0.2 s after the loop brings it
        // to 10.1 s, just past the end.
        advance(0.3);
        ASSERT_EQ(monkey()->state(), M::kRiding) << i;
        monkey()->touchBegan({640, 400});
        EXPECT_FLOAT_EQ(monkey()->velocity().y, M::kRideLift);
        monkey()->touchEnded();
    }
    advance(0.2);
    EXPECT_EQ(monkey()->state(), M::kJumping) << "the ride ends in a jump";
    EXPECT_FLOAT_EQ(monkey()->rideTime(), 0);
}

TEST_F(RunCoreMonkey, RunningSavesOneCheckpointPerStretch) {
    open();
    EXPECT_EQ(RunReviveState::checkpointCount(), 1);
    // The first entry is the start of the run itself. The next save falls between 0.45 s and 1.95
    // s, and running on adds no more.
    advance(0.45);
    EXPECT_EQ(RunReviveState::checkpointCount(), 1);
    advance(1.5);
    EXPECT_EQ(RunReviveState::checkpointCount(), 2) << "once in a stretch";
    monkey()->jump();
    // Sets the upward speed to the 990 of a tap. The two seconds after it cover the flight, the
    // landing and enough ground for the next save.
    monkey()->setVelocity({0, 990});
    advance(2);
    EXPECT_EQ(RunReviveState::checkpointCount(), 3) << "a new stretch after the landing";
}

TEST_F(RunCoreMonkey, ReviveRestoresTheNewestPairWithoutGravityUntilTheCountdownEnds) {
    open();
    // Goes on top of the pair the first open() stored, so the revive has to choose the newer one.
    RunReviveState::pushCheckpoint(-2000, {513, 120});
    // Must be set before the second open(), which would otherwise start a fresh run and forget the
    // checkpoints.
    RunReviveState::setRevivePending(true);
    open();
    // The track moves left as the run goes on, so adding 420 gives back some ground: -2000 becomes
    // -1580. The monkey returns 70 above its saved height, 120 + 70 = 190.
    EXPECT_FLOAT_EQ(layer()->track()->getPositionX(), -2000 + 420);
    EXPECT_EQ(monkey()->holder()->getPosition(), Vec2(513, 190));
    EXPECT_EQ(gravity(), 0);
    EXPECT_FALSE(RunProgressBar::moving());
    EXPECT_TRUE(monkey()->dieByTrip() == false) << "while pending every hit is absorbed";
    advance(0.75);
    EXPECT_FALSE(RunReviveState::revivePending());
    EXPECT_NE(engine::Director::instance().getRunningScene(), scene_.get()) << "the countdown stands over the run";
    // 4.65 s after opening the run is still held; at 4.85 s it is free. Gravity and track must
    // come back together, or the monkey would fall or the ground would slide under it alone.
    advance(3.9);
    EXPECT_EQ(gravity(), 0);
    EXPECT_FALSE(RunProgressBar::moving());
    advance(0.2);
    EXPECT_EQ(gravity(), RunGameLayer::kGravity);
    EXPECT_TRUE(RunProgressBar::moving());
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene_.get());
}

TEST_F(RunCoreMonkey, AFreshRunForgetsOldCheckpointsAndAPopKeepsTheLast) {
    // Stored before any run is opened, as if left over from an earlier one.
    RunReviveState::pushCheckpoint(-5000, {600, 300});
    open();
    EXPECT_EQ(RunReviveState::checkpointCount(), 1) << "a fresh run starts from the start";
    // Done twice because the first revive must leave the start pair in place for the second. That
    // pair is track 0 and height 96, hence 420 and 96 + 70.
    for (int revive = 0; revive < 2; ++revive) {
        SCOPED_TRACE(revive);
        RunReviveState::setRevivePending(true);
        open();
        EXPECT_FLOAT_EQ(layer()->track()->getPositionX(), 420);
        EXPECT_EQ(monkey()->holder()->getPosition(), Vec2(513, 96 + 70));
        EXPECT_EQ(RunReviveState::checkpointCount(), 1);
    }
}

TEST_F(RunCoreMonkey, ARevivedMonkeysShieldTakesOneHit) {
    RunReviveState::setRevivePending(true);
    open();
    // Past the pending time, in which hits are absorbed anyway, so what follows is down to the
    // shield.
    advance(0.8);
    ASSERT_FALSE(RunReviveState::revivePending());
    EXPECT_GT(monkey()->shieldTime(), 2);
    EXPECT_FALSE(monkey()->dieByRock()) << "the shield takes it";
    // One hit uses up the whole shield, even with more than 2 s left on it.
    EXPECT_EQ(monkey()->shieldTime(), 0);
    EXPECT_TRUE(monkey()->dieByRock());
    EXPECT_EQ(monkey()->state(), M::kDead);
    EXPECT_FALSE(monkey()->dieByFish()) << "the dead die once";
}

TEST_F(RunCoreMonkey, AShieldRunsOutAfterItsTime) {
    open();
    advance(0.5);
    monkey()->startShield(3);
    // 2.9 s of the 3 are gone here and 3.1 s after the next step, so the end is caught from both
    // sides.
    advance(2.9);
    EXPECT_GT(monkey()->shieldTime(), 0);
    advance(0.2);
    EXPECT_EQ(monkey()->shieldTime(), 0);
    EXPECT_TRUE(monkey()->dieByTrip());
}

TEST_F(RunCoreMonkey, ATouchDragsOnlyMarkedBodies) {
    open();
    advance(0.5);
    // The same box and the same finger path twice; the tag is the one difference.
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        auto box = engine::Node::create();
        box->setPosition({300, 500});
        auto body = engine::PhysicsBody::createBox({60, 60}, {1, 0, 0.5f});
        // Without gravity the box stays where it is put, so a change in x comes from the drag.
        body->setGravityEnable(false);
        if (marked) body->setTag(RunScene::kDragBit);
        box->setPhysicsBody(body);
        scene_->addChild(box.get());
        advance(0.1);
        testsupport::touchDown({300, 500}, 3);
        // Twenty moves of 5 units, one per frame, take the finger from 300 to 400. The 0.3 s after
        // them lets the body catch up before the release.
        for (int i = 1; i <= 20; ++i) {
            testsupport::touchMove({300 + 5.0f * static_cast<float>(i), 500}, 3);
            advance(1.0 / 60);
        }
        advance(0.3);
        testsupport::touchUp({400, 500}, 3);
        if (marked) EXPECT_NEAR(box->getPositionX(), 400, 10);
        else EXPECT_NEAR(box->getPositionX(), 300, 1);
        // The next round puts its box on the same spot, which must be empty.
        box->removeFromParent();
    }
}

}  // namespace
}  // namespace game
