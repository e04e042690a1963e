// The run's contact rules: what each pair does to the monkey, the kind and the track, from either side.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/director.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/settings.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_kinds.h"
#include "game/sidegames/runner/run_obstacles.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/run_screen_hooks.h"
#include "game/sidegames/runner/runner_monkey.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Vec2;
using M = RunnerMonkey;

// Drives the run's contact handler with hand-made contacts in a real run scene and checks the
// monkey's state, the returned collision answer and the track's movement. A test calls open()
// first, since the layer, the monkey and the track all come from that scene; kind() then puts an
// object on the track and contact() reports it against the monkey's holder. Speed and movement are
// read from RunProgressBar itself, not from an instance, so the tests reopen the scene where they
// need a fresh start. The last test lets the physics find the contacts itself, from touches and
// falling.
class RunCoreContact : public testsupport::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        engine::Settings::instance().setInt("monkey_level", 1);
    }
    void open() {
        scene_ = createRunScene();
        ASSERT_TRUE(scene_);
        engine::Director::instance().replaceSceneNow(scene_);
        advance(0.5);
    }
    RunGameLayer* layer() const { return scene_->gameLayer(); }
    M* monkey() const { return layer()->monkey(); }
    // A kind bound to a fresh node on the track, with the placeholder the layouts give.
    template <class T, class... Args>
    engine::Node* kind(Args... args) {
        // The track holds the node once it is added, so the raw pointer returned stays good until
        // the node is taken off the track. A test that looks at a node after that must hold its
        // own reference.
        auto n = engine::Node::create();
        auto ph = engine::Node::create();
        ph->setContentSize({100, 80});
        n->addChild(ph.get(), 0, "Image_Reward");
        n->setPosition({900, 100});
        layer()->track()->addChild(n.get());
        auto o = T::create();
        EXPECT_TRUE(o->bindToLayout(n.get(), layer(), args...));
        return n.get();
    }
    // The pair as the physics reports it: the monkey first or second, the normal from A to B.
    bool contact(engine::Node* other, float n, float nx = 0, bool monkeyFirst = true) {
        // The world holds both nodes through a call; a kind may remove itself.
        engine::RefPtr<engine::Node> hold(other);
        engine::PhysicsContact c;
        engine::Node* holder = monkey()->holder();
        c.nodeA = monkeyFirst ? holder : other;
        c.nodeB = monkeyFirst ? other : holder;
        // Swapping the two nodes turns the normal round as well, so a rule means the same from
        // both sides. Seen from the monkey, n = -1 has the other node straight below, nx = 1 has
        // it ahead and nx = -1 behind.
        c.normal = monkeyFirst ? Vec2{nx, n} : Vec2{-nx, -n};
        return layer()->onRunContactBegin(c);
    }
    engine::RefPtr<RunScene> scene_;
};

// One row of the contact table: how to make the object, the state the monkey meets it in, the
// normal, and what must hold afterwards.
struct Rule {
    const char* name;
    std::function<engine::Node*(RunCoreContact&)> make;
    int stateBefore;  // set on the monkey first (-1: leave running)
    // The vertical part comes first, in the same order as the arguments of contact().
    float n, nx;
    // The handler's answer: false lets the two pass through each other, even when the contact has
    // an effect, as with the bird.
    bool collides;
    int stateAfter;
    bool trackMoving;
};

TEST_F(RunCoreContact, DispatchTableFromEitherSide) {
    // Several rows stand close to a limit. A box still counts as landed on at -0.95, but a snake
    // is stomped at -0.9995 and kills at -0.99. A stump kills only from ahead, and without
    // colliding, while the static stone kills and collides as well.
    const Rule rules[] = {
        {"mushroom from above bounces", [](RunCoreContact& t) { return t.kind<RunMushroom>(); }, M::kFalling, -1, 0, true,
         M::kJumping, true},
        {"mushroom from the side", [](RunCoreContact& t) { return t.kind<RunMushroom>(); }, M::kFalling, -0.5f, 0.8f, false,
         M::kFalling, true},
        {"sky ground lands", [](RunCoreContact& t) { return t.kind<RunSkyGround>(2); }, M::kFalling, -1, 0, true,
         M::kRunning, true},
        {"sky ground lets a dive through", [](RunCoreContact& t) { return t.kind<RunSkyGround>(2); }, M::kDiving, -1, 0,
         false, M::kFalling, true},
        {"ground stops a dive", [](RunCoreContact& t) { return t.kind<RunGround>(1, 0); }, M::kDiving, -1, 0, true,
         M::kRunning, true},
        {"ground from the side still collides", [](RunCoreContact& t) { return t.kind<RunGround>(1, 0); }, M::kFalling, 0,
         1, true, M::kFalling, true},
        {"box top at -0.95", [](RunCoreContact& t) { return t.kind<RunBox>(); }, M::kFalling, -0.95f, 0.3f, true,
         M::kRunning, true},
        {"box side bursts", [](RunCoreContact& t) { return t.kind<RunBox>(); }, M::kRunning, 0, 1, false, M::kRunning, true},
        {"stomp at -0.9995", [](RunCoreContact& t) { return t.kind<RunSnake>(0, false); }, M::kFalling, -0.9995f, 0.03f,
         true, M::kJumping, true},
        {"snake at -0.99 trips", [](RunCoreContact& t) { return t.kind<RunSnake>(0, false); }, M::kFalling, -0.99f, 0.1f,
         false, M::kDead, false},
        {"stump top", [](RunCoreContact& t) { return t.kind<RunObstacleBlock>(); }, M::kFalling, -1, 0, true, M::kRunning,
         true},
        {"stump ahead kills", [](RunCoreContact& t) { return t.kind<RunObstacleBlock>(); }, M::kRunning, 0, 1, false,
         M::kDead, false},
        {"stump behind spares", [](RunCoreContact& t) { return t.kind<RunObstacleBlock>(); }, M::kRunning, 0, -1, false,
         M::kRunning, true},
        {"static stone ahead kills and collides", [](RunCoreContact& t) { return t.kind<RunStaticStone>(); }, M::kRunning,
         0, 1, true, M::kDead, false},
        {"water drowns", [](RunCoreContact& t) { return t.kind<RunWater>(2); }, M::kFalling, -1, 0, false, M::kDead, false},
        {"turtle top stands", [](RunCoreContact& t) { return t.kind<RunTurtle>(); }, M::kFalling, -1, 0, true, M::kOnTurtle,
         true},
        {"turtle side passes", [](RunCoreContact& t) { return t.kind<RunTurtle>(); }, M::kRunning, -0.5f, 1, false,
         M::kRunning, true},
        {"bird rides", [](RunCoreContact& t) { return t.kind<RunBird>(); }, M::kJumping, 0, 1, false, M::kRiding, true},
        {"water column lifts", [](RunCoreContact& t) { return t.kind<RunWaterColumn>(); }, M::kFalling, -0.9f, 0, true,
         M::kJumping, true},
    };
    for (const bool monkeyFirst : {true, false}) {
        for (const auto& r : rules) {
            SCOPED_TRACE(std::string(r.name) + (monkeyFirst ? " (monkey A)" : " (monkey B)"));
            // Rows that kill leave the track stopped, so each row needs a new scene; otherwise the
            // next one would begin with a dead monkey.
            open();
            engine::Node* other = r.make(*this);
            // The starting state is reached through the monkey's own moves, with a jump first in
            // each branch. A running start needs none, because the scene opens with the monkey
            // running.
            if (r.stateBefore == M::kDiving) {
                monkey()->jump();
                monkey()->dive();
            } else if (r.stateBefore == M::kFalling) {
                monkey()->jump();
                monkey()->fallThrough();
            } else if (r.stateBefore == M::kJumping) {
                monkey()->jump();
            }
            // If the starting state was not reached, the checks after it would say nothing about
            // the rule, so the test stops here.
            ASSERT_EQ(monkey()->state(), r.stateBefore);
            EXPECT_EQ(contact(other, r.n, r.nx, monkeyFirst), r.collides);
            EXPECT_EQ(monkey()->state(), r.stateAfter);
            EXPECT_EQ(RunProgressBar::moving(), r.trackMoving);
        }
    }
}

TEST_F(RunCoreContact, TheCatchEdgeHoldsWhatFallsAndADeadMonkeyDiesOnce) {
    open();
    engine::PhysicsContact c;
    c.nodeA = layer()->catchEdge();
    c.nodeB = monkey()->holder();
    // The edge is node A and lies below the monkey, so the normal from A to B points up.
    c.normal = {0, 1};
    EXPECT_TRUE(layer()->onRunContactBegin(c)) << "an untagged edge used to be vetoed";

    int revives = 0;
    const auto registered = runScreenHooks().revivePopup;  // the game's own, put back below
    runScreenHooks().revivePopup = [&] {
        ++revives;
        return engine::Node::create();
    };
    engine::Node* stump = kind<RunObstacleBlock>();
    engine::Node* snake = kind<RunSnake>(0, false);
    // The stump ahead kills; the snake and the water then touch a monkey that is already dead and
    // must not bring a second offer.
    contact(stump, 0, 1);
    contact(snake, 0, 1);
    contact(kind<RunWater>(2), -1, 0);
    EXPECT_EQ(monkey()->state(), M::kDead);
    EXPECT_EQ(revives, 1) << "one revive offer however many deaths";
    EXPECT_NE(scene_->getChildByName("LayerRunRevive"), nullptr);
    // The replacement refers to the local counter, so it must be gone before the test ends. The
    // checks above are EXPECTs, which do not leave the test early, so this line is still reached
    // when one of them fails.
    runScreenHooks().revivePopup = registered;
}

TEST_F(RunCoreContact, SlipperyGroundSlowsToAThirdUntilLeft) {
    open();
    engine::Node* slippy = kind<RunSlippy>(1);
    contact(slippy, -1, 0);
    EXPECT_TRUE(RunProgressBar::slowed());
    EXPECT_NEAR(RunProgressBar::speed() * 3, RunProgressBar::kSpeed, 0.01);
    const float x0 = layer()->track()->getPositionX();
    advance(1);
    // The track itself has to move at the slow speed for one second, not just report it.
    EXPECT_NEAR(layer()->track()->getPositionX() - x0, RunProgressBar::kSlowSpeed, 3);
    engine::PhysicsContact c;
    c.nodeA = slippy;
    c.nodeB = monkey()->holder();
    // Leaving takes only the pair of nodes, no normal. The speed must then equal kSpeed exactly.
    layer()->onRunContactSeparate(c);
    EXPECT_FALSE(RunProgressBar::slowed());
    EXPECT_EQ(RunProgressBar::speed(), RunProgressBar::kSpeed);
}

TEST_F(RunCoreContact, BananasCountByTouchAndByMagnet) {
    open();
    runhooks::setRunBananas(0);
    engine::Node* first = kind<RunBanana>();
    // The contact takes the banana off the track, so this reference keeps the node alive for the
    // parent check.
    engine::RefPtr<engine::Node> hold(first);
    contact(first, 0, 1);
    EXPECT_EQ(runhooks::runBananas(), 1);
    EXPECT_EQ(first->getParent(), nullptr) << "taken off the track";

    // Only this test's bananas near the monkey.
    for (const char* group : {"Bananas", "5Bananas"}) layer()->track()->getChildByName(group)->removeFromParent();
    monkey()->startMagnet();
    // The magnet's zone gets its body only after some time has run, so the contact below cannot be
    // reported straight away.
    advance(0.1);
    ASSERT_NE(monkey()->magnetNode()->getPhysicsBody(), nullptr) << "the zone has its body";
    engine::PhysicsContact c;
    // Built by hand because contact() always pairs the object with the monkey's holder, and here
    // the zone is the one that touches.
    c.nodeA = monkey()->magnetNode();
    engine::RefPtr<engine::Node> second(kind<RunBanana>());
    c.nodeB = second.get();
    EXPECT_FALSE(layer()->onRunContactBegin(c));
    EXPECT_EQ(runhooks::runBananas(), 1) << "counted when it reaches the monkey";
    // Time for the banana to fly to the monkey; the count goes from 1 to 2 only on arrival.
    advance(0.35);
    EXPECT_EQ(runhooks::runBananas(), 2);
}

TEST_F(RunCoreContact, ADiveDropsThroughSkyGroundButNotThroughGround) {
    for (const bool sky : {true, false}) {
        SCOPED_TRACE(sky ? "sky ground" : "ground");
        open();
        // With the track standing still, the ground placed below stays under the monkey for the
        // whole test.
        RunProgressBar::stopTrack();
        engine::Node* holder = monkey()->holder();
        // The monkey's place is turned into the track's own coordinates, as the ground is a child
        // of the track. Starting it 100 to the left puts the monkey over the ground and not on its
        // edge.
        const float x = layer()->track()->convertToNodeSpace(holder->convertToWorldSpaceAR({0, 0})).x - 100;
        auto n = engine::Node::create();
        n->setPosition({x, 300});
        layer()->track()->addChild(n.get());
        if (sky) ASSERT_TRUE(RunSkyGround::create()->bindToLayout(n.get(), layer(), 2));
        else ASSERT_TRUE(RunGround::create()->bindToLayout(n.get(), layer(), 0, 0));
        // Starts 20 above the ground's node, so the monkey lands by falling and the physics
        // reports the contact.
        holder->setPosition({holder->getPositionX(), 320});
        advance(0.5);
        ASSERT_NEAR(holder->getPositionY(), 300 - 6, 4) << "standing on it";
        monkey()->touchBegan({640, 500});
        advance(0.2);
        // A drag of 100 downwards while the touch is held makes the dive.
        monkey()->touchMoved({640, 400});
        EXPECT_EQ(monkey()->state(), M::kDiving);
        monkey()->touchEnded();
        advance(1);
        // The monkey ends up running in both cases, so only its height tells whether the dive went
        // through.
        EXPECT_EQ(monkey()->state(), M::kRunning);
        if (sky) EXPECT_LT(holder->getPositionY(), 110) << "through to the ground below";
        else EXPECT_NEAR(holder->getPositionY(), 300 - 6, 4) << "the ground holds a dive";
    }
}

}  // namespace
}  // namespace game
