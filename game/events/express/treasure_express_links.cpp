// Where the treasure express joins the game: rotation, guide, level tickets, the HUD pool, the win
// panel, the home icon and its guide, and the delivery of its train (items 32/33).
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/events/express/treasure_express_level.h"
#include "game/events/express/treasure_express_panel.h"
#include "game/events/express/treasure_express_state.h"
#include "game/events/express/treasure_express_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Hooks the event into the game through one constant whose initializer makes the registrations
// during static initialization. What gets registered is mostly callbacks, which the other systems
// run later. They share treasureExpressTimeLeft() as the test for a running event, and the HUD
// pool, win panel and home icon share one order value.
constexpr int kExpressOrder = 210;  // after the open box, before the super roulette
constexpr engine::Vec2 kPoolPosition{60, 240};

// Describes the tickets on level cards. Flying, reading and resetting go to the same pool and
// counter that the win panel later banks from.
TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "treasure express";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(treasureExpressTimeLeft()); };
    tickets.cards = 5;
    // The remainder lies in 0..6 for a non-negative draw: 20 gives 6 and 21 gives 0.
    tickets.count = [] { return randomInt() % 7; };
    tickets.fly = [](engine::Vec2 world, int n) { flyTreasureExpressTicketToPool(world, n); };
    tickets.pending = [] { return TreasureExpressTicketPool::count; };
    tickets.resetPending = [] { TreasureExpressTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kExpressWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(treasureExpressTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return createTreasureExpressWinTicketPanel(); };
    return panel;
}

// The comma operator runs the registrations from left to right and drops their results; the
// closing true is what the constant holds. Code called directly here, such as poolString() in
// winPanel(), runs during static initialization, while the lambda bodies wait until they are
// called.
const bool kTreasureExpressLinks =
    (registerActivity(
         {kActivityTreasureExpress, "treasure express", treasureExpressTimeLeft, treasureExpressResetRound}),
     registerGuideFamily(GuideFamily::TreasureExpress,
                         {"treasure express", [] { return getStoredInt("te_guide", 0); },
                          [](int v) { storeInt("te_guide", v); }, treasureExpressTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kExpressOrder, "treasure express pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> node = engine::loadSceneFile(poolString(kExpressPoolTimeline));
                                  if (node) {
                                      node->setName(kExpressPoolName);
                                      node->setPosition(kPoolPosition);
                                  }
                                  // Outside the if, so the pool is attached even when the scene
                                  // didn't load, then with a null node. The local reference ends
                                  // with this lambda; the node lasts longer only if something else
                                  // holds it.
                                  attachTreasureExpressTicketPool(node.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kExpressOrder, winPanel()),
     registerEventIcon(kExpressOrder, "treasure express",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a negative time left suppresses the icon; zero still shows it.
                           if (!column || treasureExpressTimeLeft() < 0) return nullptr;
                           return addIconToColumn(column, TreasureExpressIcon::create().get());
                       }),
     registerIconGuide("treasure express",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast comes first so that another event's icon ends the test
                           // before the guide is asked to show anything.
                           return dynamic_cast<TreasureExpressIcon*>(icon) && guide.showTreasureExpressGuideText1(icon);
                       }),
     registerPurchaseGroup(kPurchaseEventPacks + 4, "treasure express train",
                           [](engine::Scene* scene) { payTreasureExpressPurchases(scene); }),
     true);

}  // namespace
}  // namespace game
