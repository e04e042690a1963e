// Widget: touch listener, hit tests through ancestors, press states and handlers.
#include "engine/ui/widget.h"

#include "engine/input/touch_dispatcher.h"

namespace engine::ui {

// Turns touches from a listener, made on first enabling, into press states and handler calls. A
// touch is taken at its start only if the widget and its ancestors are visible and enabled and the
// point is inside and not clipped away; later phases do not repeat that whole test. The widget
// parent, if propagation is on, sees each phase before the widget's own handlers run. Handlers may
// drop the last outside reference to the widget, so the paths that call them hold one until they
// return.
RefPtr<Widget> Widget::create() { return RefPtr<Widget>(new Widget()); }

Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

Widget::~Widget() {
    // The listener's callbacks capture a raw this, so the dispatcher has to let go of the listener
    // before the widget is gone.
    if (listener_) TouchDispatcher::instance().removeListener(listener_.get());
}

void Widget::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    auto& dispatcher = TouchDispatcher::instance();
    if (!on) {
        if (listener_) dispatcher.removeListener(listener_.get());
        return;
    }
    // Built once and kept while touch is off, so turning touch on again only registers the same
    // listener.
    if (!listener_) {
        listener_ = TouchListener::create();
        listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
        listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
        listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
        listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    }
    // A swallow setting made before the listener existed was only stored in swallow_, so it is
    // applied here.
    listener_->setSwallowTouches(swallow_);
    dispatcher.addListener(listener_.get(), this);
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    setBright(on);
}

void Widget::setBright(bool on) {
    bright_ = on;
    onPressStateChanged();
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    onPressStateChanged();
}

void Widget::fire(TouchEventType type) {
    RefPtr<Widget> hold(this);  // a handler may remove this widget from its parent
    if (touchCallback_) {
        auto fn = touchCallback_;  // the handler may replace itself
        fn(this, type);
    }
    if (type == TouchEventType::Ended && clickCallback_) {
        auto fn = clickCallback_;
        fn(this);
    }
}

void Widget::sendTouchEvent(TouchEventType type) { fire(type); }

void Widget::simulateClick() {
    RefPtr<Widget> hold(this);
    setHighlighted(true);
    fire(TouchEventType::Began);
    // The highlight goes off before Ended fires, the same order as in onTouchEnded, so handlers
    // see the released look.
    setHighlighted(false);
    fire(TouchEventType::Ended);
}

bool Widget::hitTest(Vec2 world) const { return Node::hitTest(world); }

bool Widget::isAncestorsVisible() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (p->isWidget() && !static_cast<const Widget*>(p)->isEnabled()) return false;
    return true;
}

bool Widget::isClippingParentContainsPoint(Vec2 world) const {
    for (const Node* p = getParent(); p; p = p->getParent()) {
        // Plain nodes cannot clip and are stepped over; this test is also what makes the downcast
        // valid.
        if (!p->isWidget()) continue;
        auto* w = static_cast<const Widget*>(p);
        if (w->isClippingEnabled() && !w->hitTest(world)) return false;
    }
    return true;
}

bool Widget::canBeTouchedAt(Vec2 world) const {
    return isVisible() && enabled_ && isAncestorsVisible() && isAncestorsEnabled() && hitTest(world) &&
           isClippingParentContainsPoint(world);
}

Widget* Widget::getWidgetParent() const {
    Node* p = getParent();
    return p && p->isWidget() ? static_cast<Widget*>(p) : nullptr;
}

void Widget::ignoreContentAdaptWithSize(bool ignore) { adaptSize_ = ignore; }

void Widget::setContentSize(const Size& s) {
    // Cleared before onSizeChanged, so an adaptContentSize call made from that hook leaves the
    // explicit size alone.
    adaptSize_ = false;
    Node::setContentSize(s);
    onSizeChanged();
}

void Widget::adaptContentSize(const Size& s) {
    if (!adaptSize_) return;
    // Calls the Node version because the Widget one would clear adaptSize_ and stop all later
    // adapting.
    Node::setContentSize(s);
    onSizeChanged();
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch) {
    Vec2 at = touch->getLocation();
    if (!canBeTouchedAt(at)) return false;
    RefPtr<Widget> hold(this);
    touchBegan_ = at;
    setHighlighted(true);
    if (propagate_) propagateTouchEvent(TouchEventType::Began, touch);
    fire(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    RefPtr<Widget> hold(this);
    touchMove_ = touch->getLocation();
    // Dragging off and back on switches the highlight off and on again, so the last position
    // before release counts.
    setHighlighted(hitTest(touchMove_));
    if (propagate_) propagateTouchEvent(TouchEventType::Moved, touch);
    fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    RefPtr<Widget> hold(this);
    touchEnd_ = touch->getLocation();
    // Runs before highlighted_ is read, so an ancestor that clears the highlight here turns the
    // release into Canceled.
    if (propagate_) propagateTouchEvent(TouchEventType::Ended, touch);
    // Released over the widget is a press; dragged off first, it is a cancel.
    bool pressed = highlighted_;
    setHighlighted(false);
    fire(pressed ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch) {
    RefPtr<Widget> hold(this);
    if (propagate_) propagateTouchEvent(TouchEventType::Canceled, touch);
    setHighlighted(false);
    fire(TouchEventType::Canceled);
}

}  // namespace engine::ui
