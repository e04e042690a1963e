// Timed moves of a loading bar's percent (the bar's counterpart of the progress-timer actions).
#pragma once
#include "engine/actions/action.h"

namespace engine::ui {

// From the bar's percent when it starts to `percent`; a target that is not a LoadingBar is left alone.
class LoadingBarTo : public ActionInterval {
public:
    static RefPtr<LoadingBarTo> create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    LoadingBarTo(float d, float p) : ActionInterval(d), end_(p) {}
    float end_, start_ = 0;
};

class LoadingBarFromTo : public ActionInterval {
public:
    static RefPtr<LoadingBarFromTo> create(float duration, float from, float to);
    void update(float t) override;

private:
    LoadingBarFromTo(float d, float from, float to) : ActionInterval(d), from_(from), to_(to) {}
    float from_, to_;
};

}  // namespace engine::ui
