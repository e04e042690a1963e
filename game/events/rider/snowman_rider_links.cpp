// What the snowman rider hands the rotation, the guide, the level (tickets, HUD pool, win panel), the home
// icon column and the purchase delivery.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/events/rider/snowman_rider_screens.h"
#include "game/events/rider/snowman_rider_state.h"
#include "game/events/rider/snowman_rider_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Plugs the snowman rider into the rest of the game through registration calls made while static
// objects are initialised. Tickets, the HUD pool, the win panel, the home icon, the guide and
// purchases each hand over callbacks, which run later when their owner needs them. Most of them
// lean on snowmanRiderSecondsLeft, so the event's running state is read afresh at each call.
constexpr int kRiderOrder = 250;
constexpr engine::Vec2 kPoolPosition{60, 420};

// Time and pending count are lambdas, not values, because the result is stored once at
// registration and must still give current numbers later. The remainder by 7 keeps count at 6 or
// less.
TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "snowman rider";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(snowmanRiderSecondsLeft()); };
    tickets.cards = 5;
    tickets.count = [] { return randomInt() % 7; };
    tickets.fly = flyRiderTickets;
    tickets.pending = [] { return SnowmanRiderTicketPool::count; };
    tickets.resetPending = [] { SnowmanRiderTicketPool::pool().resetForLevel(); };
    return tickets;
}

// The explicit return type on create turns the derived pointer into the RefPtr of Node that the
// field expects.
WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = "SnowmanRiderWinTicketPanel";
    panel.timeLeft = [] { return static_cast<std::int64_t>(snowmanRiderSecondsLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return SnowmanRiderWinTicketPanel::create(); };
    return panel;
}

// The comma operator runs the registrations from left to right and the final true becomes the
// value, so one constant carries them all.
const bool kSnowmanRiderLinks =
    (registerActivity({kActivitySnowmanRider, "snowman rider", snowmanRiderSecondsLeft, resetSnowmanRider}),
     registerGuideFamily(GuideFamily::Rider,
                         {"snowman rider", snowmanRiderGuideStep, setSnowmanRiderGuideStep, snowmanRiderSecondsLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kRiderOrder, "snowman rider pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kRiderPoolScene));
                                  // The scene may fail to load; the position is then skipped, but
                                  // the bind call below still runs and receives null.
                                  if (root) root->setPosition(kPoolPosition);
                                  bindRiderTicketPool(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kRiderOrder, winPanel()),
     registerEventIcon(kRiderOrder, "snowman rider",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // A negative time means no icon, while exactly 0 seconds still shows
                           // one.
                           if (!column || snowmanRiderSecondsLeft() < 0) return nullptr;
                           auto icon = SnowmanRiderEventIcon::create();
                           if (!icon) return nullptr;
                           // The column has to take the icon before the return, since the local
                           // reference ends there and a raw pointer is handed back.
                           column->addChild(icon.get(), 0, kRiderIconName);
                           return icon.get();
                       }),
     registerIconGuide("snowman rider",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast fails for another event's icon, and the guide step is then
                           // not tried.
                           return dynamic_cast<SnowmanRiderEventIcon*>(icon) && guide.showRiderGuideStep0(icon);
                       }),
     registerPurchaseGroup(kPurchaseEventPacks + 13, "snowman rider rewards", deliverSnowmanRiderPurchase), true);

}  // namespace
}  // namespace game
