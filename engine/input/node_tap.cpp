// Touches aimed at a node, and what the dispatcher did with them.
#include "engine/input/node_tap.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {
// Turns a node into a touch point, checks that a player could press there, sends touch 0 down
// through the dispatcher and reports who took it. The checks run before anything is sent, so a
// node that fails them gets a result but no touch. While the touch goes down, a temporary take
// observer on the dispatcher records the takers, and the result is worked out from those records
// afterwards. A press leaves finger 0 down; a tap also lifts it at the same point.
std::string taker(Node* node, int priority) {
    return node ? nodePath(node) : "a listener of priority " + std::to_string(priority);
}

std::string point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// The checks a player's eye makes before the finger lands; false (with out filled) when one fails.
bool reachable(Node* target, Vec2 world, NodeTouch& out) {
    Director& director = Director::instance();
    Scene* running = director.getRunningScene();
    // The first failing test decides the result: a node that is both hidden and off screen reports
    // Hidden.
    if (!running || target->getScene() != running) {
        out.result = NodeTouch::Result::NotInScene;
        return false;
    }
    if (!target->isVisibleInTree()) {
        out.result = NodeTouch::Result::Hidden;
        return false;
    }
    // Without a view there is no screen to test against. The edges count as inside: on a screen
    // from 0,0 to 480,320, x = 480 passes and x = 481 is OffScreen.
    if (director.getView()) {
        const Vec2 o = director.getVisibleOrigin();
        const Size s = director.getVisibleSize();
        if (world.x < o.x || world.y < o.y || world.x > o.x + s.width || world.y > o.y + s.height) {
            out.result = NodeTouch::Result::OffScreen;
            out.why = "at " + point(world) + ", the screen is " + point(o) + " to " + point(o + Vec2{s.width, s.height});
            return false;
        }
    }
    // Starts at the parent, so the target's own clipping has no say.
    for (const Node* p = target->getParent(); p; p = p->getParent()) {
        if (!p->isWidget()) continue;
        auto* w = static_cast<const ui::Widget*>(p);
        if (w->isClippingEnabled() && !w->hitTest(world)) {
            out.result = NodeTouch::Result::Clipped;
            out.coveredBy = nodePath(p);
            return false;
        }
    }
    return true;
}
}  // namespace

std::string nodePath(const Node* node) {
    if (!node) return "nothing";
    std::string path;
    // Stops before the root, which has no parent: "icon" in "Menu" in a scene gives "Menu/icon".
    for (const Node* n = node; n && n->getParent(); n = n->getParent()) {
        const std::string seg = n->getName().empty() ? std::string(n->typeName()) : n->getName();
        path = path.empty() ? seg : seg + "/" + path;
    }
    if (path.empty()) path = node->typeName();  // the scene itself
    return path;
}

std::string NodeTouch::problem() const {
    switch (result) {
    case Result::Reached: return {};
    case Result::Covered: return "is covered by " + coveredBy;
    case Result::Hidden: return "is hidden";
    case Result::Clipped: return "is scrolled out of view of " + coveredBy;
    case Result::OffScreen: return "is outside the screen (" + why + ")";
    case Result::NotInScene: return "is not in the running scene";
    case Result::Untaken:
        return "took no touch (" + (why.empty() ? std::string("disabled, or outside its own area") : why) + ")";
    }
    return {};
}

NodeTouch touchDownOnNode(Node* target) {
    if (!target) return touchDownOnNode(target, {});
    const Size& size = target->getContentSize();
    Vec2 at = target->convertToWorldSpace({size.width / 2, size.height / 2});
    // A node cut by the screen's edge is pressed on the part that shows, as a finger would.
    Director& director = Director::instance();
    if (director.getView()) {
        const Vec2 o = director.getVisibleOrigin();
        const Size s = director.getVisibleSize();
        const Vec2 corners[] = {target->convertToWorldSpace({0, 0}), target->convertToWorldSpace({size.width, 0}),
                                target->convertToWorldSpace({0, size.height}),
                                target->convertToWorldSpace({size.width, size.height})};
        // Bounding box of the four world corners, since a rotated or flipped node can have its
        // extremes at any of them.
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        x0 = std::max(x0, o.x), y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + s.width), y1 = std::min(y1, o.y + s.height);
        const bool centreShows = at.x >= o.x && at.y >= o.y && at.x <= o.x + s.width && at.y <= o.y + s.height;
        // On a 480 wide screen, a node from x = -100 to 60 has its centre at -20; the box is cut
        // to 0..60 and the press goes to 30. A node wholly off screen leaves an empty box, keeps
        // its centre and is reported as OffScreen.
        if (!centreShows && x0 < x1 && y0 < y1) at = {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    return touchDownOnNode(target, at);
}

NodeTouch touchDownOnNode(Node* target, Vec2 world) {
    NodeTouch out;
    out.at = world;
    if (!target) {
        out.result = NodeTouch::Result::NotInScene;
        return out;
    }
    RefPtr<Node> hold(target);  // a handler may remove it
    if (!reachable(target, world, out)) return out;

    auto& touch = TouchDispatcher::instance();
    // Asked before the touch, because a handler may drop the target's listeners.
    const bool listens = !touch.listenersFor(target).empty();
    std::string ancestor;
    touch.setTakeObserver([&](Node* node, int priority, bool swallowed) {
        // The first decisive taker settles the outcome; listeners further back can't change it.
        if (!out.takenBy.empty() || !out.coveredBy.empty()) return;
        const bool mine = node && (node == target || target->isAncestorOf(node) || (!listens && node->isAncestorOf(target)));
        if (mine) out.takenBy = nodePath(node);
        else if (swallowed && node && node->isAncestorOf(target)) ancestor = nodePath(node);
        else if (swallowed) out.coveredBy = taker(node, priority);
    });
    // Both are read before the touch, as the dispatcher will see them; a handler may start a fade
    // or turn touches off.
    const bool fading = Director::instance().isInTransition();
    const bool enabled = touch.isEnabled();
    // Finger 0 must be up by now: the dispatcher ignores a began for an id already down, and the
    // result would be Untaken.
    touch.beganAt(0, world);
    // The observer refers to locals of this call, so it must not outlive it.
    touch.setTakeObserver(nullptr);
    if (!out.takenBy.empty()) {
        out.result = NodeTouch::Result::Reached;
    } else if (!out.coveredBy.empty()) {
        out.result = NodeTouch::Result::Covered;
    } else {
        out.result = NodeTouch::Result::Untaken;
        out.takenBy = ancestor;
        if (fading) out.why = "a scene fade is running";
        else if (!enabled) out.why = "touches are off";
        else if (!ancestor.empty()) out.why = "disabled, or outside its own area; " + ancestor + " took it";
    }
    return out;
}

NodeTouch tapNodeCentre(Node* target) {
    RefPtr<Node> hold(target);
    NodeTouch out = touchDownOnNode(target);
    // Only these three results mean a touch was sent. After the others, a lift could end a finger
    // 0 that somebody else holds down.
    if (out.result != NodeTouch::Result::Reached && out.result != NodeTouch::Result::Covered &&
        out.result != NodeTouch::Result::Untaken)
        return out;
    TouchDispatcher::instance().endedAt(0, out.at);
    return out;
}

}  // namespace engine
