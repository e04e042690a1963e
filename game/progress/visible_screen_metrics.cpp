// The visible screen size, stored at start-up.
#include "game/progress/visible_screen_metrics.h"

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "game/app/app_hooks.h"

namespace game {

// Copies the director's visible size into two static floats in a start-up step, and a reset hook
// puts them back to 0, so a layout that reads them before that step gets 0.
float ScreenMetrics::sw = 0;
float ScreenMetrics::sh = 0;

void initScreenMetrics() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    ScreenMetrics::sw = visible.width;
    ScreenMetrics::sh = visible.height;
}

namespace {
const bool kRegistered = [] {
    engine::addResetHook("screen metrics", [] { ScreenMetrics::sw = ScreenMetrics::sh = 0; });
    return registerStartupStep(100, "initScreenMetrics", [] { initScreenMetrics(); });
}();
}  // namespace

}  // namespace game
