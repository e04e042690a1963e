// Instant actions.
#include "engine/actions/instant_actions.h"

#include "engine/nodes/node.h"

namespace engine {

// Applies one immediate effect per update, whatever time is passed in. The effects on a node go
// through target_ and do nothing without one, while CallFunc needs only its function.
RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) { return RefPtr<CallFunc>(new CallFunc(std::move(fn))); }

void CallFunc::update(float) {
    // An empty std::function would throw when called, hence the test.
    if (fn_) fn_();
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) { return RefPtr<CallFuncN>(new CallFuncN(std::move(fn))); }

void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

RefPtr<Show> Show::create() { return RefPtr<Show>(new Show); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

RefPtr<Hide> Hide::create() { return RefPtr<Hide>(new Hide); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RefPtr<ToggleVisibility> ToggleVisibility::create() { return RefPtr<ToggleVisibility>(new ToggleVisibility); }
void ToggleVisibility::update(float) {
    // Reads the state when it runs, not at creation, so two toggles in a row cancel out.
    if (target_) target_->setVisible(!target_->isVisible());
}

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) { return RefPtr<RemoveSelf>(new RemoveSelf(cleanup)); }
void RemoveSelf::update(float) {
    // Removal can stop the running action, so nothing here follows it.
    if (target_) target_->removeFromParent(cleanup_);
}

RefPtr<Place> Place::create(Vec2 p) { return RefPtr<Place>(new Place(p)); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
