// Touch dispatch: front-to-back order, claims, swallowing, node binding, multi-touch, injected taps.
#include <random>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "support/engine_test.h"
#include "support/ui_helpers.h"

using namespace engine;

namespace {

// Sends touches to the shared TouchDispatcher and compares the order in which listeners hear them.
// listen() ties a listener to a node and writes its name and the phase to trace. child() makes
// nodes of full-screen size, so position seldom matters, and order, claims and swallowing decide
// who hears a touch. Touches come from the tap and drag helpers, or from direct calls with finger
// ids where several are down or a touch must stay open. Nodes are held both by their parent and by
// the test, so destroying one means giving up both references.
class TouchDispatch : public testsupport::EngineTest {
protected:
    // A full-screen node whose listener writes "<name>:<phase>" to the shared trace.
    RefPtr<TouchListener> listen(Node* node, const std::string& name, bool claim = true, bool swallow = true) {
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // name and claim are copied, because the listener is called long after listen() has
        // returned.
        l->onTouchBegan = [this, name, claim](Touch*) {
            trace.push_back(name + ":began");
            // The return value is the claim: a listener that answers false hears no later phase of
            // this touch.
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*) { trace.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*) { trace.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*) { trace.push_back(name + ":cancelled"); };
        TouchDispatcher::instance().addListener(l, node);
        return l;
    }
    RefPtr<Node> child(Node* parent, int z = 0) {
        auto n = Node::create();
        n->setContentSize({1280, 720});
        parent->addChild(n, z);
        return n;
    }
    std::vector<std::string> trace;
};

TEST_F(TouchDispatch, FrontMostNodeHearsFirstBySceneGraph) {
    auto back = child(scene(), 0);
    auto front = child(scene(), 1);
    auto under = child(front.get(), -1);  // drawn before its parent
    auto top = child(front.get(), 0);
    listen(back.get(), "back", true, false);
    listen(under.get(), "under", true, false);
    listen(front.get(), "front", true, false);
    listen(top.get(), "top", true, false);
    testsupport::tapAt({10, 10});
    // A child with z 0 or more comes before its parent and one with negative z after it, and the
    // whole front subtree comes before back. None of them swallows, so all four hear the touch,
    // and the ended calls keep the same order.
    EXPECT_EQ(trace, (std::vector<std::string>{"top:began", "front:began", "under:began", "back:began",
                                                "top:ended", "front:ended", "under:ended", "back:ended"}));
}

TEST_F(TouchDispatch, ClaimAndSwallow) {
    struct Case {
        bool claim, swallow;
        std::vector<std::string> want;
        const char* why;
    } cases[] = {
        {true, true, {"front:began", "front:moved", "front:ended"}, "claimed and swallowed: the back hears nothing"},
        {true, false, {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"},
         "claimed, not swallowed: both follow the touch"},
        {false, true, {"front:began", "back:began", "back:moved", "back:ended"},
         "not claimed: swallowing does not apply and the front hears no more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The reset and the emptied trace, with the nodes taken out at the end of the row, keep
        // one row's listeners out of the next row's result.
        TouchDispatcher::instance().reset();
        trace.clear();
        auto back = child(scene(), 0);
        auto front = child(scene(), 1);
        listen(back.get(), "back", true, true);
        listen(front.get(), "front", c.claim, c.swallow);
        // The last argument asks for a single step, so each listener that claimed the touch has
        // one moved entry.
        testsupport::drag({5, 5}, {50, 5}, 1);
        EXPECT_EQ(trace, c.want);
        back->removeFromParent();
        front->removeFromParent();
    }
}

TEST_F(TouchDispatch, FixedPrioritiesSitAroundTheSceneGraph) {
    auto node = child(scene());
    listen(node.get(), "node", true, false);
    for (int p : {5, -3, -7, 2}) {
        auto l = TouchListener::create();
        l->onTouchBegan = [this, p](Touch*) {
            trace.push_back("fixed" + std::to_string(p));
            // Without a claim each fixed listener leaves one entry and lets the touch go on to
            // those after it, so the trace shows the full order.
            return false;
        };
        TouchDispatcher::instance().addListener(l, p);
    }
    testsupport::tapAt({1, 1});
    // The priorities were added as 5, -3, -7, 2 but are heard in rising order, the negative ones
    // before the scene's nodes and the positive ones after. Only the node claimed the touch, so
    // only it hears the end.
    EXPECT_EQ(trace, (std::vector<std::string>{"fixed-7", "fixed-3", "node:began", "fixed2", "fixed5", "node:ended"}));
    allowLog("refused");
    // Priority 0 is refused for a listener without a node, so the count stays at 5: one on the
    // node and four fixed.
    TouchDispatcher::instance().addListener(TouchListener::create(), 0);
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), 5u);
}

TEST_F(TouchDispatch, ListenersFollowTheirNode) {
    auto& d = TouchDispatcher::instance();
    RefPtr<Node> node = child(scene());
    listen(node.get(), "n");

    node->removeFromParent();  // off stage: kept, but deaf
    testsupport::tapAt({1, 1});
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(d.listenerCount(), 1u);

    // Adding the node back is enough to make its listener hear again; it was not registered a
    // second time.
    scene()->addChild(node);
    testsupport::tapAt({1, 1});
    EXPECT_EQ(trace, (std::vector<std::string>{"n:began", "n:ended"}));

    trace.clear();
    node->pause();  // paused with the node, back on resume
    testsupport::tapAt({1, 1});
    EXPECT_TRUE(trace.empty());
    node->resume();
    testsupport::tapAt({1, 1});
    EXPECT_EQ(trace.size(), 2u);

    // Gives up the parent's reference, and the reset after it gives up the test's. Only then is
    // the node destroyed.
    node->removeFromParent();
    node.reset();  // destroyed: its listener goes with it
    EXPECT_EQ(d.listenerCount(), 0u);
}

TEST_F(TouchDispatch, HandlerMayRemoveItsOwnNodeMidTouch) {
    auto& d = TouchDispatcher::instance();
    auto back = child(scene(), 0);
    listen(back.get(), "back", true, false);
    RefPtr<Node> front = child(scene(), 1);
    Node* raw = front.get();
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch*) {
        trace.push_back("front:began");
        // front still holds a reference here, so the node outlives its removal from the tree and
        // dies at the reset in the next step.
        raw->removeFromParent();
        front.reset();  // the node dies inside its own handler
        // The claim comes to nothing because the node is already gone: no "front:ended" follows,
        // and the back node still gets the whole touch.
        return true;
    };
    l->onTouchEnded = [&](Touch*) { trace.push_back("front:ended"); };
    d.addListener(l, raw);
    testsupport::tapAt({1, 1});
    EXPECT_EQ(trace, (std::vector<std::string>{"front:began", "back:began", "back:ended"}));
    EXPECT_EQ(d.activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, MultiTouchGetsWhatWasNotSwallowed) {
    auto& d = TouchDispatcher::instance();
    auto map = child(scene(), 0);
    std::vector<std::size_t> began, moved;
    float spread = 0;
    auto pinch = MultiTouchListener::create();
    // The sizes of the batches are recorded, to tell one call with two touches from two calls with
    // one.
    pinch->onTouchesBegan = [&](const std::vector<Touch*>& t) { began.push_back(t.size()); };
    pinch->onTouchesMoved = [&](const std::vector<Touch*>& t) {
        moved.push_back(t.size());
        if (t.size() == 2) spread = t[0]->getLocation().distance(t[1]->getLocation());
    };
    d.addListener(pinch, map.get());

    // Each beganAt() is a batch of its own, hence {1, 1}, while touchesMoved() carries both
    // fingers in one call, hence a single 2. The fingers end at x 50 and 250, a spread of 200.
    d.beganAt(1, {100, 100});
    d.beganAt(2, {200, 100});
    d.touchesMoved({{1, {50, 100}}, {2, {250, 100}}});
    EXPECT_EQ(began, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(moved, (std::vector<std::size_t>{2}));
    EXPECT_FLOAT_EQ(spread, 200);

    // A swallowing one-by-one listener in front takes touch 3 away from the pinch.
    auto button = child(scene(), 1);
    listen(button.get(), "button");
    d.beganAt(3, {10, 10});
    EXPECT_EQ(began.size(), 2u);
    // Touch 3 belongs to the button, so the pinch gets a batch holding touch 1 alone. With only
    // one finger in it, spread is not computed.
    d.touchesMoved({{1, {40, 100}}, {3, {12, 10}}});
    EXPECT_EQ(moved, (std::vector<std::size_t>{2, 1}));
}

TEST_F(TouchDispatch, InjectedTapMapsViewPixelsThroughTheViewScale) {
    // The view has twice the design size in both directions, so a view pixel is halved to get the
    // design point: (700, 500) becomes (350, 250).
    auto view = View::create("test", {2560, 1440});
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::ExactFit);
    Director::instance().setView(view.get());
    auto target = Node::create();
    target->setContentSize({100, 100});
    target->setPosition(300, 200);
    scene()->addChild(target);
    std::vector<Vec2> at;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t) {
        at.push_back(t->getLocation());
        // Claims the touch only if its id is 0. The second entry in at comes from the end of a
        // claimed touch, so it also proves which id the injected tap uses.
        return t->getId() == 0;
    };
    l->onTouchEnded = [&](Touch* t) { at.push_back(t->getLocation()); };
    TouchDispatcher::instance().addListener(l, target.get());
    injectTap({700, 500});  // design (350, 250)
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], (Vec2{350, 250}));
    EXPECT_EQ(at[1], (Vec2{350, 250}));
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, NoNewTouchesWhileDisabledOrFading) {
    auto& d = TouchDispatcher::instance();
    auto node = child(scene());
    listen(node.get(), "n");
    d.setEnabled(false);
    testsupport::tapAt({1, 1});
    EXPECT_TRUE(trace.empty());
    d.setEnabled(true);

    // No frame is advanced between the replacement and the tap, and the old scene's node must
    // already be deaf.
    Director::instance().replaceScene(Scene::create());
    testsupport::tapAt({1, 1});
    EXPECT_TRUE(trace.empty());
}

TEST_F(TouchDispatch, ATouchUnderWayEndsEvenWhenDisabled) {
    auto& d = TouchDispatcher::instance();
    auto node = child(scene());
    listen(node.get(), "n");
    d.beganAt(0, {1, 1});
    // Disabling stops new touches only. The listener has claimed this one and still gets its end,
    // so it is not left waiting in a pressed state.
    d.setEnabled(false);
    d.endedAt(0, {1, 1});
    EXPECT_EQ(trace, (std::vector<std::string>{"n:began", "n:ended"}));
}

// Random touches while handlers add, remove and destroy nodes: nothing may outlive its node
// (the sanitizers watch) and every touch that ends is forgotten.
TEST_F(TouchDispatch, SurvivesHandlersThatReshapeTheTree) {
    auto& d = TouchDispatcher::instance();
    // The fixed seed repeats the same sequence of touches and tree changes on each run, so a
    // failure can be reproduced.
    std::mt19937 rng(7);
    std::vector<RefPtr<Node>> nodes;
    int calls = 0;
    auto addNode = [&] {
        auto n = Node::create();
        n->setContentSize({1280, 720});
        // With no nodes yet, the scene is the parent. Later about half of the nodes go under
        // another one, which may itself be off the scene by then.
        Node* parent = nodes.empty() || rng() % 2 ? scene() : nodes[rng() % nodes.size()].get();
        // The z runs from -2 to 2, so children fall both behind and in front of their parents.
        parent->addChild(n, static_cast<int>(rng() % 5) - 2);
        auto l = TouchListener::create();
        l->setSwallowTouches(rng() % 2);
        Node* self = n.get();
        // self is copied because it is a local of addNode and gone by the time the handler runs;
        // calls, rng and nodes live in the test body and can be captured by reference.
        l->onTouchBegan = [&, self](Touch*) {
            ++calls;
            if (rng() % 4 == 0) self->removeFromParent();
            return rng() % 2 == 0;
        };
        l->onTouchMoved = [&](Touch*) {
            ++calls;
            // Drops only the test's reference. A node still in the tree lives on, while one that
            // had left it may be destroyed in the middle of the dispatch.
            if (rng() % 6 == 0 && !nodes.empty()) nodes.erase(nodes.begin() + rng() % nodes.size());
        };
        l->onTouchEnded = [&](Touch*) { ++calls; };
        l->onTouchCancelled = [&](Touch*) { ++calls; };
        d.addListener(l, n.get());
        nodes.push_back(n);
    };
    for (int i = 0; i < 8; ++i) addNode();
    for (int step = 0; step < 600; ++step) {
        int id = static_cast<int>(rng() % 3);
        Vec2 at{static_cast<float>(rng() % 1280), static_cast<float>(rng() % 720)};
        // Ids and actions are drawn independently, so a finger may begin twice, or move and end
        // without having begun, and the dispatcher has to cope with all of these.
        switch (rng() % 6) {
        case 0: d.beganAt(id, at); break;
        case 1:
        case 2: d.movedTo(id, at); break;
        case 3: d.endedAt(id, at); break;
        case 4: addNode(); break;
        default:
            if (!nodes.empty()) {
                auto victim = nodes.begin() + rng() % nodes.size();
                (*victim)->removeFromParent();
                // The node leaves its parent first, then the vector lets go of it, so it can be
                // destroyed here together with its listener.
                nodes.erase(victim);
            }
        }
    }
    // Only the ids 0 to 2 are used, so this ends whatever is still down; ending an id that is not
    // down must do no harm.
    for (int id = 0; id < 3; ++id) d.endedAt(id, {0, 0});
    EXPECT_EQ(d.activeTouchCount(), 0u);
    // Makes sure that handlers really ran: a run in which hardly any touch met a listener would
    // prove nothing.
    EXPECT_GT(calls, 100);
    // The vector and the scene both hold nodes, so both must let go before the listener count can
    // reach 0.
    nodes.clear();
    scene()->removeAllChildren();
    EXPECT_EQ(d.listenerCount(), 0u);
}

}  // namespace

namespace {

// The front-to-back order is kept between touches; each change of the tree must show in the next tap.
TEST_F(TouchDispatch, OrderFollowsTreeChangesBetweenTaps) {
    auto a = child(scene(), 1);
    auto b = child(scene(), 0);
    listen(a.get(), "a");
    listen(b.get(), "b");
    // Taps once and returns the first entry of the trace, which names the front listener. An empty
    // trace gives "none", since front() must not be called on an empty vector.
    auto first = [this] {
        trace.clear();
        testsupport::tapAt({10, 10});
        return trace.empty() ? std::string("none") : trace.front();
    };
    EXPECT_EQ(first(), "a:began");
    // Raises b from 0 to 2, above a at 1.
    b->setLocalZOrder(2);
    EXPECT_EQ(first(), "b:began") << "z-order raised";
    b->pause();
    EXPECT_EQ(first(), "a:began") << "paused node waits";
    b->resume();
    EXPECT_EQ(first(), "b:began") << "resumed";
    b->removeFromParent();
    EXPECT_EQ(first(), "a:began") << "removed from the scene";
    // b was kept alive by the test while out of the tree, so its listener comes back with it. It
    // is now ordered by the holder's z of 5, well in front of a.
    auto holder = child(scene(), 5);
    holder->addChild(b);
    EXPECT_EQ(first(), "b:began") << "added again under a front node";
    auto c = child(scene(), 9);
    listen(c.get(), "c");
    EXPECT_EQ(first(), "c:began") << "new listener";
    // Leaves the scene with the last reference to the node. It was added last and has the highest
    // z, 9, so it is the back() of the children, and the removal below destroys it.
    c = nullptr;
    scene()->removeChild(scene()->getChildren().back().get());
    EXPECT_EQ(first(), "b:began") << "front node destroyed";
}

}  // namespace

namespace {

// Dropped listeners are swept lazily; one taken off and put back must still hear each touch once.
TEST_F(TouchDispatch, ListenerPutBackHearsOnce) {
    auto n = child(scene());
    auto l = listen(n.get(), "n");
    // The rounds follow each other with no touch in between. If an entry left from an earlier
    // round came back to life, "n:began" would appear more than once. l keeps the listener alive
    // while it is off the dispatcher.
    for (int i = 0; i < 3; ++i) {
        TouchDispatcher::instance().removeListener(l.get());
        TouchDispatcher::instance().addListener(l, n.get());
    }
    testsupport::tapAt({10, 10});
    EXPECT_EQ(trace, (std::vector<std::string>{"n:began", "n:ended"}));
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), 1u);
}

}  // namespace
