// LoadingBar: percent, direction and the shown part.
#include "engine/ui/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/picture.h"

namespace engine::ui {

RefPtr<LoadingBar> LoadingBar::create() { return RefPtr<LoadingBar>(new LoadingBar()); }

RefPtr<LoadingBar> LoadingBar::create(const std::string& name, float percent, TextureResType type) {
    RefPtr<LoadingBar> b(new LoadingBar());
    b->loadTexture(name, type);
    b->setPercent(percent);
    return b;
}

LoadingBar::LoadingBar() = default;

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    texture_ = name;
    type_ = type;
    Size s = pictureSizeOf(name, type);
    // An unknown picture measures zero on both sides, and the bar then keeps the size it had.
    if (s.width > 0 || s.height > 0) adaptContentSize(s);
}

void LoadingBar::setPercent(float percent) {
    // NaN has to be caught before the clamp, which would let it through because its comparisons
    // are all false.
    if (std::isnan(percent)) percent = 0;
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect LoadingBar::shownRect() const {
    const Size& s = getContentSize();
    float w = s.width * percent_ / 100.0f;
    // At width 200 and 25 percent the strip is 50 wide: Left starts it at x 0, Right at x 150.
    float x = direction_ == Direction::Left ? 0 : s.width - w;
    return {x, 0, w, s.height};
}

}  // namespace engine::ui
