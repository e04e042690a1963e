// The touch dispatcher: orders listeners front to back by the scene graph and feeds them touches.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/input/touch_listener.h"

namespace engine {

class Node;

// One finger of a raw event from the view, in view (frame) pixels, origin lower-left.
struct TouchPoint {
    int id = 0;
    Vec2 view;
};

class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    // Bound to a node: heard only while the node is in the running scene and not paused, front-most
    // node first; dropped when the node is destroyed. Listeners of one node keep the order they were
    // added in.
    void addListener(TouchListener* listener, Node* node);
    void addListener(MultiTouchListener* listener, Node* node);
    // Not bound to a node: a negative priority is heard before every node, a positive one after;
    // lower first. Zero is refused (it belongs to nodes).
    void addListener(TouchListener* listener, int fixedPriority);
    void addListener(MultiTouchListener* listener, int fixedPriority);
    template <class T>
    void addListener(const RefPtr<T>& l, Node* node) { addListener(l.get(), node); }
    template <class T>
    void addListener(const RefPtr<T>& l, int fixedPriority) { addListener(l.get(), fixedPriority); }

    void removeListener(TouchListener* listener);
    void removeListener(MultiTouchListener* listener);
    // Every listener bound to the node (not its children).
    void removeListenersFor(Node* node);
    std::vector<TouchListener*> listenersFor(const Node* node) const;
    std::size_t listenerCount() const;

    // Off: new touches are ignored; touches under way still end.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Raw events from the view. Points are view pixels; the director's view maps them to design units.
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    void touchBegan(int id, Vec2 view) { touchesBegan({{id, view}}); }
    void touchMoved(int id, Vec2 view) { touchesMoved({{id, view}}); }
    void touchEnded(int id, Vec2 view) { touchesEnded({{id, view}}); }
    void touchCancelled(int id, Vec2 view) { touchesCancelled({{id, view}}); }

    // The same in design units (tests and the host).
    void beganAt(int id, Vec2 design);
    void movedTo(int id, Vec2 design);
    void endedAt(int id, Vec2 design);

    // Touches now down, by id.
    std::size_t activeTouchCount() const { return touches_.size(); }

    // Told of every listener that takes a new touch, front to back: the node it is bound to (null for
    // a fixed-priority one), that priority, and whether it swallowed the touch. Multi-touch listeners
    // count as taking what reaches them. The host uses it to name what a tap hit.
    using TakeObserver = std::function<void(Node* node, int fixedPriority, bool swallowed)>;
    void setTakeObserver(TakeObserver fn) { takeObserver_ = std::move(fn); }

    // A node is going away: its listeners go with it (the node's destructor calls this).
    static void nodeDestroyed(Node* node);
    void reset();

private:
    TouchDispatcher() = default;
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Entry {
        RefPtr<TouchListener> one;
        RefPtr<MultiTouchListener> multi;
        Node* node = nullptr;
        int fixed = 0;
        std::size_t seq = 0;
    };
    void add(Entry e);
    void dispatch(Phase phase, const std::vector<std::pair<int, Vec2>>& designPoints);
    const std::vector<Entry>& ordered();
    void purge();  // after a listener is dropped
    void sweep();  // removes dropped entries (not while dispatching)

    std::vector<Entry> entries_;
    std::vector<Node*> drawOrder_;  // reused by each walk
    // The last walk's result, valid while no listener and no part of the tree changed since.
    std::vector<Entry> order_;
    std::uint64_t orderGeneration_ = 0;
    bool orderValid_ = false;
    std::map<int, RefPtr<Touch>> touches_;
    std::size_t nextSeq_ = 0;
    std::size_t dropped_ = 0;  // drops since the last sweep
    int dispatching_ = 0;
    bool dirty_ = false;
    bool enabled_ = true;
    TakeObserver takeObserver_;
};

// One touch (id 0) that begins and ends at once at a view point (frame pixels, origin lower-left).
void injectTap(Vec2 viewPoint);
// The same at a design-space (world) point.
void tapAtWorld(Vec2 worldPoint);

}  // namespace engine
