// ProgressTimer.
#include "engine/nodes/progress_timer.h"

#include <algorithm>

namespace engine {

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    auto p = makeRef<ProgressTimer>();
    p->setSprite(sprite);
    return p;
}

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

void ProgressTimer::setPercentage(float p) {
    // NaN would pass a plain clamp; keep it out.
    if (!(p >= 0)) p = 0;
    percentage_ = std::min(p, 100.0f);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

Rect ProgressTimer::shownRect() const {
    const Size& s = getContentSize();
    if (type_ == Type::Radial) return {0, 0, s.width, s.height};
    float f = percentage_ / 100.0f;
    // Along each changing axis, the shown length grows from the midpoint outward.
    float wx = barChangeRate_.x > 0 ? s.width * f : s.width;
    float hy = barChangeRate_.y > 0 ? s.height * f : s.height;
    Vec2 mid = midpoint_;
    if (reverse_) mid = {1 - mid.x, 1 - mid.y};
    float x = (s.width - wx) * mid.x;
    float y = (s.height - hy) * mid.y;
    return {x, y, wx, hy};
}

}  // namespace engine
