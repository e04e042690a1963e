// ScrollView: inner container geometry, jumps, timed scrolls and drags.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"

namespace engine::ui {

namespace {
// Slack in units for the edge tests in moveInnerTo, so that float rounding neither hides nor
// repeats an arrival at an edge.
constexpr float kEdgeEpsilon = 1e-3f;
const char* const kAutoScrollKey = "ui.scrollview.autoscroll";

// NaN counts as 0 here, since std::clamp alone would return it unchanged and it would end up in
// the container's position.
float clampPercent(float p) { return std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f); }
}  // namespace

RefPtr<ScrollView> ScrollView::create() { return RefPtr<ScrollView>(new ScrollView()); }

ScrollView::ScrollView() {
    inner_ = Layout::create();
    inner_->setName("InnerContainer");
    // Must be the Node version: this class's own addChild forwards to inner_ and would add the
    // container to itself.
    Node::addChild(inner_.get(), 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
Node* ScrollView::getChildByName(std::string_view name) const { return inner_->getChildByName(name); }
const std::vector<RefPtr<Node>>& ScrollView::getChildren() const { return inner_->getChildren(); }
std::size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }

void ScrollView::setContentSize(const Size& s) {
    Layout::setContentSize(s);
    // Applies the inner size again, which grows the container if the view outgrew it and puts it
    // back at the top-left.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& s) {
    const Size& view = getContentSize();
    Size size{std::max(s.width, view.width), std::max(s.height, view.height)};
    inner_->setContentSize(size);
    // Y points up, so aligning the top edges takes a negative y: a view 100 high over a container
    // 300 high gives y = -200.
    moveInnerTo({0, view.height - size.height});
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(Vec2 p) { moveInnerTo(p); }

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// The lowest x, where the right edges meet; 0 is the highest. It is zero or negative while the
// container is at least as wide as the view. Code that clamps takes min(minX(), 0), because a
// container resized through getInnerContainer() could make this positive and std::clamp needs low
// <= high.
float ScrollView::minX() const { return getContentSize().width - inner_->getContentSize().width; }
float ScrollView::minY() const { return getContentSize().height - inner_->getContentSize().height; }

Vec2 ScrollView::positionForPercent(Vec2 percent) const {
    float px = clampPercent(percent.x), py = clampPercent(percent.y);
    float mx = minX(), my = minY();
    // The axes run opposite ways: x goes from 0 down to mx, y from my up to 0. With mx = my =
    // -200, 25 percent gives x = -50 and y = -150.
    return {mx * px / 100.0f, my + (-my) * py / 100.0f};
}

float ScrollView::getScrolledPercentVertical() const {
    float my = minY();
    // Nothing to scroll, and the return also keeps the division below away from zero. The result
    // is not clamped: with my = -200, a container at y = 20 reads as 110 percent.
    if (my >= 0) return 0;
    return (getInnerContainerPosition().y - my) / (-my) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float mx = minX();
    if (mx >= 0) return 0;
    return getInnerContainerPosition().x / mx * 100.0f;
}

void ScrollView::jumpToPercentVertical(float percent) {
    // A timed scroll left running would overwrite the jump on its next step. Stopping it this way
    // emits no AutoscrollEnded.
    stopAutoScroll();
    moveInnerTo({getInnerContainerPosition().x, positionForPercent({0, percent}).y});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    moveInnerTo({positionForPercent({percent, 0}).x, getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    moveInnerTo(positionForPercent(percent));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    scrollToPosition({getInnerContainerPosition().x, positionForPercent({0, percent}).y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    scrollToPosition({positionForPercent({percent, 0}).x, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    scrollToPosition(positionForPercent(percent), seconds, attenuated);
}

float ScrollView::attenuatedShare(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    // The curve is steep first and flat at the end: half the time covers 0.875 of the way. Its
    // slope at t = 0 is 3, which the glide distance in handleRelease relies on.
    return 1.0f - u * u * u;
}

void ScrollView::scrollToPosition(Vec2 target, float seconds, bool attenuated) {
    stopAutoScroll();
    // Written as a negation so that NaN also takes the immediate path; autoScrollStep divides by
    // this duration.
    if (!(seconds > 0)) {
        moveInnerTo(target);
        emit(EventType::AutoscrollEnded);
        return;
    }
    autoScrolling_ = true;
    autoAttenuated_ = attenuated;
    autoStart_ = getInnerContainerPosition();
    autoTarget_ = target;
    autoDuration_ = seconds;
    autoElapsed_ = 0;
    schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::autoScrollStep(float dt) {
    if (!autoScrolling_) return;
    RefPtr<ScrollView> hold(this);  // an event handler may remove the view
    autoElapsed_ += dt;
    float t = autoElapsed_ / autoDuration_;
    // Frame sums of 1/60 s fall a hair short of whole durations.
    bool done = t >= 1.0f - 1e-4f;
    if (done) {
        // Stopped before the events go out, so a handler sees isAutoScrolling() false and a new
        // scroll it starts from AutoscrollEnded is not cancelled here.
        stopAutoScroll();
        // Uses the stored target itself, so no rounding from the interpolation is left at the end.
        moveInnerTo(autoTarget_);
        emit(EventType::AutoscrollEnded);
        return;
    }
    float share = autoAttenuated_ ? attenuatedShare(t) : t;
    moveInnerTo(autoStart_ + (autoTarget_ - autoStart_) * share);
}

void ScrollView::emit(EventType type) {
    if (!eventCallback_) return;
    // Called through a copy, because the handler may call addEventListener and so replace the
    // function while it is still running.
    auto fn = eventCallback_;
    fn(this, type);
}

// The container moves made by this class pass through here, so this is where position events come
// from. It does not clamp; callers choose the bounds.
void ScrollView::moveInnerTo(Vec2 p) {
    Vec2 old = inner_->getPosition();
    if (old == p) return;
    inner_->setPosition(p);
    RefPtr<ScrollView> hold(this);
    emit(EventType::Scrolling);
    emit(EventType::ContainerMoved);
    // Read after the first two events, so a handler that resized the container is taken into
    // account.
    float mx = minX(), my = minY();
    // An edge event needs a crossing: the old position short of the edge and the new one on or
    // past it. With my = -200, going from -150 to -200 emits ScrollToTop, and going on to -210
    // emits nothing more.
    if (p.y <= my + kEdgeEpsilon && old.y > my + kEdgeEpsilon) emit(EventType::ScrollToTop);
    if (p.y >= -kEdgeEpsilon && old.y < -kEdgeEpsilon) emit(EventType::ScrollToBottom);
    if (p.x >= -kEdgeEpsilon && old.x < -kEdgeEpsilon) emit(EventType::ScrollToLeft);
    if (p.x <= mx + kEdgeEpsilon && old.x > mx + kEdgeEpsilon) emit(EventType::ScrollToRight);
}

Vec2 ScrollView::flatten(Vec2 d) const {
    switch (direction_) {
    case Direction::None: return {};
    case Direction::Vertical: return {0, d.y};
    case Direction::Horizontal: return {d.x, 0};
    case Direction::Both: return d;
    }
    return d;
}

void ScrollView::handlePress() {
    // A finger put down catches a glide or bounce where it is.
    stopAutoScroll();
    dragging_ = true;
    dragMoved_ = false;
    samples_.clear();
    samples_.push_back({Director::instance().getTotalTime(), {}});  // the press starts the clock
}

void ScrollView::handleMove(Touch* touch) {
    if (!dragging_) return;
    // Both points are converted before subtracting, so the step is in the view's own units even
    // when the view is scaled.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    delta = flatten(delta);
    // A move along a locked axis flattens to zero and does not start a drag, so ScrollingBegan and
    // ScrollingEnded stay paired.
    if (delta == Vec2{}) return;
    RefPtr<ScrollView> hold(this);
    if (!dragMoved_) {
        dragMoved_ = true;
        emit(EventType::ScrollingBegan);
    }
    Vec2 from = getInnerContainerPosition();
    Vec2 to = from + delta;
    samples_.push_back({Director::instance().getTotalTime(), delta});
    if (samples_.size() > kInertiaSamples) samples_.erase(samples_.begin());
    if (bounce_) {
        // Past an edge the container follows the finger at half speed.
        auto axis = [](float f, float d, float lo, float hi) {
            // Undoes the halving to find where the finger would have the container; shown() halves
            // it again after the step. With hi = 0, f = 10 and d = 6 this goes 10 -> 20 -> 26 ->
            // 13. Adding d / 2 instead would be wrong for a step that crosses the edge.
            auto finger = [&](float p) { return p > hi ? hi + (p - hi) * 2 : p < lo ? lo + (p - lo) * 2 : p; };
            auto shown = [&](float q) { return q > hi ? hi + (q - hi) / 2 : q < lo ? lo + (q - lo) / 2 : q; };
            return shown(finger(f) + d);
        };
        to = {axis(from.x, delta.x, std::min(minX(), 0.0f), 0.0f), axis(from.y, delta.y, std::min(minY(), 0.0f), 0.0f)};
    } else {
        // Inside the bounds a drag stops at the edge; a container placed outside may only come back.
        auto axis = [](float f, float t, float lo, float hi) {
            // With lo = -200 and f = -250, a step to -260 is held at -250 while one to -230 is
            // taken, so the container does not snap to the edge.
            if (f < lo) return std::clamp(t, f, hi);
            if (f > hi) return std::clamp(t, lo, f);
            return std::clamp(t, lo, hi);
        };
        to = {axis(from.x, to.x, std::min(minX(), 0.0f), 0.0f), axis(from.y, to.y, std::min(minY(), 0.0f), 0.0f)};
    }
    moveInnerTo(to);
}

Vec2 ScrollView::clampToBounds(Vec2 p) const {
    return {std::clamp(p.x, std::min(minX(), 0.0f), 0.0f), std::clamp(p.y, std::min(minY(), 0.0f), 0.0f)};
}

void ScrollView::handleRelease() {
    // Touch handlers and interceptTouchEvent can both lead here; without a press under way the
    // call does nothing.
    if (!dragging_) return;
    dragging_ = false;
    bool moved = dragMoved_;
    dragMoved_ = false;
    // A plain tap ends here, with no scroll events.
    if (!moved) return;
    RefPtr<ScrollView> hold(this);
    emit(EventType::ScrollingEnded);
    Vec2 at = getInnerContainerPosition();
    Vec2 in = clampToBounds(at);
    if (bounce_ && !(in == at)) {
        // Below the lowest y means past the top, with a gap above the container: at my = -200, y =
        // -220 is BounceTop. For x the signs turn round, as the left edge is at the highest x, 0.
        if (at.y < in.y) emit(EventType::BounceTop);
        if (at.y > in.y) emit(EventType::BounceBottom);
        if (at.x > in.x) emit(EventType::BounceLeft);
        if (at.x < in.x) emit(EventType::BounceRight);
        scrollToPosition(in, kBounceSeconds, true);
        return;
    }
    if (!inertia_ || samples_.empty()) return;
    // The finger's speed over its last moves; moves all within one frame carry no speed.
    double now = Director::instance().getTotalTime();
    double first = samples_.front().time;
    Vec2 travel;
    // The oldest sample only marks a time: its move happened before the window.
    for (std::size_t i = 1; i < samples_.size(); ++i) travel += samples_[i].delta;
    // Measured up to the release, not the last move, so a finger that rests before lifting lowers
    // the speed.
    double span = now - first;
    if (span <= 0) return;
    Vec2 velocity = travel / static_cast<float>(span);
    if (velocity.length() < kInertiaMinSpeed) return;
    // Ease-out starts at three times the mean speed, hence the third: 600 units a second gives 600
    // * 0.5 / 3 = 100 units, and 3 * 100 / 0.5 is 600 again.
    Vec2 target = at + velocity * (kInertiaSeconds / 3.0f);  // the eased glide starts at that speed
    if (!bounce_) target = clampToBounds(target);
    if (target == at) return;
    scrollToPosition(target, kInertiaSeconds, true);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    // While a child's touch is being intercepted, interceptTouchEvent drives the drag; handling it
    // here too would apply it twice.
    if (!intercepting_) handlePress();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    if (!intercepting_) handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    handleRelease();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    handleRelease();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
    case TouchEventType::Began:
        intercepting_ = true;
        handlePress();
        break;
    case TouchEventType::Moved:
        // A short wobble still belongs to the child; a longer drag is the view's and un-presses it.
        if (touch->getLocation().distance(sender->getTouchBeganPosition()) > kChildFocusCancelOffset) {
            sender->setHighlighted(false);
            handleMove(touch);
        }
        break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
        // Cleared before the release, whose event handlers may remove the view; no member is
        // touched after that call.
        intercepting_ = false;
        handleRelease();
        break;
    }
}

}  // namespace engine::ui
