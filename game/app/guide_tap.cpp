// The guide overlay's injected tap.
#include "game/app/guide_tap.h"

#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/core/view.h"
#include "engine/input/touch_dispatcher.h"

namespace game {

// Taps through the view in frame coordinates, or directly at the world point when no view exists;
// either way the notification follows the tap.
void simulateTapAt(engine::Vec2 point) {
    if (auto* view = engine::Director::instance().getView()) {
        engine::injectTap(view->designToFrame(point));
    } else {
        engine::tapAtWorld(point);
    }
    engine::Notifications::instance().post("guide_taped");
}

}  // namespace game
