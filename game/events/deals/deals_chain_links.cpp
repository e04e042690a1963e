// What the deals chain hands the rotation, the home queue, the home icon column and the purchase delivery.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/deals/deals_chain_screens.h"
#include "game/events/deals/deals_chain_state.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Hooks the deals chain into the event rotation, the home popup queue, the home icon column and
// the purchase delivery, all from the initialiser of one constant. The queue opens the panel by
// itself when the chain's state allows it, while the icon needs only an open window.
constexpr int kDealsChainOrder = 260;

bool queueCandidate(const PopupQueueContext& c) {
    if (!c.home || !canShowDealsChain() || c.home->getChildByName(poolString(kDealsChainPanelName))) return false;
    // The mark is set before the panel is built, so it stands even if the panel then fails to
    // open.
    markDealsChainShown();
    DealsChainPanel* panel = openDealsChainPanel(c.home);
    if (panel) panel->setQueued(true);
    return panel != nullptr;
}

const bool kDealsChainLinks =
    (registerActivity({kActivityDealsChain, "deals chain", dealsChainTimeLeft, resetDealsChain}),
     registerPopupCandidate(PopupQueueSlot::DealsChain, "deals chain", queueCandidate),
     registerEventIcon(kDealsChainOrder, "deals chain",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           if (!column || dealsChainTimeLeft() < 0) return nullptr;
                           auto icon = DealsChainEventIcon::create();
                           if (!icon) return nullptr;
                           column->addChild(icon.get(), 0, kDealsChainIconName);
                           // The column's reference keeps the icon alive once the local one ends,
                           // so addChild has to come before this return.
                           return icon.get();
                       }),
     registerPurchaseGroup(kPurchaseEventPacks + 14, "deals chain deal", deliverDealsChainPurchase), true);

}  // namespace
}  // namespace game
