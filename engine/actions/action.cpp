// Action bases.
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

// Holds the common life cycle of actions: an interval turns accumulated time into update(t), and
// an instant calls update(1) when stepped.
void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

// originalTarget_ stays set, as the manager's removeAction finds the action's list through it.
void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A zero duration or the last stretch within the slack gives exactly 1, matching isDone.
    float t = 1;
    if (duration_ > 0 && elapsed_ < duration_ - kActionTimeEpsilon)
        t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kActionTimeEpsilon; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
