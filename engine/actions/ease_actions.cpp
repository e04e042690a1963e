// Ease curves.
#include "engine/actions/ease_actions.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {

namespace {
// Computes eased times and feeds them to a wrapped action. ActionEase starts and stops its inner
// action along with itself, and its update replaces t by ease(t) before calling the inner update
// directly, so the inner action's own step is not used. Some curves leave 0..1 on the way, so
// inner actions must accept such times.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1, with shallower dips each time: t = 0.5 falls in the second
// and gives about 0.766.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// The base is built first, so the duration is read before inner is moved from; a null inner gives
// 0.
ActionEase::ActionEase(RefPtr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The target test skips an inner action that is not running.
    if (inner_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!inner_) return;
    // The ends are exact whatever the curve's rounding.
    inner_->update(t >= 1 ? 1.0f : t <= 0 ? 0.0f : ease(t));
}

float EaseSineIn::ease(float t) const { return 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1); }

float EaseCubicIn::ease(float t) const { return t * t * t; }
float EaseCubicOut::ease(float t) const {
    t -= 1;
    return t * t * t + 1;
}
float EaseCubicInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t + 2);
}

float EaseQuadIn::ease(float t) const { return t * t; }
float EaseQuadOut::ease(float t) const { return -t * (t - 2); }
float EaseQuadInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float EaseBackIn::ease(float t) const { return t * t * ((kBack + 1) * t - kBack); }
float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}
float EaseBackInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return (t * t * ((kBackInOut + 1) * t - kBackInOut)) / 2;
    t -= 2;
    return (t * t * ((kBackInOut + 1) * t + kBackInOut)) / 2 + 1;
}

float EaseBounceOut::ease(float t) const { return bounceOut(t); }

// The raw curve ends near 1.0005, not 1, so it relies on update passing exactly 1 at the end.
float EaseElasticOut::ease(float t) const {
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

float EaseIn::ease(float t) const { return std::pow(t, rate_); }
// A rate of 0 has no reciprocal, so time then stays linear.
float EaseOut::ease(float t) const { return rate_ != 0 ? std::pow(t, 1 / rate_) : t; }
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
