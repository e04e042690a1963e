// What the treasure wheel hands the rotation, the popup routes, the home queue, the purchase
// delivery and the home icon column.
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/treasurewheel/treasure_wheel_popup.h"
#include "game/events/treasurewheel/treasure_wheel_popups.h"
#include "game/events/treasurewheel/treasure_wheel_state.h"
#include "game/events/treasurewheel/treasure_wheel_ui.h"
#include "game/events/common/wheel_icons.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Connects the treasure wheel to the rest of the game through registrations that run once, while
// static objects are initialized. The activity rotation gets the time-left and reset functions,
// and the popup route builds the layer on demand. The queue candidate, purchase handler and icon
// builder are callbacks that read the wheel's state at the moment they are called.
constexpr int kIconOrder = 245;  // after bingo and the maze, before the adventure pass

PopupLayerRoute wheelRoute() {
    PopupLayerRoute route;
    route.layerId = kLayerTreasureWheel;
    route.nodeName = [] { return poolString(kTreasurePopupName); };
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<TreasureWheelPopup>(); };
    return route;
}

bool offerFromQueue(const PopupQueueContext& ctx) {
    // An entry kind of 0 never brings the offer. The wheel is marked as shown before the layer
    // opens, so an open that returns null still uses up this showing.
    if (!ctx.home || ctx.entryKind == 0 || !canShowTreasureWheel()) return false;
    markTreasureWheelShown();
    return openPopupLayer(ctx.home, kLayerTreasureWheel) != nullptr;
}

// The comma expression runs the registrations from left to right and yields true; the constant
// exists only to trigger them.
const bool kTreasureWheelLinks =
    (registerActivity({kActivityTreasureWheel, "treasure wheel", getTreasureWheelTimeLeft, resetTreasureWheel}),
     registerPopupLayer(wheelRoute()),
     registerPopupCandidate(PopupQueueSlot::TreasureWheel, "treasure wheel", offerFromQueue),
     registerPurchaseGroup(kPurchaseEventPacks + 0, "treasure wheel spin",
                           [](engine::Scene* scene) { payTreasureWheelPurchase(scene); }),
     registerEventIcon(kIconOrder, "treasure wheel",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a negative time left hides the icon; at exactly 0 it is still
                           // added.
                           if (!column || getTreasureWheelTimeLeft() < 0) return nullptr;
                           return addIconToColumn(column, TreasureWheelIcon::create().get());
                       }),
     true);

}  // namespace
}  // namespace game
