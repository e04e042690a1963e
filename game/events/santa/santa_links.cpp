// Where the Santa event joins the game: rotation, item grants, guide, level tickets, the HUD pool,
// the win panel, the home icon, the guide's jump and the pack delivery.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/events/santa/santa_level.h"
#include "game/events/santa/santa_panel.h"
#include "game/events/santa/santa_popups.h"
#include "game/events/santa/santa_state.h"
#include "game/events/santa/santa_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Plugs the Santa event into the game's registries while static objects are initialised, so no
// setup function has to be called. One constant's initialiser runs the registrations, and what
// they hand over is mostly callbacks that look up time, tickets and nodes when the game invokes
// them. The two helper functions build the larger records, for level tickets and for the win
// panel.
constexpr int kSantaOrder = 200;
constexpr int kSantaJumpTag = 17;
constexpr engine::Vec2 kPoolPosition{60, 400};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "santa";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(santaTimeLeft()); };
    tickets.cards = 1;
    // For a non-negative draw the remainder is 0 or 1, so a card may carry no ticket at all.
    tickets.count = [] { return randomInt() % 2; };
    tickets.fly = [](engine::Vec2 world, int n) { flySantaTicketToPool(world, n); };
    // Read at call time, so the caller sees the counter as it stands then, not as it was at
    // registration.
    tickets.pending = [] { return SantaTicketPool::santaLevelTickets; };
    // The reset goes through the pool and not straight to the counter, which the pool also points
    // at.
    tickets.resetPending = [] { SantaTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kSantaWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(santaTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return SantaWinTicketPanel::create(); };
    return panel;
}

// The comma operators run the registrations from top to bottom and discard their results; the
// closing true gives the constant its value. A new registration must go before that true.
const bool kSantaLinks =
    (registerActivity({kActivitySanta, "santa", santaTimeLeft, santaResetRound}),
     registerItemOwner(kSantaTicketsItem, {"santa tickets", santaAddTickets, santaAddTickets}),
     registerGuideFamily(GuideFamily::Santa, {"santa", santaGuideStep, santaSetGuideStep, santaTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kSantaOrder, "santa pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> widget = engine::loadSceneFile(poolString(kSantaPoolTimeline));
                                  if (widget) {
                                      widget->setName(poolString(kSantaPoolName));
                                      widget->setPosition(kPoolPosition);
                                  }
                                  // Attach is called even when the scene failed to load, and then
                                  // gets a null widget.
                                  attachSantaTicketPool(widget.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kSantaOrder, winPanel()),
     registerEventIcon(kSantaOrder, "santa",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Negative time means no icon; exactly zero seconds left still adds
                           // one.
                           if (!column || santaTimeLeft() < 0) return nullptr;
                           return addIconToColumn(column, SantaEventIcon::create().get());
                       }),
     registerIconGuide("santa",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast comes first, so the guide step is tried just for Santa's own
                           // icon and other icons return false.
                           return dynamic_cast<SantaEventIcon*>(icon) && guide.showSantaGuideStep0(icon);
                       }),
     // The jump guide's tap: the jump the player was shown, then the stages slide on.
     registerGuidePanelAction(kSantaJumpTag,
                              [](engine::Node* panel) {
                                  if (auto* santa = dynamic_cast<SantaEventPanel*>(panel)) {
                                      // tick() has paused the stages and cleared busy_ by now, so
                                      // the jump is accepted. Mode 3 then resumes the paused
                                      // slides from where they stood.
                                      santa->santaJump();
                                      santa->santaScrollStages(3);
                                  }
                              }),
     registerPurchaseGroup(kPurchaseEventPacks + 7, "santa pack",
                           [](engine::Scene* scene) { paySantaPackPurchase(scene); }),
     true);

}  // namespace
}  // namespace game
