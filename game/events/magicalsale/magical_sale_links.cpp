// Where the magical sale joins the game: rotation, the won level's star, layer 13, the home queue,
// the pack's delivery (item 30) and the home icon.
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/magicalsale/magical_sale_panel.h"
#include "game/events/magicalsale/magical_sale_state.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

constexpr int kEventIconOrder = 205;  // second of the seasonal column, after the flower sale
constexpr int kWinCreditOrder = 60;

void payMagicalSale(engine::Scene* scene) {
    if (!deliverMagicalSalePack() || !scene) return;
    if (auto popup = Popup::create<MagicalSaleCompletePopup>()) addPopupOnce(scene, popup.get(), kMagicalCompleteName);
    if (auto* panel = dynamic_cast<MagicalSalePanel*>(scene->getChildByName(poolString(kMagicalPanelName))))
        panel->refreshMagicalSale();
}

const bool kMagicalSaleLinks = [] {
    registerActivity({kActivityMagicalSale, "magical sale", magicalSaleSecondsLeft, resetMagicalSale});
    WinStreakPanel::registerWinCredit(kWinCreditOrder, "magical sale star", addMagicalSaleWinStar);
    registerPopupLayer({kLayerMagicalSale, [] { return poolString(kMagicalPanelName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<MagicalSalePanel>(); }});
    registerPopupCandidate(PopupQueueSlot::MagicalSale, "magical sale", [](const PopupQueueContext& ctx) {
        if (ctx.entryKind == 0) return false;
        // A stage sequence a stop cut short is offered again, and counts no new show.
        if (magicalSaleStageToShow().stage >= 0 && magicalSaleSecondsLeft() > 0)
            return openPopupLayer(ctx.home, kLayerMagicalSale) != nullptr;
        if (!canShowMagicalSale()) return false;
        markMagicalSaleShown();
        return openPopupLayer(ctx.home, kLayerMagicalSale) != nullptr;
    });
    registerPurchaseGroup(kPurchaseEventPacks + 2, "magical sale pack", payMagicalSale);
    registerEventIcon(kEventIconOrder, "magical sale", [](HomeScene&, engine::Node* column) -> engine::Node* {
        if (!column || magicalSaleSecondsLeft() < 0) return nullptr;
        return addIconToColumn(column, MagicalSaleEventIcon::create().get());
    });
    return true;
}();

}  // namespace
}  // namespace game
