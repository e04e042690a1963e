// Where the dice dash joins the game: the home queue, its two home layers and the paid packs.
#include <string>

#include "engine/nodes/scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/dice/dice_dash_board.h"
#include "game/events/dice/dice_dash_popups.h"
#include "game/events/dice/dice_dash_state.h"
#include "game/events/dice/dice_dash_ui.h"
#include "game/events/dice/dream_dash_map.h"

namespace game {

bool diceDashQueueCandidate(const PopupQueueContext& context) {
    if (context.entryKind == 0 || !canShowDiceDash()) return false;
    // Without a screen for the layer nothing would open: leave the turn to the next candidate.
    if (!popupLayerRoute(diceDashLayer())) return false;
    markDiceDashShown();
    openDiceDash();
    return true;
}

namespace {

const bool kLinks = [] {
    registerPopupCandidate(PopupQueueSlot::DiceDash, "dice_dash", diceDashQueueCandidate);
    registerPopupLayer({kLayerDiceDash, [] { return poolString(kDashBoardName); }, 1,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<DiceDashEventManager>(); }});
    registerPopupLayer({kLayerDreamDashMap, [] { return poolString(kDreamMapName); }, 1,
                        []() -> engine::RefPtr<engine::Node> { return DreamDashMapPanel::create(); }});
    registerPurchaseGroup(kPurchaseEventPacks, "dice dash packs", [](engine::Scene* scene) { payDiceDashPurchases(scene); });
    return true;
}();

}  // namespace
}  // namespace game
