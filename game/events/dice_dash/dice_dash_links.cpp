// Where the dice dash joins the game: the rotation, item grants, home queue, its two home layers,
// the paid packs, the event icon and the win-screen panel.
#include <string>

#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/dice_dash/dice_dash_board.h"
#include "game/events/dice_dash/dice_dash_popups.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_dash/dice_dash_ui.h"
#include "game/events/dice_dash/dice_dash_icon.h"
#include "game/events/dice_dash/dream_dash_map.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Connects the dice dash to the game by registering callbacks for its queue turn, rotation, item,
// layers, purchases, icon and win panel. The registrations run from the initializer of kLinks, and
// the callbacks run later, when their owners need them. The queue candidate returns true only when
// it has opened something, so a false leaves the turn to others.
bool diceDashQueueCandidate(const PopupQueueContext& context) {
    if (context.entryKind == 0 || !canShowDiceDash()) return false;
    // Without a screen for the layer nothing would open: leave the turn to the next candidate.
    if (!popupLayerRoute(diceDashLayer())) return false;
    // Marked after the route check, so a turn that could open nothing is not counted as shown.
    markDiceDashShown();
    openDiceDash();
    return true;
}

namespace {
// The board's showPaid tests for the same number to send a prize to the dice count; the two must
// stay equal.
constexpr int kDiceDashDiceItem = 18;
constexpr int kEventIconOrder = 190;
constexpr int kWinPanelOrder = 190;
constexpr int kTicketsPerWin = 3;

// The lambda is called on the spot, so the registrations happen when this constant is initialized
// and need no call from elsewhere.
const bool kLinks = [] {
    registerPopupCandidate(PopupQueueSlot::DiceDash, "dice_dash", diceDashQueueCandidate);
    registerActivity({kActivityDiceDash, "dice dash", diceDashTimeLeft, diceDashReset});
    registerItemOwner(kDiceDashDiceItem, {"dice dash dice", diceDashAddDice});
    registerPopupLayer({kLayerDiceDash, [] { return poolString(kDashBoardName); }, 1,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<DiceDashEventManager>(); }});
    registerPopupLayer({kLayerDreamDashMap, [] { return poolString(kDreamMapName); }, 1,
                        []() -> engine::RefPtr<engine::Node> { return DreamDashMapPanel::create(); }});
    registerPurchaseGroup(kPurchaseEventPacks, "dice dash packs", [](engine::Scene* scene) { payDiceDashPurchases(scene); });
    registerEventIcon(kEventIconOrder, "dice dash", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // At exactly 0 seconds the icon is still added, but its onRefresh keeps it hidden.
        if (!column || diceDashTimeLeft() < 0) return nullptr;
        auto icon = DiceDashEventIcon::create();
        if (!icon) return nullptr;
        if (engine::Node* root = icon->sceneRoot()) root->setScale(1.15f);
        column->addChild(icon.get(), 0, poolString(kDashIconName));
        return icon.get();
    });
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kDashStatusName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(diceDashTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> {
        // Set right before create, which reads and zeroes it, so each panel made here banks 3
        // tickets.
        DiceDashStatusPanel::startCount = kTicketsPerWin;
        return DiceDashStatusPanel::create();
    };
    WinStreakPanel::registerEventPanel(kWinPanelOrder, std::move(panel));
    return true;
}();

}  // namespace
}  // namespace game
