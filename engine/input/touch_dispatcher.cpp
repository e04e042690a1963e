// The touch dispatcher: listener order, claims, swallowing and the injected tap.
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Keeps the registered touch listeners, works out who hears a touch first and carries each finger
// from began to ended or cancelled. View points are mapped to design units and then take the same
// path as points given in design units. For an event, listeners are ordered by fixed priority and
// draw order; the one-by-one listeners claim and swallow touches, and the multi-touch listeners
// get what is left. Dropping a listener marks it as unregistered at once, but its entry is erased
// by a later sweep, which waits until no dispatch is running.
TouchDispatcher* gDispatcher = nullptr;
// The constant is there for its initialiser, which registers the hook at program start.
const bool kResetRegistered = [] {
    addResetHook("touch dispatcher", [] { TouchDispatcher::instance().reset(); });
    return true;
}();

Vec2 viewToDesign(Vec2 p) {
    View* view = Director::instance().getView();
    // With no view, points pass through unchanged, as if already in design units.
    return view ? view->frameToDesign(p) : p;
}
}  // namespace

bool TouchListener::hasClaimed(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

TouchDispatcher& TouchDispatcher::instance() {
    // Never destroyed: nodes released at exit still report to it.
    if (!gDispatcher) gDispatcher = new TouchDispatcher();
    return *gDispatcher;
}

void TouchDispatcher::add(Entry e) {
    orderValid_ = false;
    // Replaces the 0 the callers pass. The number breaks ties between equal fixed priorities, so
    // the earlier listener is heard first.
    e.seq = nextSeq_++;
    entries_.push_back(std::move(e));
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    sweep();  // a listener put back must not revive its dropped entry
    if (!listener || !node) {
        logLine(LogLevel::Warn, "touch listener: null listener or node");
        return;
    }
    // A listener holds one registration at a time, as its node, priority and claims are stored in
    // the listener itself.
    if (listener->registered_) {
        logLine(LogLevel::Warn, "touch listener: already registered");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // The remove methods leave this flag set.
    node->hasTouchListeners_ = true;
    add({listener, nullptr, node, 0, 0});
}

void TouchDispatcher::addListener(MultiTouchListener* listener, Node* node) {
    sweep();  // a listener put back must not revive its dropped entry
    if (!listener || !node) {
        logLine(LogLevel::Warn, "touch listener: null listener or node");
        return;
    }
    if (listener->registered_) {
        logLine(LogLevel::Warn, "touch listener: already registered");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    node->hasTouchListeners_ = true;
    add({nullptr, listener, node, 0, 0});
}

void TouchDispatcher::addListener(TouchListener* listener, int fixedPriority) {
    sweep();  // a listener put back must not revive its dropped entry
    // Zero marks node-bound entries; one without a node would never find a place in ordered().
    if (!listener || fixedPriority == 0 || listener->registered_) {
        logLine(LogLevel::Warn, "touch listener: refused (null, priority 0 or already registered)");
        return;
    }
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    add({listener, nullptr, nullptr, fixedPriority, 0});
}

void TouchDispatcher::addListener(MultiTouchListener* listener, int fixedPriority) {
    sweep();  // a listener put back must not revive its dropped entry
    if (!listener || fixedPriority == 0 || listener->registered_) {
        logLine(LogLevel::Warn, "touch listener: refused (null, priority 0 or already registered)");
        return;
    }
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    add({nullptr, listener, nullptr, fixedPriority, 0});
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    // Clearing the flag silences the listener at once, even in a dispatch under way, which checks
    // it before each call. Clearing the claims keeps old finger ids from applying if the listener
    // is added again.
    listener->registered_ = false;
    listener->claimed_.clear();
    dirty_ = true;
    purge();
}

void TouchDispatcher::removeListener(MultiTouchListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    dirty_ = true;
    purge();
}

void TouchDispatcher::removeListenersFor(Node* node) {
    if (!node) return;
    for (auto& e : entries_) {
        if (e.node != node) continue;
        if (e.one) {
            e.one->registered_ = false;
            e.one->claimed_.clear();
        }
        if (e.multi) e.multi->registered_ = false;
        dirty_ = true;
    }
    // One purge for the whole node, so its listeners count as a single drop towards the next
    // sweep.
    purge();
}

std::vector<TouchListener*> TouchDispatcher::listenersFor(const Node* node) const {
    std::vector<TouchListener*> out;
    for (auto& e : entries_)
        if (e.node == node && e.one && e.one->registered_) out.push_back(e.one.get());
    return out;
}

std::size_t TouchDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (auto& e : entries_)
        if ((e.one && e.one->registered_) || (e.multi && e.multi->registered_)) ++n;
    return n;
}

void TouchDispatcher::purge() {
    if (!dirty_) return;
    // Must come before the early return: the entry may stay for a while, but the cached order must
    // not go on using it.
    orderValid_ = false;
    // Closing a popup drops its listeners one by one; sweeping after each would be quadratic.
    if (++dropped_ < entries_.size() / 2 + 8) return;
    // With 100 entries the limit is 100 / 2 + 8 = 58: the first 57 drops return above and the 58th
    // sweeps. Small lists wait for at least 8 drops.
    sweep();
}

void TouchDispatcher::sweep() {
    // Erasing waits for the outermost dispatch, which calls this again when it ends.
    if (dispatching_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) {
        return e.one ? !e.one->registered_ : !(e.multi && e.multi->registered_);
    });
    dirty_ = false;
    dropped_ = 0;
}

void TouchDispatcher::nodeDestroyed(Node* node) {
    // Tests the pointer instead of calling instance(), so a node's destruction never creates the
    // dispatcher.
    if (gDispatcher) {
        // No claim may outlive the node, even one taken during this dispatch.
        for (auto& e : gDispatcher->entries_) {
            if (e.node != node) continue;
            // The entry may outlast the node until the next sweep, so its pointer is cleared; a
            // new node at the same address would otherwise match it.
            e.node = nullptr;
            if (e.one) {
                e.one->registered_ = false;
                e.one->node_ = nullptr;
                e.one->claimed_.clear();
            }
            if (e.multi) {
                e.multi->registered_ = false;
                e.multi->node_ = nullptr;
            }
            gDispatcher->dirty_ = true;
        }
        gDispatcher->purge();
    }
}

const std::vector<TouchDispatcher::Entry>& TouchDispatcher::ordered() {
    // A tap through a large scene would otherwise walk every node on each touch phase.
    if (orderValid_ && orderGeneration_ == Node::treeGeneration()) return order_;
    std::vector<Entry> before, after;
    // Node-bound entries by node; the tree walk then picks them up front to back.
    std::unordered_map<const Node*, std::vector<const Entry*>> byNode;
    for (auto& e : entries_) {
        bool live = e.one ? e.one->registered_ : (e.multi && e.multi->registered_);
        if (!live) continue;
        if (e.fixed < 0) {
            before.push_back(e);
        } else if (e.fixed > 0) {
            after.push_back(e);
        } else if (e.node && !e.node->isPaused()) {  // a paused node's listeners wait with it
            // Pointers into entries_ hold here because nothing in this method adds or erases
            // entries.
            byNode[e.node].push_back(&e);
        }
    }
    auto byPriority = [](const Entry& a, const Entry& b) {
        // Priorities -10, -5, -5 run in that order, the two equal ones by seq. std::sort is not
        // stable, so the seq comparison is needed.
        return a.fixed != b.fixed ? a.fixed < b.fixed : a.seq < b.seq;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    std::vector<Entry> out = std::move(before);
    Scene* scene = Director::instance().getRunningScene();
    // The tree walk is skipped when no live node-bound listener needs a place. Nodes outside the
    // running scene don't turn up in the walk, so their listeners are left out.
    if (scene && !byNode.empty()) {
        drawOrder_.clear();
        scene->collectDrawOrder(drawOrder_, false);
        // Front-most (drawn last) first; one node's listeners in the order they were added.
        for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it) {
            auto found = byNode.find(*it);
            if (found == byNode.end()) continue;
            for (const Entry* e : found->second) out.push_back(*e);
        }
    }
    out.insert(out.end(), after.begin(), after.end());
    order_ = std::move(out);
    // Ties the cached order to this state of the tree; a different generation at the next call
    // forces a rebuild.
    orderGeneration_ = Node::treeGeneration();
    orderValid_ = true;
    return order_;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<std::pair<int, Vec2>>& points) {
    // Only new touches are held back, so fingers already down can still move and lift during a
    // fade or while touches are off.
    if (phase == Phase::Began && (!enabled_ || Director::instance().isInTransition())) return;

    // Holds a reference to each touch, so the raw pointers given to callbacks stay valid even if
    // one of them calls reset().
    std::vector<RefPtr<Touch>> event;
    for (auto& [id, at] : points) {
        auto it = touches_.find(id);
        if (phase == Phase::Began) {
            if (it != touches_.end()) continue;  // a finger already down cannot begin again
            RefPtr<Touch> t = makeRef<Touch>(id, at);
            touches_[id] = t;
            event.push_back(t);
        } else {
            // Drops moves and ends of unknown fingers, such as one whose began was refused during
            // a fade.
            if (it == touches_.end()) continue;
            // Ended and cancelled update the position too, so their handlers see the final point.
            it->second->moveTo(at);
            event.push_back(it->second);
        }
    }
    if (event.empty()) return;

    // A counter rather than a flag, because a callback may send touches itself and nest another
    // dispatch.
    ++dispatching_;
    const std::vector<Entry> list = ordered();  // a copy: callbacks may change listeners
    std::vector<Touch*> unswallowed;
    for (auto& touch : event) {
        Touch* t = touch.get();
        bool swallowed = false;
        for (auto& e : list) {
            if (!e.one) continue;
            TouchListener* l = e.one.get();
            // The copied list can still hold a listener that an earlier callback has removed.
            if (!l->registered_) continue;
            bool claimed = false;
            switch (phase) {
            case Phase::Began:
                if (l->enabled_ && l->onTouchBegan && l->onTouchBegan(t)) {
                    // A listener that removed itself in its handler gets no claim, since that
                    // would linger if it were added again. Its true answer still counts for
                    // swallowing below.
                    if (l->registered_) l->claimed_.push_back(t->getId());
                    claimed = true;
                }
                break;
            case Phase::Moved:
                if (l->hasClaimed(t->getId())) {
                    claimed = true;
                    if (l->onTouchMoved) l->onTouchMoved(t);
                }
                break;
            case Phase::Ended:
            case Phase::Cancelled:
                if (l->hasClaimed(t->getId())) {
                    claimed = true;
                    // The claim goes before the callback, so hasClaimed() is already false inside
                    // the ended or cancelled handler.
                    std::erase(l->claimed_, t->getId());
                    auto& fn = phase == Phase::Ended ? l->onTouchEnded : l->onTouchCancelled;
                    if (fn) fn(t);
                }
                break;
            }
            if (claimed && phase == Phase::Began && takeObserver_) takeObserver_(l->node_, e.fixed, l->swallow_);  // null if the node died in its handler
            // Swallowing is worked out afresh in each phase from the claims, so a claimed finger's
            // moves and end are hidden from listeners behind just as its began was.
            if (claimed && l->swallow_) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) unswallowed.push_back(t);
    }
    // Multi-touch listeners run after all one-by-one listeners, whatever their priority. With
    // fingers 1 and 2 in one event and 1 swallowed, they get a list holding only 2.
    if (!unswallowed.empty()) {
        for (auto& e : list) {
            if (!e.multi) continue;
            MultiTouchListener* l = e.multi.get();
            // Being disabled stops new touches only; moves and ends still come through.
            if (!l->registered_ || (phase == Phase::Began && !l->enabled_)) continue;
            auto& fn = phase == Phase::Began   ? l->onTouchesBegan
                       : phase == Phase::Moved ? l->onTouchesMoved
                       : phase == Phase::Ended ? l->onTouchesEnded
                                               : l->onTouchesCancelled;
            if (fn) fn(unswallowed);
            if (fn && phase == Phase::Began && takeObserver_) takeObserver_(l->node_, e.fixed, false);
        }
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        // Erased after the callbacks, so an ending finger still counts as active in its handlers,
        // and a began with its id sent from there is ignored.
        for (auto& t : event) touches_.erase(t->getId());
    }
    --dispatching_;
    // Clears out whatever callbacks dropped, without waiting for the limit in purge().
    sweep();
}

namespace {
std::vector<std::pair<int, Vec2>> toDesign(const std::vector<TouchPoint>& points) {
    std::vector<std::pair<int, Vec2>> out;
    out.reserve(points.size());
    for (auto& p : points) out.emplace_back(p.id, viewToDesign(p.view));
    return out;
}
}  // namespace

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& p) { dispatch(Phase::Began, toDesign(p)); }
void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& p) { dispatch(Phase::Moved, toDesign(p)); }
void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& p) { dispatch(Phase::Ended, toDesign(p)); }
void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& p) {
    dispatch(Phase::Cancelled, toDesign(p));
}

void TouchDispatcher::beganAt(int id, Vec2 design) { dispatch(Phase::Began, {{id, design}}); }
void TouchDispatcher::movedTo(int id, Vec2 design) { dispatch(Phase::Moved, {{id, design}}); }
void TouchDispatcher::endedAt(int id, Vec2 design) { dispatch(Phase::Ended, {{id, design}}); }

void TouchDispatcher::reset() {
    // Listeners may be held elsewhere and outlive their entries; clearing their flags lets them be
    // registered again.
    for (auto& e : entries_) {
        if (e.one) {
            e.one->registered_ = false;
            e.one->claimed_.clear();
        }
        if (e.multi) e.multi->registered_ = false;
    }
    entries_.clear();
    dropped_ = 0;
    order_.clear();
    orderValid_ = false;
    touches_.clear();
    dirty_ = false;
    enabled_ = true;
    takeObserver_ = nullptr;
}

void injectTap(Vec2 viewPoint) {
    auto& d = TouchDispatcher::instance();
    // If this began is refused, the ended finds no finger 0 and does nothing. If finger 0 was
    // already down, the began is ignored and the ended lifts that earlier touch.
    d.touchBegan(0, viewPoint);
    d.touchEnded(0, viewPoint);
}

void tapAtWorld(Vec2 worldPoint) {
    auto& d = TouchDispatcher::instance();
    // Goes straight to design units, so the view's mapping plays no part.
    d.beganAt(0, worldPoint);
    d.endedAt(0, worldPoint);
}

}  // namespace engine
