// Action bases: an action changes its target over time and is stepped by the action manager.
#pragma once
#include "engine/base/ref.h"

namespace engine {

class Node;

// Frame-time slack when deciding that a duration has been reached (float sums of 1/60 s steps).
constexpr float kActionTimeEpsilon = 1e-4f;

class Action : public Ref {
public:
    Action() = default;
    ~Action() override = default;

    virtual void startWithTarget(Node* target);
    // Detaches from the target; the manager calls it when the action ends or is stopped.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // t is the normalised time 0..1 (eases may pass values slightly outside).
    virtual void update(float /*t*/) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d < 0 ? 0 : d; }

protected:
    float duration_ = 0;
};

// An action over a duration: time accumulates from the first step after it starts.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit ActionInterval(float duration) { setDuration(duration); }
    // Double: float sums of frame times drift by seconds over an hour.
    double elapsed_ = 0;
};

// An action that takes no time: it acts once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace engine
