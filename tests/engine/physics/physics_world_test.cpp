// Physics world: fixed steps, gravity switches, bodies following moved and turning nodes, masks, contacts.
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/nodes/camera.h"
#include "engine/nodes/scene.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Gives the scene a physics world with a downward pull of 500 and checks how bodies and nodes
// drive each other. Helpers attach a body to a node and put that node under a parent; the world
// then moves dynamic bodies, while static ones follow their nodes through actions, parents or
// direct placing. Contacts come back through listeners, whose answer can cancel a collision. The
// world lasts for the whole test, so tests that loop over cases take their nodes out after each
// round. Most limits are rough bounds around a hand-computed path, not exact results.
class PhysicsWorldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene()->initPhysicsWorld();
        world()->setGravity({0, -500});
    }
    PhysicsWorld* world() const { return scene()->getPhysicsWorld(); }

    RefPtr<Node> place(Node* parent, Vec2 pos, RefPtr<PhysicsBody> body, int tag = -1) {
        auto n = Node::create();
        n->setPosition(pos);
        n->setTag(tag);
        // The body is attached after the node has its position and before it joins the parent, so
        // node and body enter the tree together, already in place.
        n->setPhysicsBody(body);
        parent->addChild(n);
        return n;
    }
    // Hangs directly on the scene and not on a test's holder, so a loop has to remove it
    // separately. The mass of 250 is set outright and does not follow from the circle's area.
    RefPtr<Node> ball(Vec2 pos, int tag = 0) {
        auto b = PhysicsBody::createCircle(10, {6, 1.1f, 0.5f});
        b->setMass(250);
        b->setContactTestBitmask(1);
        return place(scene(), pos, b, tag);
    }
    // A little board: a ring of pegs over a floor cup.
    void board(Node* parent) {
        // Two rows of six pegs, 40 apart. The first is at y 420 from x 520 to 720; the second is
        // 60 lower and shifted by 20, so its pegs sit below the gaps.
        for (int i = 0; i < 12; ++i) {
            const float x = 520 + 40 * static_cast<float>(i % 6) + (i / 6 ? 20.0f : 0.0f);
            place(parent, {x, 420 - 60 * static_cast<float>(i / 6)}, PhysicsBody::createCircle(6, {1, 0.8f, 0.5f}), i + 1);
        }
        // The chain's points are relative to the node at (640, 100). The cup's floor is therefore
        // at y 100, with walls at x 340 and 940 that reach up to 400.
        place(parent, {640, 100},
              PhysicsBody::createEdgeChain({{-300, 300}, {-300, 0}, {300, 0}, {300, 300}}, {0.1f, 0.3f, 0.5f}, 2), 50);
    }
};

TEST_F(PhysicsWorldTest, ADropEndsWhereTheSameDropEndedBefore) {
    std::vector<Vec2> ends;
    for (int run = 0; run < 2; ++run) {
        auto holder = Node::create();
        scene()->addChild(holder);
        board(holder.get());
        // The peg at x 600 is one unit off the ball's path, so the ball glances off instead of
        // balancing on top. Small differences between the runs would grow with every later bounce.
        auto b = ball({601, 600});
        advance(6);
        ends.push_back(b->getPosition());
        EXPECT_LT(b->getPosition().y, 400) << "the ball fell";
        EXPECT_GT(b->getPosition().y, 100) << "the floor held it";
        // Both holder and ball must go, or the second run would start in a world with leftovers of
        // the first.
        holder->removeFromParent();
        b->removeFromParent();
    }
    // Compared exactly and not within a tolerance: the same drop has to repeat to the last bit.
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PhysicsWorldTest, GravityOffHoldsABodyAndCodeMovesItWhereTold) {
    auto b = ball({300, 500});
    b->getPhysicsBody()->setGravityEnable(false);
    advance(1);
    EXPECT_EQ(b->getPosition(), Vec2(300, 500));
    b->setPosition(320, 480);  // a teleport
    // Read with no advance in between, so moving the node must move the body at once and not at
    // the next step.
    EXPECT_EQ(b->getPhysicsBody()->getPosition(), Vec2(320, 480));
    b->getPhysicsBody()->setGravityEnable(true);
    advance(0.5);
    EXPECT_LT(b->getPosition().y, 480);
    // Gravity is vertical and the teleport must add no speed, so x stays at 320.
    EXPECT_NEAR(b->getPosition().x, 320, 1e-3);
}

TEST_F(PhysicsWorldTest, ABodyOnATurningNodeHitsWhatItMeets) {
    // A bar turning about its centre sweeps a ball that floats beside it.
    auto pivot = Node::create();
    pivot->setPosition(640, 360);
    scene()->addChild(pivot);
    place(pivot.get(), {0, 0}, PhysicsBody::createEdgeBox({200, 10}, {0.1f, 0.8f, 0.5f}, 2));
    // The action turns the pivot, not the bar. The bar's own rotation stays at zero, so its body
    // must follow the parent's transform.
    pivot->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    // The ball is about 85 from the pivot, inside the bar's reach of 100, and about 21 degrees
    // above its right arm. Clockwise at 180 degrees a second, the left arm touches it after some
    // 149 degrees, or 0.83 s, just within the second that follows.
    auto b = ball({640 + 80, 360 + 30});
    b->getPhysicsBody()->setGravityEnable(false);
    advance(1);
    const Vec2 v = b->getPhysicsBody()->getVelocity();
    EXPECT_GT(v.length(), 50) << "the bar struck the ball";
    EXPECT_GT(b->getPosition().distance({640, 360}), 60) << "it did not pass through";
}

TEST_F(PhysicsWorldTest, ABallOnAFloorMovedUpByAnActionBouncesOff) {
    auto floor = place(scene(), {640, 200}, PhysicsBody::createEdgeBox({400, 20}, {0.1f, 0.5f, 0.5f}, 2));
    // The floor's top is at 210, so a ball of radius 10 rests at 220; it starts 2 above that.
    auto b = ball({640, 222});
    advance(1);  // settles on the floor
    floor->runAction(MoveBy::create(0.2f, {0, 60}));
    advance(0.2);
    // The floor rises at 60 / 0.2 = 300 a second. A clear upward speed shows that the ball took on
    // the floor's motion and was not merely pushed out of the overlap.
    EXPECT_GT(b->getPhysicsBody()->getVelocity().y, 100);
    EXPECT_GT(b->getPosition().y, 270);
}

// A is the falling ball and B the floor. The last two flags are kept apart because a pair can be
// reported without colliding, and collide without being reported.
struct MaskCase {
    const char* name;
    std::uint32_t catA, testA, collA, catB, testB, collB;
    bool begin;  // the listener answers
    bool reported, collides;
};

TEST_F(PhysicsWorldTest, MasksDecideWhatIsReportedAndWhatCollides) {
    // A pair is reported when one side's test mask holds the other's category; one direction is
    // enough. To collide, both collision masks must accept and the listener must not refuse. In
    // the last row the floor's 0xfe lacks the ball's category 1, so the ball falls through, yet
    // the contact is still reported.
    const MaskCase cases[] = {
        {"tested both ways", 1, 2, 0xff, 2, 1, 0xff, true, true, true},
        {"tested one way", 1, 2, 0xff, 2, 0, 0xff, true, true, true},
        {"not tested", 1, 0, 0xff, 2, 0, 0xff, true, false, true},
        {"begin says no", 1, 2, 0xff, 2, 1, 0xff, false, true, false},
        {"one collision mask refuses", 1, 2, 0xff, 2, 1, 0xfe, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = Node::create();
        scene()->addChild(holder);
        auto fb = PhysicsBody::createEdgeBox({400, 20}, {0.1f, 0, 0.5f}, 2);
        fb->setCategoryBitmask(c.catB);
        fb->setContactTestBitmask(c.testB);
        fb->setCollisionBitmask(c.collB);
        auto floor = place(holder.get(), {640, 200}, fb, 7);
        auto bb = PhysicsBody::createCircle(10, {1, 0, 0.5f});
        bb->setCategoryBitmask(c.catA);
        bb->setContactTestBitmask(c.testA);
        bb->setCollisionBitmask(c.collA);
        auto b = place(holder.get(), {640, 260}, bb, 3);
        int calls = 0;
        Vec2 normalFromBall;
        const int id = world()->addContactListener({[&](const PhysicsContact& ct) {
                                                        ++calls;
                                                        EXPECT_TRUE((ct.nodeA == b.get() && ct.nodeB == floor.get()) ||
                                                                    (ct.nodeB == b.get() && ct.nodeA == floor.get()));
                                                        // Either body may come first in the contact, and the
                                                        // normal runs from A to B. Flipping it when the ball
                                                        // is B gives a direction seen from the ball in both
                                                        // orders.
                                                        normalFromBall = ct.nodeA == b.get() ? ct.normal : -ct.normal;
                                                        return c.begin;
                                                    },
                                                    {}});
        advance(1);
        // The listener captures this round's locals by reference, so it must be gone before they
        // are.
        world()->removeContactListener(id);
        EXPECT_EQ(calls > 0, c.reported);
        if (c.reported) {
            EXPECT_LT(normalFromBall.y, -0.9f) << "the normal points from the ball to the floor";
        }
        // A held ball rests near 220. One that passes through falls about 500 / 2 = 250 in the
        // second, from 260 to near 10, so 150 separates the two outcomes.
        EXPECT_EQ(b->getPositionY() > 150, c.collides);
        holder->removeFromParent();
    }
}

TEST_F(PhysicsWorldTest, NodesRemovedInsideAContactLeaveTheWorldSafely) {
    auto floor = place(scene(), {640, 200}, PhysicsBody::createEdgeBox({400, 20}, {}, 2), 7);
    floor->getPhysicsBody()->setContactTestBitmask(1);
    auto b = ball({640, 260});
    Node* raw = b.get();
    // Without this handle, the removal inside the listener can destroy the ball while its contact
    // is still being handled.
    b.reset();
    int calls = 0;
    world()->addContactListener({[&](const PhysicsContact& c) {
                                     ++calls;
                                     (c.nodeA == raw ? c.nodeA : c.nodeB)->removeFromParent();
                                     return true;
                                 },
                                 {}});
    advance(1);
    EXPECT_EQ(calls, 1);
    // The floor's body is the one left; the ball's must have been taken out of the world along
    // with its node.
    EXPECT_EQ(world()->getBodies().size(), 1u);
}

TEST_F(PhysicsWorldTest, AWaitingSceneStandsStill) {
    auto b = ball({300, 500});
    // The pushed scene now runs in place of the one holding the ball, whose world must not step
    // until the scene is back on top.
    Director::instance().pushScene(Scene::create());
    advance(1);
    EXPECT_EQ(b->getPosition(), Vec2(300, 500));
    Director::instance().popScene();
    advance(0.5);
    EXPECT_LT(b->getPosition().y, 500);
}

TEST_F(PhysicsWorldTest, EdgeOnlyBodiesStayStatic) {
    expectLog("edges only stays static");
    auto body = PhysicsBody::createEdgeChain({{0, 0}, {100, 0}});
    // An edge body has no area to give it mass, so the request is logged and refused.
    body->setDynamic(true);
    EXPECT_FALSE(body->isDynamic());
}

TEST_F(PhysicsWorldTest, TheSceneCameraMovesAndComesBack) {
    Camera* cam = scene()->getDefaultCamera();
    ASSERT_EQ(cam, scene()->getDefaultCamera());
    const Vec3 home = cam->getPosition3D();
    EXPECT_EQ(home, Camera::defaultPosition());
    cam->runAction(Sequence::create(MoveCameraTo::create(1.5f, home + Vec3(0, -100, -200)),
                                    MoveCameraTo::create(0.33f, home)));
    // Ends the first move exactly. The next 0.4 s covers the return of 0.33 s, after which the
    // camera must stand on the exact home position, with no rounding left over.
    advance(1.5);
    EXPECT_NEAR(cam->getPosition3D().z, home.z - 200, 1e-3);
    advance(0.4);
    EXPECT_EQ(cam->getPosition3D(), home);
}

}  // namespace

TEST_F(PhysicsWorldTest, APointFindsTheBodiesUnderItTopmostFirst) {
    auto low = place(scene(), {300, 300}, PhysicsBody::createBox({100, 100}), 1);
    auto high = place(scene(), {320, 300}, PhysicsBody::createCircle(30), 2);
    low->getPhysicsBody()->setDynamic(false);
    high->getPhysicsBody()->setDynamic(false);
    advance(0.1);
    // The box covers 250 to 350 both ways, and the circle's centre is 10 away, so both are hit.
    // The circle's node was added later and is drawn on top, hence it comes first. At (260, 260)
    // the circle's centre is about 72 away, beyond its radius of 30.
    auto both = world()->queryPoint({310, 300});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->getNode(), high.get());
    EXPECT_EQ(both[1]->getNode(), low.get());
    EXPECT_EQ(world()->queryPoint({260, 260}).size(), 1u);
    EXPECT_TRUE(world()->queryPoint({600, 600}).empty());
    // Mass is density times area, here 0.1 * 100 * 100 = 1000, and it can still be read after the
    // body was made static.
    EXPECT_NEAR(low->getPhysicsBody()->getMass(), 0.1f * 100 * 100, 1) << "a box weighs its area";
}

TEST_F(PhysicsWorldTest, APinJointDragsWithinItsForceAndGoesWithItsBody) {
    struct Case {
        const char* name;
        float maxForce;
        bool lifted;
    };
    // Holding the ball takes mass times gravity, 250 * 500 = 125000. The first limit is ten times
    // that; the second is far too small, so the ball drops as if it were free.
    for (const Case c : {Case{"strong enough", 5000.0f * 250.0f, true}, Case{"too weak for gravity", 10.0f, false}}) {
        SCOPED_TRACE(c.name);
        auto b = ball({400, 300});
        auto handle = place(scene(), {400, 300}, PhysicsBody::createCircle(1));
        handle->getPhysicsBody()->setDynamic(false);
        const int joint = world()->addPinJoint(handle->getPhysicsBody(), b->getPhysicsBody(), {400, 300}, c.maxForce);
        ASSERT_NE(joint, 0);
        for (int i = 0; i < 60; ++i) {
            // The handle climbs 3 a step, from 300 to 477 at the last one. A ball that follows it
            // passes the mark of 400, and one that does not falls below its start.
            handle->setPosition({400, 300 + 3.0f * static_cast<float>(i)});
            advance(1.0 / 60);
        }
        EXPECT_EQ(b->getPositionY() > 400, c.lifted) << b->getPositionY();
        b->removeFromParent();
        // Checked while the handle's body still exists: losing one of its two bodies is enough to
        // end a joint.
        EXPECT_FALSE(world()->hasJoint(joint)) << "the joint left with the ball";
        handle->removeFromParent();
    }
}

TEST_F(PhysicsWorldTest, WhatRidesAScrollingTrackMovesWithItAndWhatStandsOnItDoesNot) {
    // The floor scrolls with its track; a box on the track travels along, a ball held above the
    // track stays where it is unless the floor carries it by velocity.
    for (const bool byVelocity : {false, true}) {
        SCOPED_TRACE(byVelocity ? "floor follows by velocity" : "floor placed where its node is");
        auto track = Node::create();
        scene()->addChild(track);
        // The floor is 2000 wide, so after the track has moved 480 to the left its right end is at
        // 1160, still under the ball at 1000.
        auto floor = place(track.get(), {640, 100}, PhysicsBody::createBox({2000, 20}, {0.1f, 0, 1}));
        floor->getPhysicsBody()->setDynamic(false);
        // Following by velocity gives the floor's body a speed that friction can pass on. Placed
        // instead, the body jumps to its node each step with no speed, and what stands on it is
        // left behind.
        floor->getPhysicsBody()->setFollowByVelocity(byVelocity);
        auto rider = place(track.get(), {800, 130}, PhysicsBody::createBox({40, 40}, {1, 0, 0}));
        auto stander = place(scene(), {1000, 136}, PhysicsBody::createCircle(25, {1, 0, 1}));
        // Without this the ball could roll on the moving floor and hide how much friction drags
        // it.
        stander->getPhysicsBody()->setRotationEnable(false);
        advance(0.5);
        const float riderX = rider->getPositionX();
        for (int i = 0; i < 60; ++i) {
            // Eight units a step for 60 steps make 480. The rider keeps its place within the
            // track, so in the world it goes from 800 to about 320.
            track->setPositionX(track->getPositionX() - 8);
            advance(1.0 / 60);
        }
        EXPECT_NEAR(rider->getPositionX(), riderX, 2) << "in the track's frame";
        EXPECT_NEAR(rider->convertToWorldSpaceAR({0, 0}).x, 800 - 480, 12);
        if (byVelocity) {
            EXPECT_LT(stander->getPositionX(), 900) << "friction took it along";
        } else {
            EXPECT_NEAR(stander->getPositionX(), 1000, 1);
        }
        EXPECT_GT(stander->getPositionY(), 120) << "the floor still holds it";
        track->removeFromParent();
        stander->removeFromParent();
    }
}

TEST_F(PhysicsWorldTest, TwoBodiesThatFollowTheirNodesStillMeet) {
    auto fixed = place(scene(), {600, 300}, PhysicsBody::createBox({40, 400}));
    // Neither body is dynamic, so no collision could push them apart; what counts here is that the
    // pair is still reported.
    fixed->getPhysicsBody()->setDynamic(false);
    fixed->getPhysicsBody()->setCategoryBitmask(8);
    fixed->getPhysicsBody()->setContactTestBitmask(16);
    auto moving = place(scene(), {900, 300}, PhysicsBody::createCircle(20));
    moving->getPhysicsBody()->setDynamic(false);
    moving->getPhysicsBody()->setFollowByVelocity(false);
    moving->getPhysicsBody()->setCategoryBitmask(16);
    int begins = 0;
    world()->addContactListener({[&](const PhysicsContact&) {
                                     ++begins;
                                     return false;
                                 },
                                 {}});
    // The circle travels from 900 to 420, straight through the box that spans 580 to 620. It
    // touches from about 640 down to 560, some ten steps, and that whole overlap must count as a
    // single begin even though the listener refuses the collision.
    for (int i = 0; i < 60; ++i) {
        moving->setPositionX(moving->getPositionX() - 8);
        advance(1.0 / 60);
    }
    EXPECT_EQ(begins, 1);
}
