// Actions over time and their compositions.
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/node.h"
#include "engine/nodes/progress_timer.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// a at t = 0, exactly b at t = 1.
float mix(float a, float b, float t) { return a * (1 - t) + b * t; }
// t is not limited here: an ease that yields 1.1 carries the point past b.
Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
// Rounds to nearest, so 0 to 255 at t = 0.5 gives 128. The clamp is for eases that overshoot: at t
// = 1.2 the mix is 306, which would wrap to 50 in a byte.
std::uint8_t mixByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix(a, b, t)), 0L, 255L));
}
// Each jump is a parabola with its peak halfway. With height 100 and 2 jumps, t = 0.25 gives frac
// 0.5 and height 100, and t = 0.5 gives 0. A negative t leaves a negative remainder, which is
// shifted back into 0..1.
float jumpHeight(float height, int jumps, float t) {
    float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
    if (frac < 0) frac += 1;
    return height * 4 * frac * (1 - frac);
}
}  // namespace

// ---- move ----

RefPtr<MoveBy> MoveBy::create(float d, Vec2 delta) { return RefPtr<MoveBy>(new MoveBy(d, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update sees no outside movement.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Relative moves stack: whatever else moved the node since the last step is kept.
    Vec2 cur = target_->getPosition();
    // With delta 100 from 0, t = 0.5 puts the node at 50. If something else then pushes it to 60,
    // start_ becomes 10 and t = 0.6 gives 70.
    start_ += cur - previous_;
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    // Must be what was just written, or the next update would count this action's own step as
    // outside movement.
    previous_ = p;
}

RefPtr<MoveTo> MoveTo::create(float d, Vec2 p) { return RefPtr<MoveTo>(new MoveTo(d, p)); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Writes an absolute position, so other movement of the node during the action is overwritten,
// unlike in MoveBy.
void MoveTo::update(float t) {
    if (target_) target_->setPosition(mix(start_, end_, t));
}

// ---- scale ----

RefPtr<ScaleTo> ScaleTo::create(float d, float s) { return RefPtr<ScaleTo>(new ScaleTo(d, s, s)); }
RefPtr<ScaleTo> ScaleTo::create(float d, float sx, float sy) { return RefPtr<ScaleTo>(new ScaleTo(d, sx, sy)); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(mix(startX_, endX_, t), mix(startY_, endY_, t));
}

RefPtr<ScaleBy> ScaleBy::create(float d, float s) { return RefPtr<ScaleBy>(new ScaleBy(d, s, s)); }
RefPtr<ScaleBy> ScaleBy::create(float d, float sx, float sy) { return RefPtr<ScaleBy>(new ScaleBy(d, sx, sy)); }

// The scale is read at each start, so repeats compound: factor 1.5 from scale 2 ends at 3, and a
// second run ends at 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (target_) target_->setScale(mix(startX_, startX_ * factorX_, t), mix(startY_, startY_ * factorY_, t));
}

// ---- rotate ----

RefPtr<RotateTo> RotateTo::create(float d, float deg) { return RefPtr<RotateTo>(new RotateTo(d, deg)); }

// Turns the goal into a signed difference from the current angle, with whole turns dropped from
// both. From 370 to 350: start_ is 10, the raw difference 340 becomes -20, and the node ends at
// -10, the same direction as 350.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = std::fmod(end_, 360.0f) - start_;
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RefPtr<RotateBy> RotateBy::create(float d, float deg) { return RefPtr<RotateBy>(new RotateBy(d, deg)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Computed from the starting angle, so rotation set by others in the meantime is overwritten.
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RefPtr<RotateTo3D> RotateTo3D::create(float d, Vec3 deg) { return RefPtr<RotateTo3D>(new RotateTo3D(d, deg)); }

void RotateTo3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
}

// No wrapping by whole turns here: going from 10 to 350 on an axis turns through all 340 degrees.
void RotateTo3D::update(float t) {
    if (target_) target_->setRotation3D(start_ + (end_ - start_) * t);
}

RefPtr<RotateBy3D> RotateBy3D::create(float d, Vec3 deg) { return RefPtr<RotateBy3D>(new RotateBy3D(d, deg)); }

void RotateBy3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
}

void RotateBy3D::update(float t) {
    if (target_) target_->setRotation3D(start_ + delta_ * t);
}

// ---- fade and tint ----

RefPtr<FadeTo> FadeTo::create(float d, std::uint8_t o) { return RefPtr<FadeTo>(new FadeTo(d, o)); }
RefPtr<FadeIn> FadeIn::create(float d) { return RefPtr<FadeIn>(new FadeIn(d)); }
RefPtr<FadeOut> FadeOut::create(float d) { return RefPtr<FadeOut>(new FadeOut(d)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(mixByte(start_, end_, t));
}

RefPtr<TintTo> TintTo::create(float d, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return RefPtr<TintTo>(new TintTo(d, Color3B{r, g, b}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_)
        target_->setColor({mixByte(start_.r, end_.r, t), mixByte(start_.g, end_.g, t), mixByte(start_.b, end_.b, t)});
}

RefPtr<TintBy> TintBy::create(float d, std::int16_t dr, std::int16_t dg, std::int16_t db) {
    return RefPtr<TintBy>(new TintBy(d, dr, dg, db));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

// Works from the starting colour rather than the last one, so a channel held at a limit does not
// distort later steps. The deltas are signed: 200 with delta 100 stops at 255, and 50 with delta
// -100 stops at 0.
void TintBy::update(float t) {
    if (!target_) return;
    auto ch = [t](std::uint8_t s, std::int16_t d) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(s + d * t), 0L, 255L));
    };
    target_->setColor({ch(start_.r, dr_), ch(start_.g, dg_), ch(start_.b, db_)});
}

// ---- jump ----

RefPtr<JumpBy> JumpBy::create(float d, Vec2 delta, float h, int j) { return RefPtr<JumpBy>(new JumpBy(d, delta, h, j)); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// Tracks outside movement as MoveBy does; start_ is the ground position without the jump, so the
// arc is never added to itself.
void JumpBy::update(float t) {
    if (!target_) return;
    Vec2 cur = target_->getPosition();
    start_ += cur - previous_;
    Vec2 p = start_ + Vec2{delta_.x * t, delta_.y * t + jumpHeight(height_, jumps_, t)};
    target_->setPosition(p);
    previous_ = p;
}

RefPtr<JumpTo> JumpTo::create(float d, Vec2 p, float h, int j) { return RefPtr<JumpTo>(new JumpTo(d, p, h, j)); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    Vec2 p = mix(start_, end_, t);
    // An overshooting ease can give t = 1.1, which would begin another hop; from 1 on, the height
    // is left out.
    p.y += t >= 1 ? 0 : jumpHeight(height_, jumps_, t);
    target_->setPosition(p);
}

// ---- Bezier ----

RefPtr<BezierTo> BezierTo::create(float d, const BezierConfig& c) { return RefPtr<BezierTo>(new BezierTo(d, c)); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    // The control points and the end are positions in the same space as the node's, not offsets.
    if (target_) target_->setPosition(cubicBezier(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t));
}

RefPtr<BezierBy> BezierBy::create(float d, const BezierConfig& c) { return RefPtr<BezierBy>(new BezierBy(d, c)); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    Vec2 cur = target_->getPosition();
    start_ += cur - previous_;
    // The curve runs from the origin, so the control points and the end are offsets from start_,
    // which also absorbs outside movement.
    Vec2 p = start_ + cubicBezier({}, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    target_->setPosition(p);
    previous_ = p;
}

// ---- blink ----

RefPtr<Blink> Blink::create(float d, int times) { return RefPtr<Blink>(new Blink(d, times)); }

// Visibility is saved at start because update and stop both bring it back.
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // Needed as a separate case: at t = 1 the remainder below is about 0, which would leave the
    // node in its flipped state.
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is one slice, flipped in the first half and original in the second. With 2 blinks
    // a slice is 0.5, so t = 0.1 is flipped and t = 0.3 is original.
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2 ? originalVisible_ : !originalVisible_);
}

void Blink::stop() {
    // Stopping halfway through a blink must not leave the node flipped. This comes before the base
    // stop, while target_ is still set.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// ---- progress ----

RefPtr<ProgressTo> ProgressTo::create(float d, float p) { return RefPtr<ProgressTo>(new ProgressTo(d, p)); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On a node that is not a ProgressTimer the cast gives null, here and in update, and the
    // action merely takes its time.
    if (auto* p = dynamic_cast<ProgressTimer*>(target)) start_ = p->getPercentage();
}

void ProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(mix(start_, end_, t));
}

RefPtr<ProgressFromTo> ProgressFromTo::create(float d, float from, float to) {
    return RefPtr<ProgressFromTo>(new ProgressFromTo(d, from, to));
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(mix(from_, to_, t));
}

RefPtr<DelayTime> DelayTime::create(float d) { return RefPtr<DelayTime>(new DelayTime(d)); }

// ---- sequence ----

RefPtr<Sequence> Sequence::createList(ActionList actions) { return RefPtr<Sequence>(new Sequence(std::move(actions))); }

// Null entries are dropped. ends_ runs parallel to actions_ and holds the time at which each
// action finishes: durations 1, 0 and 2 give 1, 1 and 3.
Sequence::Sequence(ActionList actions) : ActionInterval(0) {
    float total = 0;
    for (auto& a : actions) {
        if (!a) continue;
        total += a->getDuration();
        actions_.push_back(a);
        ends_.push_back(total);
    }
    setDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 means that no action has been started. The first update starts one, so each action reads
    // the node's state only when its turn comes.
    current_ = -1;
    currentDone_ = false;
}

// Finishes every action whose end has been reached, in order, then advances the one in progress. A
// long frame therefore skips no callback. With ends 1, 1 and 3, reaching time 1 completes the
// first two and starts the third at 0.
void Sequence::update(float t) {
    const int n = static_cast<int>(actions_.size());
    const bool end = t >= 1;
    const float now = end ? duration_ : t * duration_;
    // An ease may take time backwards into an earlier action: restart it from where the node is.
    if (current_ > 0 && !end) {
        float start = ends_[current_ - 1];
        if (now < start - kActionTimeEpsilon) {
            // Find the action that contains the new time. With ends 1, 2 and 3, the third action
            // running and time 0.5, j drops to 0.
            int j = current_;
            while (j > 0 && now < ends_[j - 1] - kActionTimeEpsilon) --j;
            // The action being left is stopped only if it has not already completed.
            if (!currentDone_) actions_[current_]->stop();
            // Marking the one before j as done makes the loop below pass over it and start j
            // afresh.
            current_ = j - 1;
            currentDone_ = true;
        }
    }
    for (int i = std::max(current_, 0); i < n; ++i) {
        if (i == current_ && currentDone_) continue;
        FiniteTimeAction* a = actions_[i].get();
        float start = i ? ends_[i - 1] : 0.0f;
        // Not due yet, and neither are the later ones. The current action is exempt because it has
        // already started.
        if (!end && now < start - kActionTimeEpsilon && i != current_) break;
        if (i != current_) {
            current_ = i;
            currentDone_ = false;
            a->startWithTarget(target_);
        }
        float d = a->getDuration();
        // The tolerance lets an action finish although rounding put the time just short of its
        // end.
        bool completes = end || now >= ends_[i] - kActionTimeEpsilon;
        if (completes) {
            a->update(1);
            if (!target_) return;  // the callback stopped this sequence (remove-self, stopAllActions)
            // Stopped before the next one starts, so two children never run at once.
            a->stop();
            currentDone_ = true;
            continue;
        }
        a->update(d > 0 ? std::clamp((now - start) / d, 0.0f, 1.0f) : 1.0f);
        break;
    }
}

void Sequence::stop() {
    // A child that completed was already stopped by update, so only one still in progress is
    // stopped here.
    if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) && !currentDone_) {
        // Set first, so a nested call to stop does not stop the child twice.
        currentDone_ = true;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

// ---- spawn ----

RefPtr<Spawn> Spawn::createList(ActionList actions) { return RefPtr<Spawn>(new Spawn(std::move(actions))); }

// Children run side by side, so the longest one sets the duration. Null entries are dropped, and
// done_ has one flag per child that is kept.
Spawn::Spawn(ActionList actions) : ActionInterval(0) {
    float longest = 0;
    for (auto& a : actions) {
        if (!a) continue;
        longest = std::max(longest, a->getDuration());
        actions_.push_back(a);
    }
    done_.assign(actions_.size(), 0);
    setDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(done_.begin(), done_.end(), 0);
    // All children start at once and read the same initial state, unlike in Sequence.
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
    const bool end = t >= 1;
    const float now = end ? duration_ : t * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        float d = a->getDuration();
        // A child of length 0 completes at once, so the division below is reached only with a
        // positive d.
        bool completes = end || now >= d - kActionTimeEpsilon;
        a->update(completes ? 1.0f : std::clamp(now / d, 0.0f, 1.0f));
        // A child's callback may have stopped this spawn, which has then already stopped the
        // children.
        if (!target_) return;
        if (completes) {
            done_[i] = 1;
            a->stop();
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!done_[i]) {
            // Flag first, so that a nested stop or an interrupted update does not stop this child
            // again.
            done_[i] = 1;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

// ---- repeat ----

RefPtr<Repeat> Repeat::create(const RefPtr<FiniteTimeAction>& action, unsigned times) {
    return RefPtr<Repeat>(new Repeat(action, times));
}

Repeat::Repeat(RefPtr<FiniteTimeAction> a, unsigned times) : ActionInterval(0), inner_(std::move(a)), times_(times) {
    // Without an action there is nothing to play, and the duration is 0.
    if (!inner_) times_ = 0;
    setDuration(inner_ ? inner_->getDuration() * static_cast<float>(times_) : 0.0f);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is not started here but in update, at the beginning of each play.
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float t) {
    if (!inner_ || !target_) return;
    const float d = inner_->getDuration();
    const bool end = t >= 1;
    const float now = end ? duration_ : t * duration_;
    unsigned due = times_;
    // Number of plays that should be finished by now. With d = 0.5 and 4 plays, t = 0.6 is time
    // 1.2, so 2 are due. The max stops a negative time from an ease reaching the unsigned cast. At
    // the end, or when d is 0, all plays are due.
    if (!end && d > 0) due = std::min<unsigned>(times_, static_cast<unsigned>(std::max(0.0f, (now + kActionTimeEpsilon) / d)));
    while (completed_ < due) {
        if (!innerRunning_) inner_->startWithTarget(target_);
        innerRunning_ = false;
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        ++completed_;
    }
    // Also the exit for d = 0, where all plays were due, so the division below has a positive d.
    if (completed_ >= times_ || end) return;
    if (!innerRunning_) {
        inner_->startWithTarget(target_);
        innerRunning_ = true;
    }
    // Time within the current play: 1.2 with 2 plays completed and d = 0.5 gives 0.4. If time runs
    // back before this play, the clamp holds it at 0.
    inner_->update(std::clamp((now - static_cast<float>(completed_) * d) / d, 0.0f, 1.0f));
}

void Repeat::stop() {
    if (innerRunning_ && inner_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool Repeat::isDone() const { return ActionInterval::isDone(); }

// ---- repeat forever ----

RefPtr<RepeatForever> RepeatForever::create(const RefPtr<ActionInterval>& action) {
    return RefPtr<RepeatForever>(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

// Drives the inner action through step, so the inner one keeps its own elapsed time.
void RepeatForever::step(float dt) {
    if (!inner_ || !target_) return;
    inner_->step(dt);
    // The inner step may run a callback that stops this action, in which case it must not be
    // restarted.
    if (!target_ || !inner_->isDone()) return;
    // Carry the overshoot into the next round so the period stays exact.
    float over = inner_->getElapsed() - inner_->getDuration();
    // The overshoot has to be read before this, since a restart begins a new round.
    inner_->stop();
    inner_->startWithTarget(target_);
    // An inner action of duration 0 gets no extra step, and so plays once per step. With duration
    // 1 and elapsed 1.03, the new round begins with 0.03.
    if (over > 0 && inner_->getDuration() > 0) inner_->step(over);
}

void RepeatForever::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    Action::stop();
}

// ---- speed ----

RefPtr<Speed> Speed::create(const RefPtr<ActionInterval>& action, float speed) {
    return RefPtr<Speed>(new Speed(action, speed));
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

// Only the time step is scaled: at speed 2, a dt of 0.016 advances the inner action by 0.032. A
// speed of 0 holds it still.
void Speed::step(float dt) {
    if (inner_ && target_) inner_->step(dt * speed_);
}

void Speed::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    Action::stop();
}

// The inner action decides when this ends, as it alone counts the time. Without one, this is done
// at once.
bool Speed::isDone() const { return !inner_ || inner_->isDone(); }

// ---- targeted ----

RefPtr<TargetedAction> TargetedAction::create(Node* target, const RefPtr<FiniteTimeAction>& action) {
    return RefPtr<TargetedAction>(new TargetedAction(target, action));
}

// The duration is taken from a before the move, as bases are initialised first.
TargetedAction::TargetedAction(Node* target, RefPtr<FiniteTimeAction> a)
    : ActionInterval(a ? a->getDuration() : 0), forced_(target), forcedNode_(target), inner_(std::move(a)) {}

// The base gets the node this action runs on, while the inner action gets the node chosen at
// creation.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_ && forcedNode_) inner_->startWithTarget(forcedNode_);
}

void TargetedAction::update(float t) {
    // The last test ends the updates once the inner action has been stopped, even if this one is
    // still running.
    if (inner_ && forcedNode_ && inner_->getTarget()) inner_->update(t);
}

void TargetedAction::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
