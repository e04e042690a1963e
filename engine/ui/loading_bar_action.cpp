// Loading-bar percent actions.
#include "engine/ui/loading_bar_action.h"

#include "engine/ui/loading_bar.h"

namespace engine::ui {

RefPtr<LoadingBarTo> LoadingBarTo::create(float d, float p) { return RefPtr<LoadingBarTo>(new LoadingBarTo(d, p)); }

void LoadingBarTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start is read when the action begins, not in create, so changes made to the bar in
    // between count.
    if (auto* bar = dynamic_cast<LoadingBar*>(target)) start_ = bar->getPercent();
}

void LoadingBarTo::update(float t) {
    // A linear mix: from 20 to 80, t = 0.5 gives 50. setPercent clamps the result, so an end of
    // 150 stops at 100.
    if (auto* bar = dynamic_cast<LoadingBar*>(target_)) bar->setPercent(start_ + (end_ - start_) * t);
}

RefPtr<LoadingBarFromTo> LoadingBarFromTo::create(float d, float from, float to) {
    return RefPtr<LoadingBarFromTo>(new LoadingBarFromTo(d, from, to));
}

void LoadingBarFromTo::update(float t) {
    if (auto* bar = dynamic_cast<LoadingBar*>(target_)) bar->setPercent(from_ + (to_ - from_) * t);
}

}  // namespace engine::ui
