// Screen figures and visible corners.
#include "game/app/screen_metrics.h"

#include "engine/base/process_state.h"
#include "engine/core/director.h"

namespace game {

// Keeps the design width and the start-up flag as process-wide values, both restored by a reset
// hook, and works out the visible corners from the director at each call.
int screenSize = 1280;

namespace {
int gStartupFlag = 0;
const bool kResetRegistered = (engine::addResetHook("screen metrics", [] {
    screenSize = 1280;
    gStartupFlag = 0;
}), true);
}  // namespace

int startupFlag() { return gStartupFlag; }
void setStartupFlag(int flag) { gStartupFlag = flag; }

// A figure of 177 gives 127440 / 100 = 1274, fraction dropped; 133 gives 957, raised to 1080. The
// product is formed in long long so that a huge figure reaches the upper cap instead of
// overflowing int.
int designWidthForAspect(int aspectFigure) {
    long long w = static_cast<long long>(aspectFigure) * 720 / 100;
    if (w < 1080) return 1080;
    if (w > 100000) return 100000;  // a nonsense figure must not overflow layouts
    return static_cast<int>(w);
}

engine::Vec2 visibleLeftBottom() { return engine::Director::instance().getVisibleOrigin(); }

engine::Vec2 visibleRightBottom() {
    auto& d = engine::Director::instance();
    // The origin is added because the visible area need not start at 0,0.
    return d.getVisibleOrigin() + engine::Vec2{d.getVisibleSize().width, 0};
}

engine::Vec2 visibleLeftTop() {
    auto& d = engine::Director::instance();
    return d.getVisibleOrigin() + engine::Vec2{0, d.getVisibleSize().height};
}

engine::Vec2 visibleRightTop() {
    auto& d = engine::Director::instance();
    return d.getVisibleOrigin() + engine::Vec2{d.getVisibleSize().width, d.getVisibleSize().height};
}

}  // namespace game
