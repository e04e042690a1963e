// Where the open box joins the game: rotation, item grants, guide, level tickets, the HUD pool, the
// win panel, the home icon, the guide taps, the reward list refreshes and the sale delivery.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/openbox/open_box_level.h"
#include "game/events/openbox/open_box_panel.h"
#include "game/events/openbox/open_box_popups.h"
#include "game/events/openbox/open_box_state.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Plugs the event into the game's registries while static objects are initialised, so no start-up
// call is needed. The registries receive small callables that read the open box state when they
// are run, not when they are registered. Tickets of a running level go through the ticket event to
// the HUD pool, and the same counter is what the win panel reads. Panels and icons arrive as plain
// nodes and are cast to their type before use.
constexpr int kOpenBoxOrder = 205;
constexpr engine::Vec2 kPoolPosition{60, 320};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "open box";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(openBoxTimeLeft()); };
    tickets.cards = 2;
    // Asks for the same figure the event screen compares with the balance before it opens a box,
    // so it follows the current price.
    tickets.count = [] { return openBoxTicketsNeeded(); };
    tickets.fly = [](engine::Vec2 world, int n) { flyOpenBoxTicketToPool(world, n); };
    tickets.pending = [] { return OpenBoxTicketPool::count; };
    tickets.resetPending = [] { OpenBoxTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kOpenBoxWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(openBoxTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return OpenBoxWinTicketPanel::create(); };
    return panel;
}

// Does nothing when the node is null or another panel. The step is chosen inside openBoxShowGuide,
// which is why actions 24 and 25 can share this function.
void showGuideOn(engine::Node* panel) {
    if (auto* open = dynamic_cast<OpenBoxEventPanel*>(panel)) open->openBoxShowGuide();
}

// A comma chain runs its calls from left to right and drops their results; the closing true only
// gives the constant a value. Tickets use the same function for both kinds of grant, while keys
// leave the full one empty.
const bool kOpenBoxLinks =
    (registerActivity({kActivityOpenBox, "open box", openBoxTimeLeft, openBoxResetRound}),
     registerItemOwner(kOpenBoxTicketsItem, {"open box tickets", openBoxAddTickets, openBoxAddTickets}),
     // The keys come by the narrow grant only; the full grant ignores them.
     registerItemOwner(kItemOpenBoxKeys, {"open box keys", {}, openBoxAddKeys}),
     registerGuideFamily(GuideFamily::OpenBox, {"open box", openBoxGuideStep, openBoxSetGuideStep, openBoxTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kOpenBoxOrder, "open box pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> node = engine::loadSceneFile(poolString(kOpenBoxPoolTimeline));
                                  // When the layout can't be loaded, naming and placing are
                                  // skipped, and the pool is attached with a null node.
                                  if (node) {
                                      node->setName(poolString(kOpenBoxPoolName));
                                      node->setPosition(kPoolPosition);
                                  }
                                  attachOpenBoxTicketPool(node.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kOpenBoxOrder, winPanel()),
     registerEventIcon(kOpenBoxOrder, "open box",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a negative time left hides the icon; exactly 0 still creates it.
                           if (!column || openBoxTimeLeft() < 0) return nullptr;
                           return addIconToColumn(column, OpenBoxEventIcon::create().get());
                       }),
     registerIconGuide("open box",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast comes first, so the guide step is tried only on this event's
                           // own icon, and icons of other events yield false.
                           return dynamic_cast<OpenBoxEventIcon*>(icon) && guide.showOpenBoxGuideStep0(icon);
                       }),
     registerGuidePanelAction(24, showGuideOn), registerGuidePanelAction(25, showGuideOn),
     registerRewardListPanelRefresh(kOpenBoxPassName,
                                    [](engine::Node* panel) {
                                        if (auto* pass = dynamic_cast<OpenBoxPassPanel*>(panel)) pass->refreshOpenBoxPassPanel();
                                    }),
     registerRewardListPanelRefresh(kOpenBoxPanelName,
                                    [](engine::Node* panel) {
                                        if (auto* open = dynamic_cast<OpenBoxEventPanel*>(panel)) open->refreshOpenBoxPanel();
                                    }),
     registerPurchaseGroup(kPurchaseEventPacks + 10, "open box sale",
                           [](engine::Scene* scene) { payOpenBoxSalePurchase(scene); }),
     true);

}  // namespace
}  // namespace game
