// Where the flower sale joins the game: rotation, layer 14, the home queue, the packs' delivery
// (items 34 to 36) and the home icon.
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/flowersale/flower_sale_popups.h"
#include "game/events/flowersale/flower_sale_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Hooks the flower sale into the game by registering its activity, popup layer, queue candidate,
// purchase group and home icon during static initialisation. The callbacks run later, when the
// game asks for them, and look up names and time left at that moment.
constexpr int kEventIconOrder = 200;  // first of the seasonal column

// The pack is delivered before the scene is checked, so without a scene only the display is
// skipped. buyIndex is set before the popup is created because its init reads it.
void payFlowerSale(engine::Scene* scene) {
    const int pack = deliverNextFlowerSalePack();
    if (pack < 0 || !scene) return;
    FlowerSaleCompletePopup::buyIndex = pack;
    if (auto popup = Popup::create<FlowerSaleCompletePopup>()) addPopupOnce(scene, popup.get(), kFlowerCompleteName);
    if (auto* sale = dynamic_cast<FlowerSaleLayer*>(scene->getChildByName(poolString(kFlowerSaleName))))
        sale->refreshFlowerSaleLayer();
}

const bool kFlowerSaleLinks = [] {
    registerActivity({kActivityFlowerSale, "flower sale", flowerSaleTimeLeft, resetFlowerSale});
    registerPopupLayer({kLayerFlowerSale, [] { return poolString(kFlowerSaleName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<FlowerSaleLayer>(); }});
    registerPopupCandidate(PopupQueueSlot::FlowerSale, "flower sale", [](const PopupQueueContext& ctx) {
        if (ctx.entryKind == 0 || !canShowFlowerSale()) return false;
        // Marked before opening, so the sale counts as shown even if the layer fails to open.
        flowerSaleMarkShown();
        return openPopupLayer(ctx.home, kLayerFlowerSale) != nullptr;
    });
    registerPurchaseGroup(kPurchaseEventPacks + 5, "flower sale packs", payFlowerSale);
    registerEventIcon(kEventIconOrder, "flower sale", [](HomeScene&, engine::Node* column) -> engine::Node* {
        if (!column || flowerSaleTimeLeft() < 0) return nullptr;
        return addIconToColumn(column, FlowerSaleIcon::create().get());
    });
    return true;
}();

}  // namespace
}  // namespace game
