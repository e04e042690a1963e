// Touch listeners: one-by-one (a touch at a time, claimed on began) and multi-touch (all at once).
#pragma once
#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"

namespace engine {

class Node;

class TouchListener : public Ref {
public:
    static RefPtr<TouchListener> create() { return RefPtr<TouchListener>(new TouchListener()); }

    // Returning true claims the touch: its moved, ended and cancelled come to this listener.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    // A swallowing listener that claims a touch hides it from every listener behind it.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // A disabled listener gets no new touches (touches it claimed still reach it).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    Node* getNode() const { return node_; }
    bool isRegistered() const { return registered_; }
    bool hasClaimed(int touchId) const;

private:
    friend class TouchDispatcher;
    TouchListener() = default;

    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    std::vector<int> claimed_;
};

class MultiTouchListener : public Ref {
public:
    static RefPtr<MultiTouchListener> create() { return RefPtr<MultiTouchListener>(new MultiTouchListener()); }

    // Every call carries the touches of one event that no one-by-one listener swallowed.
    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    bool isRegistered() const { return registered_; }

private:
    friend class TouchDispatcher;
    MultiTouchListener() = default;

    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace engine
