// Scheduler: intervals, repeats and delays, changes from inside callbacks, the main-thread queue.
#include <thread>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Schedules callbacks, steps time and counts how often they fire. Most tests put a node in the
// running scene with addNode() and step whole frames of 1/60 second through advance() or
// advanceFrames(), while the last one drives a Scheduler of its own with update() and chosen
// steps. Timers are known by owner and key, which is how a test replaces, stops or pauses them.
class SchedulerTest : public testsupport::EngineTest {
protected:
    Node* addNode() {
        auto n = Node::create();
        scene()->addChild(n);
        // The plain pointer stays valid because the scene holds the node; it must not be used once
        // the node has left its parent.
        return n.get();
    }
};

struct TimingCase {
    const char* why;
    float interval;
    // Counts the fires after the first one: repeat 2 gives three fires, repeat 0 gives one.
    unsigned repeat;
    // A delay sets the time of the first fire, not of the first interval: delay 0.5 with interval
    // 1 fires at 0.5, 1.5 and 2.5, three times in 2.5 s.
    float delay;
    double seconds;
    int fires;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    const TimingCase cases[] = {
        {"every frame", 0, kRepeatForever, 0, 1.0, 60},
        {"every second, on the second", 1.0f, kRepeatForever, 0, 3.0, 3},
        {"just short of the second", 1.0f, kRepeatForever, 0, 3.0 - 1.0 / 60, 2},
        {"repeat 2 fires three times", 0.25f, 2, 0, 5.0, 3},
        {"delay then interval", 1.0f, kRepeatForever, 0.5f, 2.5, 3},
        {"once after a delay", 0, 0, 0.75f, 5.0, 1},
        {"once, one frame short", 0, 0, 0.75f, 0.75 - 1.0 / 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Node* n = addNode();
        int fires = 0;
        n->schedule([&](float) { ++fires; }, c.interval, c.repeat, c.delay, "k");
        advance(c.seconds);
        EXPECT_EQ(fires, c.fires);
        // Ends this row's timer, whose callback refers to the local fires, before that counter
        // goes out of scope.
        n->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItLastFired) {
    Node* n = addNode();
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, 0.5f, "k");
    advance(1.0);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.5f, 1e-4f);
    EXPECT_NEAR(dts[1], 0.5f, 1e-4f);
}

TEST_F(SchedulerTest, ChangesFromInsideCallbacks) {
    Node* n = addNode();
    int a = 0, b = 0, c = 0;
    // a unschedules itself; b reschedules its own key at a new interval; c is added by a and starts
    // counting from the next frame.
    n->schedule([&](float) {
        ++a;
        n->unschedule("a");
        n->schedule([&](float) { ++c; }, "c");
    }, "a");
    n->schedule([&](float) {
        ++b;
        // The same key replaces the running timer: b fires once in the first frame and once more a
        // second later. Were the every-frame timer kept, it would go far past 2.
        n->schedule([&](float) { ++b; }, 1.0f, "b");
    }, "b");
    advanceFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 1);
    advance(1.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 60);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(n->isScheduled("b"));
    EXPECT_FALSE(n->isScheduled("a"));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    Node* n = addNode();
    int first = 0, second = 0;
    n->schedule([&](float) { ++first; }, 0.1f, "k");
    n->schedule([&](float) { ++second; }, 0.5f, "k");
    advance(1.0);
    EXPECT_EQ(first, 0);
    // A timer of 0.5 s fires twice in one second, and the replaced one never gets to its first 0.1
    // s.
    EXPECT_EQ(second, 2);
}

TEST_F(SchedulerTest, UpdateHookCallsTheVirtual) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto n = makeRef<Counter>();
    scene()->addChild(n);
    n->scheduleUpdate();
    advanceFrames(10);
    n->unscheduleUpdate();
    advanceFrames(10);
    EXPECT_EQ(n->updates, 10);
}

TEST_F(SchedulerTest, WorkFromAnotherThreadRunsOnTheNextFrame) {
    auto& s = Director::instance().getScheduler();
    int ran = 0;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) s.runOnMainThread([&] { ++ran; });
    });
    // After the join the 0 below shows that the jobs were only queued; they add to ran on the main
    // thread, so the counter needs no lock.
    t.join();
    EXPECT_EQ(ran, 0);
    advanceFrames(1);
    EXPECT_EQ(ran, 100);
}

TEST_F(SchedulerTest, NonNodeOwners) {
    Scheduler s;
    struct Owner : Ref {};
    Owner o;
    int fired = 0;
    s.schedule([&](float) { ++fired; }, &o, 0.5f, false, "x");
    s.update(0.25f);
    s.pauseTarget(&o);
    // A paused owner gathers no time. The 0.25 s before and the 0.25 s after make up the 0.5 s
    // interval, so there is one fire, not three.
    s.update(1.0f);
    s.resumeTarget(&o);
    s.update(0.25f);
    EXPECT_EQ(fired, 1);
    s.unscheduleAllForTarget(&o);
    s.update(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.timerCount(), 0u);
}

}  // namespace
