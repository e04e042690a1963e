// Node tree, lookups, z-order, transforms, colour cascade, life cycle and removal.
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Builds small trees under the fixture's running scene and checks what a node owes its parents and
// children: lookup, drawing order, coordinates, colour and life cycle. Time passes through
// advance, which drives the actions and schedules the tests start, while notifications are posted
// by hand. The later tests centre on removal: a node taken out with cleanup loses its actions,
// timers and observers, and one taken out without it keeps its actions. Several callbacks hold raw
// node pointers, so the order in which handles are dropped is part of those tests.
class Nodes : public testsupport::EngineTest {};

// Returns a node with no parent yet. The caller's handle keeps it alive until a parent takes it,
// so a test can drop the handle later to leave the tree as the owner.
RefPtr<Node> named(const char* name, Vec2 pos = {}, Size size = {}) {
    auto n = Node::create();
    n->setName(name);
    n->setPosition(pos);
    n->setContentSize(size);
    return n;
}

// The tolerance of a thousandth is for the turned cases, where sine and cosine in floats do not
// give round results.
void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST_F(Nodes, LookupByNameTagAndPath) {
    auto a = named("A");
    auto b = named("B");
    auto c = named("C");
    // A second C, one level higher than the first, lets the path and depth-first lookups be told
    // apart.
    auto c2 = named("C");
    scene()->addChild(a, 0, 11);
    a->addChild(b);
    b->addChild(c, 0, 33);
    a->addChild(c2);
    EXPECT_EQ(scene()->getChildByTag(11), a.get());
    EXPECT_EQ(scene()->getChildByName("A"), a.get());
    EXPECT_EQ(scene()->getChildByPath("A/B/C"), c.get());
    EXPECT_EQ(scene()->getChildByPath("A/C"), c2.get());
    EXPECT_EQ(scene()->getChildByPath("A/X/C"), nullptr);
    EXPECT_EQ(scene()->getChildByPath(""), nullptr);
    // The search goes down through B before it looks at A's next child, so it meets the deeper c
    // first. A search level by level would return c2.
    EXPECT_EQ(scene()->findDescendantByName("C"), c.get()) << "depth first, in arrival order";
    EXPECT_EQ(b->getChildByTag(33), c.get());
    EXPECT_EQ(c->getScene(), scene());
    EXPECT_TRUE(a->isAncestorOf(c.get()));
    EXPECT_FALSE(c->isAncestorOf(a.get()));

    // findChild reports a path it cannot resolve, while getChildByPath above gives null for the
    // same kind of miss with no log expected. The quotes at the end hold the name of the node
    // searched from, and the scene has none.
    expectLog("missing child 'A/Nope' in ''");
    EXPECT_EQ(scene()->findChild("A/Nope"), nullptr);
    EXPECT_EQ(scene()->findChild("A/B"), b.get());
}

TEST_F(Nodes, AddChildRefusesASecondParentAndCycles) {
    auto a = named("A");
    auto b = named("B");
    scene()->addChild(a);
    a->addChild(b);
    allowLog("addChild");
    scene()->addChild(b);
    EXPECT_EQ(b->getParent(), a.get());
    b->addChild(a);  // a already has a parent
    // Detaching a first leaves the cycle as the one reason to refuse the next call. While a still
    // had a parent, the second-parent rule would have hidden it.
    a->removeFromParent(false);
    b->addChild(a);  // a is b's ancestor
    EXPECT_EQ(a->getParent(), nullptr);
    // One log for each refused call: b into the scene, a into b while parented, and a into b as
    // its ancestor.
    EXPECT_EQ(countLogged("addChild"), 3u);
}

TEST_F(Nodes, DrawOrderIsLocalZThenArrival) {
    auto root = named("root");
    const char* names[] = {"a", "b", "c", "d", "e"};
    int zs[] = {1, -1, 0, 1, -1};
    // Children with negative z are drawn before their parent, the rest after it, and equal z keeps
    // arrival order. With these values b and e come before root, then c at 0, then a and d at 1.
    for (int i = 0; i < 5; ++i) root->addChild(named(names[i]), zs[i]);
    auto order = [&] {
        std::vector<Node*> out;
        root->collectDrawOrder(out);
        std::string s;
        for (Node* n : out) s += n->getName() + " ";
        return s;
    };
    EXPECT_EQ(order(), "b e root c a d ");
    // Setting the z a node already has must not count as a new arrival, or a would move behind d.
    root->getChildByName("a")->setLocalZOrder(1);  // same z: no change
    EXPECT_EQ(order(), "b e root c a d ");
    // A real change does count as one: b was added before c, yet lands after it among the nodes at
    // 0.
    root->getChildByName("b")->setLocalZOrder(0);  // goes after c, its later arrival
    EXPECT_EQ(order(), "e root c b a d ");
    root->getChildByName("d")->setVisible(false);
    EXPECT_EQ(order(), "e root c b a ");
}

// One row of the transform table: how parent and child are placed, then one point given in both
// spaces. Each row is checked in both directions, so local and world must describe the same spot.
struct SpaceCase {
    const char* why;
    Vec2 parentPos, parentAnchor;
    float parentScaleX, parentScaleY, parentRotation;
    Vec2 childPos, childAnchor;
    float childScaleX, childScaleY, childRotation;
    Vec2 local, world;
};

TEST_F(Nodes, WorldAndNodeSpaceUnderNestedScaleAndRotation) {
    // Parent 100x50, child 20x10; `local` is in the child's node space (origin at its lower-left).
    const SpaceCase cases[] = {
        {"plain", {100, 100}, {0, 0}, 1, 1, 0, {10, 10}, {0, 0}, 1, 1, 0, {0, 0}, {110, 110}},
        {"anchors centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {10, 10}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {50, 80}},
        {"parent scale 2", {100, 100}, {0, 0}, 2, 2, 0, {10, 10}, {0, 0}, 1, 1, 0, {1, 1}, {122, 122}},
        {"parent turned 90 clockwise", {100, 100}, {0, 0}, 1, 1, 90, {10, 0}, {0, 0}, 1, 1, 0, {0, 0}, {100, 90}},
        {"child mirrored", {0, 0}, {0, 0}, 1, 1, 0, {50, 50}, {0.5f, 0.5f}, -1, 1, 0, {0, 0}, {60, 45}},
        {"nested scale, turn and mirror", {100, 100}, {0.5f, 0.5f}, 2, 3, 90, {50, 25}, {0.5f, 0.5f}, -1, 2, 30, {20, 10},
         // top-right corner: (10, 5) from the anchor, mirrored and doubled (-10, 10), turned 30 degrees,
         // then the parent's (2, 3) scale and quarter turn
         {100 + 3 * (10 * 0.5f + 10 * 0.8660254f), 100 + 2 * (10 * 0.8660254f - 10 * 0.5f)}},
    };
    // In the "anchors centre" row the parent's lower-left corner is (100, 100) - (50, 25) = (50,
    // 75). The child's corner is (10, 10) - (10, 5) = (0, 5) inside it, which gives (50, 80). In
    // the mirrored row the corner lies (-10, -5) from the anchor, flips to (10, -5) and lands at
    // (60, 45). Positive rotation is clockwise, so the turned parent sends (10, 0) to (0, -10).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto p = named("p", c.parentPos, {100, 50});
        p->setAnchorPoint(c.parentAnchor);
        p->setScale(c.parentScaleX, c.parentScaleY);
        p->setRotation(c.parentRotation);
        auto ch = named("c", c.childPos, {20, 10});
        ch->setAnchorPoint(c.childAnchor);
        ch->setScale(c.childScaleX, c.childScaleY);
        ch->setRotation(c.childRotation);
        p->addChild(ch);
        scene()->addChild(p);

        expectNear(ch->convertToWorldSpace(c.local), c.world, "to world");
        expectNear(ch->convertToNodeSpace(c.world), c.local, "back to node");
        // The AR calls measure from the anchor instead of the lower-left corner. In the last row
        // the anchor is at (10, 5), so local (20, 10) becomes (10, 5) and must reach the same
        // world point.
        Vec2 ap = ch->getAnchorPointInPoints();
        expectNear(ch->convertToWorldSpaceAR(c.local - ap), c.world, "AR to world");
        expectNear(ch->convertToNodeSpaceAR(c.world), c.local - ap, "AR to node");
        p->removeFromParent();
    }
}

TEST_F(Nodes, BoundingBoxAndHitTest) {
    auto p = named("p", {200, 100}, {40, 20});
    p->setAnchorPoint({0.5f, 0.5f});
    // The width becomes 40 * 2 = 80 around x = 200, so the box runs from 160 to 240. Its width
    // must stay positive although the scale is negative.
    p->setScale(-2, 1);  // mirrored: the box stays the same, flipped
    scene()->addChild(p);
    EXPECT_EQ(p->getBoundingBox(), Rect(160, 90, 80, 20));
    EXPECT_TRUE(p->hitTest({165, 95}));
    EXPECT_FALSE(p->hitTest({159, 95}));
    // The quarter turn swaps the sides of the 80 by 20 box in world space.
    p->setRotation(90);
    Rect box = p->getWorldBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 80, 1e-3f);
    // A scale of zero cannot be inverted to map a touch back into the node, so even the point at
    // its anchor must miss.
    p->setScale(0);
    EXPECT_FALSE(p->hitTest({200, 100})) << "a collapsed node takes no touches";
}

TEST_F(Nodes, LayersAndScenesPlaceTheirLowerLeftCorner) {
    auto layer = Layer::create();
    layer->setPosition(10, 20);
    scene()->addChild(layer);
    EXPECT_EQ(layer->getContentSize(), Size(1280, 720));
    // The position places the corner itself. If half the layer's size were taken off for a centred
    // anchor, this would be far from (10, 20).
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20}, "corner");
    auto fill = LayerColor::create({1, 2, 3, 40}, 30, 30);
    EXPECT_EQ(fill->getFillColor(), (Color4B{1, 2, 3, 40}));
    EXPECT_EQ(fill->getContentSize(), Size(30, 30));
}

TEST_F(Nodes, OpacityAndColourCascade) {
    auto a = named("a");
    auto b = named("b");
    auto c = named("c");
    scene()->addChild(a);
    a->addChild(b);
    // Displayed opacity is the product down the tree: 128 * 128 / 255 is about 64 for b. c keeps
    // its own 255 and so shows 64 too, although it joins after the fade was set.
    a->setOpacity(128);
    b->setOpacity(128);
    b->addChild(c);  // joins an already faded parent
    EXPECT_EQ(b->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getOpacity(), 255);
    a->setColor({255, 0, 128});
    EXPECT_EQ(c->getDisplayedColor(), (Color3B{255, 0, 128}));
    // With b's cascade off, c falls back to its own 255. b still takes a's opacity, so the fade
    // below reaches b and stops there.
    b->setCascadeOpacityEnabled(false);
    EXPECT_EQ(c->getDisplayedOpacity(), 255);
    a->runAction(FadeOut::create(0.5f));
    advance(0.5);
    EXPECT_EQ(b->getDisplayedOpacity(), 0);
    EXPECT_EQ(c->getDisplayedOpacity(), 255) << "b no longer passes its opacity on";
}

// Logs after the base onEnter and before the base onExit. The base calls pass the event on to the
// children, so a child is logged first on entering and last on leaving. The log pointer must be
// set before the node enters a running scene, since both overrides use it unchecked.
struct Probe : Node {
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
        Node::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override {
        log->push_back("exit " + getName());
        Node::onExit();
    }
};

TEST_F(Nodes, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    auto p = makeRef<Probe>();
    p->log = &log;
    p->setName("p");
    auto q = makeRef<Probe>();
    q->log = &log;
    q->setName("q");
    p->addChild(q);
    // Adding q to a detached parent starts nothing; both begin to run when p joins the scene.
    EXPECT_FALSE(p->isRunning());
    scene()->addChild(p);
    EXPECT_TRUE(q->isRunning());
    p->removeFromParent();
    EXPECT_FALSE(q->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter q", "enter p", "exit p", "exit q"}));
}

TEST_F(Nodes, RemovalStopsActionsSchedulesAndObservers) {
    int acted = 0, scheduled = 0, observed = 0;
    auto n = named("n");
    scene()->addChild(n);
    Node* raw = n.get();
    // Every callback touches the node through a raw pointer: none may run once it is gone.
    n->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&, raw] { acted += raw->getTag(); })));
    n->schedule([&, raw](float) { scheduled += raw->getTag(); }, 0.1f, "tick");
    n->observe("ping", [&, raw](Ref*) { observed += raw->getTag(); });
    // The callbacks add the tag, so a tag of 1 turns each sum into a count of calls. It has to be
    // set before time moves, because a new node's tag is -1.
    n->setTag(1);
    advance(0.2);
    Notifications::instance().post("ping");
    // Two ticks of 0.1 s fit into 0.2 s, and the action's delay of 0.5 s is still running when the
    // node goes.
    EXPECT_EQ(scheduled, 2);
    EXPECT_EQ(observed, 1);
    n->removeFromParent();
    n.reset();  // destroyed
    // Long enough for the delay to end and for ten more ticks, had either survived the removal.
    advance(1.0);
    Notifications::instance().post("ping");
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(scheduled, 2);
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(Notifications::instance().observerCount("ping"), 0u);
    EXPECT_EQ(Director::instance().getScheduler().timerCount(), 0u);
    EXPECT_EQ(Director::instance().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(Nodes, RemovingWithoutCleanupKeepsActionsForTheNewParent) {
    auto n = named("n");
    auto other = named("other");
    scene()->addChild(n);
    scene()->addChild(other);
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    advance(0.5);
    // Passing false skips the cleanup that would drop the action. Half of the move is done here,
    // so x would stay at 30 if the action were lost; reaching 60 shows that it went on.
    n->removeFromParent(false);
    advance(0.5);
    other->addChild(n);
    advance(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

TEST_F(Nodes, CallbacksMayRemoveTheirOwnNode) {
    auto a = named("a");
    auto b = named("b");
    auto c = named("c");
    scene()->addChild(a);
    scene()->addChild(b);
    scene()->addChild(c);
    Node* ra = a.get();
    Node* rb = b.get();
    Node* rc = c.get();
    // With its own handles gone, the test no longer keeps the nodes alive. Each removal below may
    // therefore destroy a node while that node's callback is still running.
    a.reset();
    b.reset();
    c.reset();
    int runs = 0;
    ra->schedule([&, ra](float) { ++runs; ra->removeFromParent(); }, "gone");
    rb->observe("bye", [&, rb](Ref*) { ++runs; rb->removeFromParent(); });
    rc->runAction(CallFunc::create([&, rc] { ++runs; rc->removeFromParent(); }));
    Notifications::instance().post("bye");
    // Spans several frames, so a schedule that outlived its node would count more than once. The
    // second post does the same for the observer, which leaves exactly one run for each of the
    // three kinds.
    advance(0.1);
    Notifications::instance().post("bye");
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(Nodes, PauseStopsSchedulesUntilResume) {
    auto n = named("n");
    scene()->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.5f, "half");
    advance(1.0);
    n->pause();
    // Two seconds would hold four more ticks. None may fire now, and none may be made up after
    // resume, where another half second adds just one.
    advance(2.0);
    EXPECT_EQ(fired, 2);
    n->resume();
    advance(0.5);
    EXPECT_EQ(fired, 3);
}

TEST_F(Nodes, CustomDataAndTreeDump) {
    auto n = named("n", {1, 2});
    EXPECT_EQ(n->getCustomData(), "");
    EXPECT_EQ(n->getCustomValue("box"), "");
    n->setCustomData("ext");
    n->setCustomValue("box", "10*20");
    EXPECT_EQ(n->getCustomData(), "ext");
    EXPECT_EQ(n->getCustomValue("box"), "10*20");
    EXPECT_TRUE(n->hasCustomValue("box"));
    n->addChild(named("kid"));
    // The dump gives each node a line, indents a child by two spaces and prints positions to one
    // decimal. The tag of -1 is what a node has until one is set.
    EXPECT_EQ(n->describeTree(), "Node 'n' tag=-1 pos=(1.0,2.0)\n  Node 'kid' tag=-1 pos=(0.0,0.0)\n");
}

}  // namespace
