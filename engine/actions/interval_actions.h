// Actions over time: move, scale, rotate, fade, tint, jump, cubic Bezier, blink, progress, delay, and
// the compositions sequence, spawn, repeat, repeat-forever and speed.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/math.h"

namespace engine {

// Declares the actions that change a node over a duration, and those that hold and drive other
// actions. Constructors are private or protected, so objects come from the static create functions
// as RefPtr. A run begins with startWithTarget and goes on with update(t), or step(dt) for the two
// that derive directly from Action; the start_ fields hold mere defaults until a run begins. That
// state sits in the action itself, so one object describes one run at a time and cannot serve two
// nodes at once. The composing actions own their inner actions through RefPtr and also override
// stop.
class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    Vec2 delta_, start_, previous_;
};

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float d, Vec2 end) : ActionInterval(d), end_(end) {}
    Vec2 end_, start_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

// Holds factors where ScaleTo holds end values: from a scale of 2, a factor of 3 means 6, while
// ScaleTo with 3 means 3.
class ScaleBy : public ActionInterval {
public:
    static RefPtr<ScaleBy> create(float duration, float scale);
    static RefPtr<ScaleBy> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleBy(float d, float fx, float fy) : ActionInterval(d), factorX_(fx), factorY_(fy) {}
    float factorX_, factorY_, startX_ = 1, startY_ = 1;
};

// Takes the shorter way round (the change is kept within -180..180 degrees).
class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float d, float deg) : ActionInterval(d), end_(deg) {}
    // diff_ is the signed turn from start_, kept apart from end_ because the short way may cross
    // the wrap: 350 to 10 is +20, not -340.
    float end_, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float d, float deg) : ActionInterval(d), delta_(deg) {}
    float delta_, start_ = 0;
};

// 3D turns: from the start straight to the end (no shorter way round), or by a delta.
class RotateTo3D : public ActionInterval {
public:
    static RefPtr<RotateTo3D> create(float duration, Vec3 degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo3D(float d, Vec3 deg) : ActionInterval(d), end_(deg) {}
    // There is no diff_ as in RotateTo, so a turn from 350 to 10 on an axis is the full -340.
    Vec3 end_, start_;
};

class RotateBy3D : public ActionInterval {
public:
    static RefPtr<RotateBy3D> create(float duration, Vec3 degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy3D(float d, Vec3 deg) : ActionInterval(d), delta_(deg) {}
    Vec3 delta_, start_;
};

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Protected rather than private, so that FadeIn and FadeOut can pass their fixed end value up.
    FadeTo(float d, std::uint8_t o) : ActionInterval(d), end_(o) {}
    std::uint8_t end_, start_ = 255;
};

// Overrides neither startWithTarget nor update: a run is that of FadeTo with the end fixed at 255.
// A change to FadeTo therefore changes this class too.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);

private:
    explicit FadeIn(float d) : FadeTo(d, 255) {}
};

// The same arrangement as FadeIn, with the end fixed at 0.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);

private:
    explicit FadeOut(float d) : FadeTo(d, 0) {}
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Unpacks the colour and hands over to the overload above, so there is one place where the
    // action is made.
    static RefPtr<TintTo> create(float duration, Color3B c) { return create(duration, c.r, c.g, c.b); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float d, Color3B c) : ActionInterval(d), end_(c) {}
    Color3B end_, start_;
};

class TintBy : public ActionInterval {
public:
    static RefPtr<TintBy> create(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintBy(float d, std::int16_t r, std::int16_t g, std::int16_t b) : ActionInterval(d), dr_(r), dg_(g), db_(b) {}
    // Signed and wider than a colour channel, because a change can run from -255 to 255: going
    // from 200 to 50 is -150, which neither an unsigned nor a signed byte can hold.
    std::int16_t dr_, dg_, db_;
    Color3B start_;
};

class JumpBy : public ActionInterval {
public:
    static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // A jump count below 1 becomes 1, so 0 and -3 both give a single jump and jumps_ is at least 1
    // wherever it is used.
    JumpBy(float d, Vec2 delta, float h, int j) : ActionInterval(d), delta_(delta), height_(h), jumps_(j < 1 ? 1 : j) {}
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

class JumpTo : public ActionInterval {
public:
    static RefPtr<JumpTo> create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Applies the same lower limit of 1 as JumpBy. The class does not derive from JumpBy, so the
    // two limits have to be kept in step by hand.
    JumpTo(float d, Vec2 end, float h, int j) : ActionInterval(d), end_(end), height_(h), jumps_(j < 1 ? 1 : j) {}
    Vec2 end_, start_;
    float height_;
    int jumps_;
};

// The action that takes the points decides what they mean. For a node at (100, 50) and an
// endPosition of (200, 0), BezierTo ends at (200, 0) and BezierBy at (300, 50); the control points
// shift in the same way.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The cubic Bezier curve from the node's position through two control points to the end.
class BezierTo : public ActionInterval {
public:
    static RefPtr<BezierTo> create(float duration, const BezierConfig& c);
    static RefPtr<BezierTo> create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
        // The config built here is a temporary. That is fine because the action stores a
        // BezierConfig by value in config_ and keeps no reference to this one.
        return create(duration, BezierConfig{control1, control2, end});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierTo(float d, const BezierConfig& c) : ActionInterval(d), config_(c) {}
    BezierConfig config_;
    Vec2 start_;
};

// As BezierTo with every point relative to the start.
class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(float duration, const BezierConfig& c);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierBy(float d, const BezierConfig& c) : ActionInterval(d), config_(c) {}
    BezierConfig config_;
    Vec2 start_, previous_;
};

// Toggles visibility `times` times over the duration; the starting visibility comes back at the end.
class Blink : public ActionInterval {
public:
    static RefPtr<Blink> create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    // A count below 1 becomes 1, so times_ can be used as a divisor or a limit without a check for
    // zero.
    Blink(float d, int times) : ActionInterval(d), times_(times < 1 ? 1 : times) {}
    int times_;
    // The toggling overwrites the node's own flag, so the starting visibility has to be remembered
    // here to be given back.
    bool originalVisible_ = true;
};

// For a ProgressTimer target (others are left alone).
class ProgressTo : public ActionInterval {
public:
    static RefPtr<ProgressTo> create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTo(float d, float p) : ActionInterval(d), end_(p) {}
    float end_, start_ = 0;
};

// The caller supplies the starting percentage, so there is nothing to read from the target at the
// start and startWithTarget is not overridden, unlike in ProgressTo.
class ProgressFromTo : public ActionInterval {
public:
    static RefPtr<ProgressFromTo> create(float duration, float from, float to);
    void update(float t) override;

private:
    ProgressFromTo(float d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
    float from_, to_;
};

// Adds no behaviour to ActionInterval, just a duration. Its use is inside a Sequence, where it
// pushes back the end times of what follows.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);

private:
    explicit DelayTime(float d) : ActionInterval(d) {}
};

using ActionList = std::vector<RefPtr<FiniteTimeAction>>;

// One after another; time left over when one ends goes to the next in the same step.
class Sequence : public ActionInterval {
public:
    // Accepts a mix of action types, since each argument has its own A. Every one must convert to
    // RefPtr<FiniteTimeAction>, or the call does not compile.
    template <class... A>
    static RefPtr<Sequence> create(const RefPtr<A>&... actions) {
        // The braces keep the arguments in the order written, which is the order of play. With no
        // arguments the list is empty.
        return createList(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }
    // Null entries are skipped.
    static RefPtr<Sequence> createList(ActionList actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit Sequence(ActionList actions);
    ActionList actions_;
    // For durations 0.5, 1 and 0.25 this holds 0.5, 1.5 and 1.75. It runs parallel to actions_, so
    // the two must keep the same length and order.
    std::vector<float> ends_;  // cumulative end time of each action
    // -1 means that none has been started yet, as 0 is already a valid index.
    int current_ = -1;         // index of the action started last
    bool currentDone_ = false;
};

// All at once; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... A>
    static RefPtr<Spawn> create(const RefPtr<A>&... actions) {
        // Converts the arguments as Sequence does, but here their order does not set when they
        // begin.
        return createList(ActionList{RefPtr<FiniteTimeAction>(actions)...});
    }
    static RefPtr<Spawn> createList(ActionList actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit Spawn(ActionList actions);
    ActionList actions_;
    // One flag for each entry of actions_, under the same index. With char each flag is an
    // ordinary element, which the packed vector<bool> would not give.
    std::vector<char> done_;
};

// The inner action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(const RefPtr<FiniteTimeAction>& action, unsigned times);
    // Needed for a pointer to a derived action, such as RefPtr<MoveBy>. The explicit conversion in
    // the body makes the inner call an exact match for the overload above, and a plain function
    // wins over a template there; without the conversion this would call itself without end.
    template <class A>
    static RefPtr<Repeat> create(const RefPtr<A>& action, unsigned times) {
        return create(RefPtr<FiniteTimeAction>(action), times);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;

private:
    Repeat(RefPtr<FiniteTimeAction> a, unsigned times);
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Derives from Action and not from ActionInterval: having no end, it has no duration to divide by,
// so it advances by elapsed time through step instead of by a fraction through update.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(const RefPtr<ActionInterval>& action);
    template <class A>
    static RefPtr<RepeatForever> create(const RefPtr<A>& action) {
        return create(RefPtr<ActionInterval>(action));
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    // A caller that waits for isDone waits for ever; the end has to come from outside, through
    // stop.
    bool isDone() const override { return false; }
    // The pointer is borrowed. inner_ keeps the ownership, so hold a RefPtr if the action must
    // outlive this one.
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    explicit RepeatForever(RefPtr<ActionInterval> a) : inner_(std::move(a)) {}
    RefPtr<ActionInterval> inner_;
};

// Runs the inner action at a changeable rate.
class Speed : public Action {
public:
    static RefPtr<Speed> create(const RefPtr<ActionInterval>& action, float speed);
    // Converts and forwards like the template in Repeat, relying on the same preference for the
    // plain overload.
    template <class A>
    static RefPtr<Speed> create(const RefPtr<A>& action, float speed) {
        return create(RefPtr<ActionInterval>(action), speed);
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    float getSpeed() const { return speed_; }
    // The rate cannot go below 0, so time never runs backwards: -2 is stored as 0.
    void setSpeed(float s) { speed_ = s < 0 ? 0 : s; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    // Goes through setSpeed and not an initialiser, so that the lower limit of 0 holds from
    // construction on.
    Speed(RefPtr<ActionInterval> a, float s) : inner_(std::move(a)) { setSpeed(s); }
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

// Runs the inner action on another node (held alive while the action lives).
class TargetedAction : public ActionInterval {
public:
    static RefPtr<TargetedAction> create(Node* target, const RefPtr<FiniteTimeAction>& action);
    template <class A>
    static RefPtr<TargetedAction> create(Node* target, const RefPtr<A>& action) {
        return create(target, RefPtr<FiniteTimeAction>(action));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    TargetedAction(Node* target, RefPtr<FiniteTimeAction> a);
    // This is the counted reference that keeps the node alive. forcedNode_ is a plain pointer for
    // calling Node methods and keeps nothing alive by itself, so neither should be changed without
    // the other.
    RefPtr<Ref> forced_;
    Node* forcedNode_;
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
