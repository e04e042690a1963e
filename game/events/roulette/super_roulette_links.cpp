// What the super roulette hands the rotation, the guide, the popup routes, the home queue and the
// purchase delivery.
#include "engine/nodes/scene.h"
#include "game/app/home_scene.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/roulette/super_roulette_offer.h"
#include "game/events/roulette/super_roulette_panel.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Item 47: the 10x prize is stored in the step that lowers the counter; the offer only shows it.
void pay10x(engine::Scene* scene) {
    if (!isItemBought(kSuperRoulette10xItem)) return;
    markItemBought(kSuperRoulette10xItem, false);
    const RouletteSpin spin = deliverSuperRoulette10x();
    showSuperRoulette10xDelivery(scene, spin);
}

// Only from a level, and only while the run lasts: a record left with tickets after the window
// would otherwise open the panel of an event that is over.
bool offerFromQueue(const PopupQueueContext& ctx) {
    if (!ctx.home || ctx.entryKind == 0 || superRouletteTimeLeft() <= 0 || !canShowSuperRoulette()) return false;
    markSuperRouletteShown();
    engine::Node* panel = openPopupLayer(ctx.home, kLayerSuperRoulette);
    if (auto* p = dynamic_cast<Popup*>(panel)) p->setQueued(true);
    return panel != nullptr;
}

PopupLayerRoute panelRoute() {
    PopupLayerRoute route;
    route.layerId = kLayerSuperRoulette;
    route.nodeName = [] { return poolString(kRoulettePanelName); };
    route.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<SuperRoulettePanel>(); };
    return route;
}

const bool kSuperRouletteLinks =
    (registerActivity({kActivitySuperRoulette, "super roulette", superRouletteTimeLeft, resetSuperRoulette}),
     registerGuideFamily(GuideFamily::Roulette,
                         {"super roulette", superRouletteGuideIndex, setSuperRouletteGuideIndex}),
     registerPopupLayer(panelRoute()),
     registerPopupCandidate(PopupQueueSlot::SuperRoulette, "super roulette", offerFromQueue),
     registerPurchaseGroup(kPurchaseEventPacks + 6, "super roulette 10x", pay10x), true);

}  // namespace
}  // namespace game
