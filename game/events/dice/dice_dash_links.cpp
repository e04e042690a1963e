// What the dice dash hands the home popup queue, the rotation and the item grants.
#include "game/app/popup_routing.h"
#include "game/events/dice/dice_dash_state.h"
#include "game/progress/event_rotation.h"
#include "game/progress/item_inventory.h"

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
constexpr int kDiceDashDiceItem = 18;

const bool kDiceDashLinks = (registerPopupCandidate(PopupQueueSlot::DiceDash, "dice_dash", diceDashQueueCandidate),
                             registerActivity({kActivityDiceDash, "dice dash", diceDashTimeLeft, diceDashReset}),
                             registerItemOwner(kDiceDashDiceItem, {"dice dash dice", diceDashAddDice}), true);
}  // namespace

}  // namespace game
