// Dice dash hooks into the home popup queue.
#include "game/app/popup_routing.h"
#include "game/events/dice/dice_dash_state.h"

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
const bool kQueued = registerPopupCandidate(PopupQueueSlot::DiceDash, "dice_dash", diceDashQueueCandidate);
}  // namespace

}  // namespace game
