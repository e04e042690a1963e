// The view.
#include "engine/core/view.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

// Maps between the frame, in its own units, and the design resolution that layouts use. Each
// accepted change of frame, design size or policy goes through recompute, which derives design_
// and the two scales; the getters and point conversions only read those results.
RefPtr<View> View::create(std::string name, Size frameSize) { return RefPtr<View>(new View(std::move(name), frameSize)); }

View::View(std::string name, Size frame) : name_(std::move(name)), frame_(frame) { recompute(); }

void View::setFrameSize(float width, float height) {
    if (!(width > 0) || !(height > 0)) {
        logf(LogLevel::Warn, "view: frame size %gx%g refused", width, height);
        return;
    }
    frame_ = {width, height};
    recompute();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0)) {
        logf(LogLevel::Warn, "view: design resolution %gx%g refused", width, height);
        return;
    }
    requestedDesign_ = {width, height};
    policy_ = policy;
    recompute();
}

void View::recompute() {
    // Starts from the requested size each time, since the fixed policies overwrite one side of
    // design_ and a second frame change would otherwise build on the first.
    design_ = requestedDesign_;
    if (!(frame_.width > 0) || !(frame_.height > 0)) {
        scaleX_ = scaleY_ = 1;
        return;
    }
    // A 1920x1200 frame with a 1280x720 design gives 1.5 and about 1.667. ShowAll takes 1.5,
    // NoBorder 1.667; FixedHeight makes the design 1152 wide, FixedWidth 800 high.
    float sx = frame_.width / design_.width;
    float sy = frame_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::ExactFit: break;
    case ResolutionPolicy::NoBorder: sx = sy = std::max(sx, sy); break;
    case ResolutionPolicy::ShowAll: sx = sy = std::min(sx, sy); break;
    case ResolutionPolicy::FixedHeight:
        sx = sy;
        design_.width = frame_.width / sx;
        break;
    case ResolutionPolicy::FixedWidth:
        sy = sx;
        design_.height = frame_.height / sy;
        break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
}

Size View::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) return {frame_.width / scaleX_, frame_.height / scaleY_};
    return design_;
}

Vec2 View::getVisibleOrigin() const {
    // In that example NoBorder shows 1152 of the 1280 design units, so the visible part starts at
    // x = 64.
    if (policy_ == ResolutionPolicy::NoBorder)
        return {(design_.width * scaleX_ - frame_.width) / 2 / scaleX_, (design_.height * scaleY_ - frame_.height) / 2 / scaleY_};
    return {};
}

Vec2 View::frameToDesign(Vec2 p) const {
    // The design area is centred in the frame (borders for show-all, cropping for no-border).
    Vec2 offset{(frame_.width - design_.width * scaleX_) / 2, (frame_.height - design_.height * scaleY_) / 2};
    // Under ShowAll there, the offset is (0, 60): frame point (960, 600) becomes (640, 360), and
    // (0, 0), on the border, becomes (0, -40).
    return {(p.x - offset.x) / scaleX_, (p.y - offset.y) / scaleY_};
}

Vec2 View::designToFrame(Vec2 p) const {
    Vec2 offset{(frame_.width - design_.width * scaleX_) / 2, (frame_.height - design_.height * scaleY_) / 2};
    return {p.x * scaleX_ + offset.x, p.y * scaleY_ + offset.y};
}

}  // namespace engine
