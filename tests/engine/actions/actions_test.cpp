// Action timing, composition, eases and the to/by actions.
#include <cmath>
#include <functional>

#include "engine/actions/actions.h"
#include "engine/base/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Fixture for the timing tests. advance(s) moves the clock by seconds and advanceFrames(n) by
// single frames, where one second is 60 frames. Tests that check a boundary count frames, and the
// others use seconds.
class Actions : public testsupport::EngineTest {
protected:
    // Gives back a bare pointer. The node lives on because the scene holds it as a child once the
    // local reference is gone, so the pointer must not be used after the node leaves the scene.
    Node* addNode(Vec2 pos = {}) {
        auto n = Node::create();
        n->setPosition(pos);
        scene()->addChild(n);
        return n.get();
    }
};

// The whole sequence lasts 90 frames: 30 of delay and 60 of curve, with the call on the 90th. The
// odd start and end coordinates make a result that is only nearly right fail the exact
// comparisons.
TEST_F(Actions, SequenceOfDelayBezierAndCallLandsOnTheEndAtItsDurationAndCallsOnce) {
    Node* n = addNode({100.3f, 50.7f});
    const Vec2 c1{400, 700}, c2{-200, 650}, end{517.7f, 91.3f};
    int calls = 0;
    Vec2 atCall;
    n->runAction(Sequence::create(DelayTime::create(0.5f), BezierTo::create(1.0f, c1, c2, end), CallFunc::create([&] {
        ++calls;
        atCall = n->getPosition();
    })));

    advance(0.5);
    EXPECT_NEAR(n->getPosition().distance({100.3f, 50.7f}), 0, 1e-3f) << "the delay holds the start";
    advance(0.5);  // halfway along the curve
    // The expected point is worked out from the node's place when the curve begins, as BezierTo
    // takes its start from the node. For x that is 12.54 + 150 - 75 + 64.71 = 152.25.
    Vec2 mid = cubicBezier({100.3f, 50.7f}, c1, c2, end, 0.5f);
    EXPECT_NEAR(n->getPosition().x, mid.x, 0.05f);
    EXPECT_NEAR(n->getPosition().y, mid.y, 0.05f);
    // A cubic's midpoint weighs the control points 3/8 each; a quadratic or a straight line would not.
    EXPECT_NEAR(mid.x, 0.125f * 100.3f + 0.375f * 400 + 0.375f * -200 + 0.125f * 517.7f, 1e-3f);
    // 30 + 30 + 29 makes 89 of the 90 frames, so the call must still be waiting and the node must
    // still be short of the end.
    advanceFrames(29);
    EXPECT_EQ(calls, 0) << "one frame before the end";
    EXPECT_NE(n->getPosition(), end);
    advanceFrames(1);
    EXPECT_EQ(calls, 1);
    // Compared without a tolerance: the last step has to land on the given point itself, not on a
    // rounded value of the curve formula.
    EXPECT_EQ(n->getPosition(), end) << "exactly the end point";
    EXPECT_EQ(atCall, end) << "the call sees the node already at the end";
    advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The three frames before runAction must not count. The move covers 60 units in 60 frames, so the
// first frame after the start gives exactly one unit, where a late start would give 0 and time
// carried over would give more.
TEST_F(Actions, AnActionStartsCountingFromTheNextFrame) {
    Node* n = addNode();
    advanceFrames(3);
    n->runAction(MoveTo::create(1.0f, {60, 0}));
    advanceFrames(1);
    EXPECT_NEAR(n->getPositionX(), 1.0f, 1e-4f);
    advanceFrames(59);
    EXPECT_EQ(n->getPositionX(), 60.0f);
}

TEST_F(Actions, ActionsStartedByCallbacksTakeNoTimeFromTheCurrentFrame) {
    Node* a = addNode();
    Node* b = addNode();
    // a's call starts b's move in the middle of the action step; b then needs its full second.
    a->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([b] { b->runAction(MoveBy::create(1.0f, {60, 0})); })));
    advance(0.5);
    // b's move was added during this very frame. Had it been stepped in the same frame, it would
    // already stand at 1 and finish a frame early.
    EXPECT_EQ(b->getPositionX(), 0.0f);
    advanceFrames(59);
    EXPECT_LT(b->getPositionX(), 60.0f);
    advanceFrames(1);
    EXPECT_FLOAT_EQ(b->getPositionX(), 60.0f);
}

// One row of the ease test: wrap puts the ease around a plain action, and curve is an independent
// formula that turns the fraction of time passed into the expected fraction of the way.
struct EaseCase {
    const char* name;
    std::function<RefPtr<ActionInterval>(RefPtr<ActionInterval>)> wrap;
    std::function<float(float)> curve;
};

// The mirror image of backIn: backOut(t) equals 1 - backIn(1 - t). It starts at 0, rises to about
// 1.1 near t = 0.58 and comes back to 1.
float backOut(float t) {
    const float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
// Runs backwards first: at t = 0.25 it gives 0.0625 * (0.675 - 1.702), about -0.064, so a move of
// 1000 units stands near -64. Progress must therefore not be clamped to 0..1.
float backIn(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}

// Every ease is sampled at a quarter, a half and three quarters of its time, then at the end. In
// the nested case the outer ease bends time first and the inner one gets the result, hence
// backIn(sin(...)) and not sin(backIn(...)).
TEST_F(Actions, EasesReshapeTimeAndKeepTheEndsExact) {
    const float pi = 3.14159265f;
    const EaseCase cases[] = {
        {"sine in", [](auto a) { return EaseSineIn::create(a); }, [pi](float t) { return 1 - std::cos(t * pi / 2); }},
        {"sine out", [](auto a) { return EaseSineOut::create(a); }, [pi](float t) { return std::sin(t * pi / 2); }},
        {"sine in-out", [](auto a) { return EaseSineInOut::create(a); }, [pi](float t) { return 0.5f * (1 - std::cos(pi * t)); }},
        {"cubic in", [](auto a) { return EaseCubicIn::create(a); }, [](float t) { return t * t * t; }},
        {"cubic out", [](auto a) { return EaseCubicOut::create(a); }, [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
        {"cubic in-out", [](auto a) { return EaseCubicInOut::create(a); },
         [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t); }},
        {"back in", [](auto a) { return EaseBackIn::create(a); }, backIn},
        {"back out", [](auto a) { return EaseBackOut::create(a); }, backOut},
        {"in rate 2", [](auto a) { return EaseIn::create(a, 2.0f); }, [](float t) { return t * t; }},
        {"out rate 2", [](auto a) { return EaseOut::create(a, 2.0f); }, [](float t) { return std::sqrt(t); }},
        {"sine out of back in", [](auto a) { return EaseSineOut::create(EaseBackIn::create(a)); },
         [pi](float t) { return backIn(std::sin(t * pi / 2)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        // A distance of 1000 makes the tolerance of 0.05 a strict one: 0.005 percent of the way.
        // With "in rate 2" the samples are 62.5, 250 and 562.5.
        n->runAction(c.wrap(MoveTo::create(1.0f, {1000, 0})));
        for (int q = 1; q <= 3; ++q) {
            advance(0.25);
            EXPECT_NEAR(n->getPositionX(), 1000 * c.curve(0.25f * q), 0.05f) << "at " << 0.25 * q;
        }
        advance(0.25);
        // Exact, although sines, cosines and roots in floats seldom give a clean 1, so the end
        // value may not depend on the curve's rounding.
        EXPECT_EQ(n->getPositionX(), 1000.0f);
        n->removeFromParent();
    }
}

// The scale goes from 1 to 2 and the curve peaks at about 1.1, so the highest value is near 2.1.
// The limit of 2.05 leaves room for the peak falling between two frames.
TEST_F(Actions, BackOutOvershootsBeforeSettling) {
    Node* n = addNode();
    n->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 2.0f)));
    float highest = 0;
    // Looks at every frame because the overshoot is gone by the end, where the scale is back at
    // exactly 2.
    for (int i = 0; i < 60; ++i) {
        advanceFrames(1);
        highest = std::max(highest, n->getScale());
    }
    EXPECT_GT(highest, 2.05f);
    EXPECT_EQ(n->getScale(), 2.0f);
}

// Three rounds of half a second end at 1.5 s. Each round's MoveBy must start from where the last
// one stopped, giving 10, 20 and 30; a start remembered from the first round would leave the node
// at 10.
TEST_F(Actions, RepeatRunsTheInnerActionWholeTimesAndCallsOncePerRound) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Repeat::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++calls; })), 3));
    advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10);
    advance(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    // A further second after the end shows that no fourth round begins and that the finished
    // action has left the node.
    advance(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Instant actions have no duration, so a repeat cannot count their rounds by elapsed time. In the
// spawn the call sits beside a move of one second and must not fire again on the frames that the
// move still needs.
TEST_F(Actions, InstantsRepeatedAndSpawnedFireTheRightNumberOfTimes) {
    Node* n = addNode();
    int repeated = 0, spawned = 0;
    n->runAction(Repeat::create(CallFunc::create([&] { ++repeated; }), 4));
    n->runAction(Spawn::create(CallFunc::create([&] { ++spawned; }), MoveBy::create(1.0f, {0, 30})));
    advance(2.0);
    EXPECT_EQ(repeated, 4);
    EXPECT_EQ(spawned, 1);
    EXPECT_FLOAT_EQ(n->getPositionY(), 30);
}

// A round of 0.1 s is 6 frames, so 600 frames hold 100 rounds. Losing a single frame at each
// restart would make rounds of 7 frames and only 85 ticks. The action never finishes, which is why
// one is still running at the end.
TEST_F(Actions, RepeatForeverKeepsAnExactPeriod) {
    Node* n = addNode();
    int ticks = 0;
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; }))));
    advance(10.0);
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// The inner move covers 60 units in each second of its own time. Half a second at speed 2 gives 60
// units, one second at 0.5 adds 30, and half a second at 1 adds the last 30. A new speed applies
// only to time still to come, so the node never jumps.
TEST_F(Actions, SpeedScalesTimeAndCanChangeWhileRunning) {
    Node* n = addNode();
    auto speed = Speed::create(MoveBy::create(2.0f, {120, 0}), 2.0f);
    n->runAction(speed);
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3f);
    speed->setSpeed(0.5f);
    advance(1.0);
    EXPECT_NEAR(n->getPositionX(), 90, 1e-3f);
    speed->setSpeed(1.0f);
    advance(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 120);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Both moves change the same position, so each must add its own share instead of writing start
// plus progress, which would wipe out the other's. From (5, 5), half a second gives 50 to each
// axis.
TEST_F(Actions, SpawnLastsAsLongAsItsLongestAndRelativeMovesStack) {
    Node* n = addNode({5, 5});
    int done = 0;
    n->runAction(Sequence::create(Spawn::create(MoveBy::create(1.0f, {100, 0}), MoveBy::create(0.5f, {0, 50})),
                                  CallFunc::create([&] { ++done; })));
    advance(0.5);
    EXPECT_NEAR(n->getPositionY(), 55, 1e-3f);
    EXPECT_NEAR(n->getPositionX(), 55, 1e-3f);
    // The shorter move is over by now, but the sequence may go on only when the longer one ends.
    EXPECT_EQ(done, 0);
    advance(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(n->getPositionX(), 105, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 55, 1e-3f);
}

// One row of the end-state test. make builds the action only when its row runs, and check looks at
// the node once the action is over.
struct EndCase {
    const char* name;
    std::function<RefPtr<FiniteTimeAction>()> make;
    std::function<void(Node*)> check;
};

// The expected values follow from the start state set in the loop. Scale 2 times 3 is 6, and 350 -
// 450 is -100, which is not wrapped into 0..360. Tint channels stop at the limits: 100 - 300
// becomes 0 and 250 + 100 becomes 255.
TEST_F(Actions, ToAndByActionsReachTheirEnds) {
    const EndCase cases[] = {
        {"move by", [] { return MoveBy::create(0.5f, {-20, 30}); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-10, 40)); }},
        {"scale to xy", [] { return ScaleTo::create(0.5f, -1.0f, 3.0f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), -1.0f); EXPECT_EQ(n->getScaleY(), 3.0f); }},
        {"scale by", [] { return ScaleBy::create(0.5f, 3.0f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 6.0f); }},
        {"rotate to takes the short way", [] { return RotateTo::create(0.5f, 10.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.0f); }},  // +20, not -340
        {"rotate by", [] { return RotateBy::create(0.5f, -450.0f); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -100.0f); }},
        {"fade out", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", [] { return FadeTo::create(0.5f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"tint to", [] { return TintTo::create(0.5f, 10, 20, 30); }, [](Node* n) { EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30})); }},
        {"tint by clamps", [] { return TintBy::create(0.5f, -300, 0, 100); },
         [](Node* n) { EXPECT_EQ(n->getColor(), (Color3B{0, 200, 255})); }},
        {"jump to", [] { return JumpTo::create(0.5f, {7, 9}, 80, 3); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
        {"jump by", [] { return JumpBy::create(0.5f, {10, 0}, 80, 2); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(20, 10)); }},
        {"bezier by", [] { return BezierBy::create(0.5f, {{0, 100}, {50, 100}, {50, 0}}); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 10)); }},
        {"blink restores", [] { return Blink::create(0.5f, 3); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"place", [] { return Place::create({-4, 4}); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-4, 4)); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"toggle", [] { return Sequence::create(Hide::create(), ToggleVisibility::create()); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = Node::create();
        // None of these is a default value, so a "by" action that ignores the node's current
        // state, or a "to" action that adds to it, ends in the wrong place.
        n->setPosition(10, 10);
        n->setScale(2);
        n->setRotation(350);
        n->setColor({100, 200, 250});
        scene()->addChild(n);
        n->runAction(c.make());
        advance(0.5);
        c.check(n.get());
        // The instant rows and those lasting half a second must all have left the node by this
        // frame.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(Actions, JumpAndBlinkInTheMiddle) {
    Node* n = addNode();
    n->runAction(JumpBy::create(1.0f, {100, 0}, 40, 1));
    auto b = addNode();
    b->runAction(Blink::create(1.0f, 2));
    advance(0.5);
    EXPECT_NEAR(n->getPositionY(), 40, 1e-3f) << "the top of a single jump";
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
    advance(0.1);
    EXPECT_FALSE(b->isVisible());
    advance(0.2);
    EXPECT_TRUE(b->isVisible());
}

// ProgressTo starts from the timer's present value, so halfway from 20 to 70 is 45. ProgressFromTo
// brings its own start of 100 and does not care that the timer stands at 70.
TEST_F(Actions, ProgressToDrivesAProgressTimer) {
    auto p = ProgressTimer::create(Sprite::create());
    p->setType(ProgressTimer::Type::Bar);
    p->setPercentage(20);
    scene()->addChild(p);
    p->runAction(ProgressTo::create(1.0f, 70));
    advance(0.5);
    EXPECT_NEAR(p->getPercentage(), 45, 1e-3f);
    advance(0.5);
    EXPECT_EQ(p->getPercentage(), 70);
    p->runAction(ProgressFromTo::create(0.5f, 100, 0));
    advance(0.5);
    EXPECT_EQ(p->getPercentage(), 0);
}

// The two actions run side by side on different properties. Stopping the move halfway leaves the
// node at 30, neither finished nor put back, while the rotation goes on to its 90 degrees.
TEST_F(Actions, StopByTagAndStopAll) {
    Node* n = addNode();
    auto a = MoveBy::create(1.0f, {60, 0});
    a->setTag(7);
    n->runAction(a);
    auto r = RotateBy::create(1.0f, 90);
    r->setTag(8);
    n->runAction(r);
    EXPECT_EQ(n->getActionByTag(7), a.get());
    advance(0.5);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3f);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    // Called before any frame has passed, so the new move must go without taking a single step.
    n->stopAllActions();
    advance(1.0);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3f);
}

// The test's own reference keeps the node alive after it leaves the scene, so its state can still
// be read.
TEST_F(Actions, RemoveSelfEndsTheSequenceAndTheNode) {
    RefPtr<Node> n = Node::create();
    scene()->addChild(n);
    int after = 0;
    n->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    advance(0.2);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(after, 0) << "cleanup stopped the rest of the sequence";
    // Only the test's reference is left: neither the scene nor the stopped sequence may go on
    // holding the node.
    EXPECT_EQ(n->referenceCount(), 1);
}

// The node is destroyed while its own action is being stepped, so the step must not touch the node
// afterwards.
TEST_F(Actions, RemoveSelfOfTheLastOwnerIsSafe) {
    Node* n = addNode();
    int calls = 0;
    // The node's only owner is its parent; the call runs before the removal, the node dies after it.
    n->runAction(Sequence::create(CallFunc::create([&] { ++calls; }), RemoveSelf::create()));
    advance(0.1);
    EXPECT_EQ(calls, 1);
    // The scene is asked, since n points to a dead node by now.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// Only time spent on stage and not paused counts towards the move: nothing for the first second,
// 30 units in the next half second, nothing for the five paused seconds, then the other 30.
TEST_F(Actions, WaitWhileTheNodeIsOffStageOrPaused) {
    auto n = Node::create();
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    advance(1.0);
    EXPECT_EQ(n->getPositionX(), 0.0f) << "not in a running scene";
    scene()->addChild(n);
    advance(0.5);
    n->pause();
    advance(5.0);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3f);
    n->resume();
    advance(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

// The sequence belongs to a, yet its last part acts on b. a must stay at the origin.
TEST_F(Actions, TargetedActionMovesAnotherNode) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(Sequence::create(DelayTime::create(0.5f), TargetedAction::create(b, MoveTo::create(0.5f, {9, 9}))));
    advance(1.0);
    EXPECT_EQ(a->getPosition(), Vec2());
    EXPECT_EQ(b->getPosition(), Vec2(9, 9));
}

// The second runAction is turned down with a log line. The first run must come through it
// unharmed, with its target and elapsed time as they were.
TEST_F(Actions, OneActionRunsOnOneNodeAtATime) {
    Node* a = addNode();
    Node* b = addNode();
    auto move = MoveBy::create(1.0f, {60, 0});
    a->runAction(move);
    expectLog("already runs");
    b->runAction(move);
    advance(1.0);
    EXPECT_FLOAT_EQ(a->getPositionX(), 60);
    EXPECT_EQ(b->getPositionX(), 0.0f);
}

}  // namespace

namespace {

class LongTimes : public testsupport::EngineTest {};

// 3600 * 60 is 216000 frames. Floats near 3600 lie about 0.00024 apart, so a float sum of 1/60
// steps could round by up to 0.00012 each frame and drift by whole frames. The action and the
// timer must both fire on the last frame, not one before.
TEST_F(LongTimes, AnHourLongDelayAndTimerEndOnTheirFrame) {
    auto n = Node::create();
    scene()->addChild(n);
    int acted = 0, timed = 0;
    n->runAction(Sequence::create(DelayTime::create(3600.0f), CallFunc::create([&] { ++acted; })));
    n->scheduleOnce([&](float) { ++timed; }, 3600.0f, "hour");
    advanceFrames(3600 * 60 - 1);
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(timed, 0);
    advanceFrames(1);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(timed, 1);
}

}  // namespace
