// Where the monopoly board joins the game: the rotation, item grants, home queue, paid packs, the event
// icon and the win-screen ticket panel.
#include <string>

#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/monopoly/monopoly_board.h"
#include "game/events/monopoly/monopoly_icon.h"
#include "game/events/monopoly/monopoly_popups.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/events/monopoly/monopoly_ui.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"

namespace game {

// Connects the board to the rest of the game. Initialising one constant registers the activity,
// dice item, queue candidate, purchase group, home icon and win panel, and control later returns
// through those callbacks. The queue candidate opens the board on the home scene and reports
// whether one was opened.
bool monopolyQueueCandidate(const PopupQueueContext& context) {
    if (!context.home || !canShowMonopoly() || monopolyTimeLeft() <= 0) return false;
    // Marked only after the checks pass, so a refused turn leaves the shown state alone.
    markMonopolyShown();
    return openMonopolyBoard(context.home) != nullptr;
}

namespace {

constexpr int kEventIconOrder = 192;
constexpr int kWinPanelOrder = 192;

// The lambda is called on the spot; the bool exists only to give the registrations an initialiser
// to run in.
const bool kMonopolyLinks = [] {
    registerActivity({kActivityMonopoly, "monopoly", monopolyTimeLeft, resetMonopoly});
    // Dice use the same add function for both callbacks.
    registerItemOwner(kItemMonopolyDice, {"monopoly dice", addMonopolyDice, addMonopolyDice, monopolyDiceCount});
    registerPopupCandidate(PopupQueueSlot::Monopoly, "monopoly", monopolyQueueCandidate);
    registerPurchaseGroup(kPurchaseEventPacks, "monopoly packs", [](engine::Scene* scene) { payMonopolyPurchases(scene); });
    registerEventIcon(kEventIconOrder, "monopoly", [](HomeScene&, engine::Node* column) -> engine::Node* {
        // Only negative time gives no icon. At exactly 0 one is still created, and its refresh
        // keeps it hidden until time left reaches 1.
        if (!column || monopolyTimeLeft() < 0) return nullptr;
        auto icon = MonopolyEventIcon::create();
        if (!icon) return nullptr;
        if (engine::Node* root = icon->sceneRoot()) root->setScale(1.15f);
        // The column must hold its own reference from here, because the local one ends on return
        // and the caller gets a raw pointer.
        column->addChild(icon.get(), 0, poolString(kMonoIconName));
        return icon.get();
    });
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kMonoWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(monopolyTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return MonopolyWinTicketPanel::create(); };
    // The panel is moved away, so set its fields before this call.
    WinStreakPanel::registerEventPanel(kWinPanelOrder, std::move(panel));
    return true;
}();

}  // namespace
}  // namespace game
