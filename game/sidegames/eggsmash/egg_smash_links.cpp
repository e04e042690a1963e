// Where the egg smash joins the game: rotation, item grants, guide, level tickets, the HUD counter,
// the win panel, the home icon, the popup queue and the purchase delivery.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/sidegames/eggsmash/egg_smash_level.h"
#include "game/sidegames/eggsmash/egg_smash_screen.h"
#include "game/sidegames/eggsmash/egg_smash_shop.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/eggsmash/egg_smash_ui.h"

namespace game {
namespace {

// Registers egg smash with the rest of the game during static initialisation, so no other code has
// to call into this one. Small builders fill the ticket event and the win panel entry; a chain of
// registrations then hands these and the remaining callbacks over. The callbacks read the event's
// time and tickets when they are called, so nothing registered here goes stale. In a level, cards
// add to the pending count, the HUD counter shows it and the win panel banks it.
constexpr int kEggOrder = 245;
constexpr engine::Vec2 kCounterPosition{60, 370};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "egg smash";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(eggSmashTimeLeft()); };
    tickets.cards = 3;
    // Gives 1 to 3 tickets for a non-negative random number: 7 % 3 + 1 is 2.
    tickets.count = [] { return randomInt() % 3 + 1; };
    tickets.fly = [](engine::Vec2 world, int n) { addEggTicketFly(world, n); };
    tickets.pending = [] { return EggTicketCounter::count; };
    tickets.resetPending = [] { EggTicketCounter::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kEggProgressName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(eggSmashTimeLeft()); };
    // Building the panel already banks the level's tickets and zeroes the count, so create must be
    // called only for a panel that will be shown.
    panel.create = []() -> engine::RefPtr<engine::Node> { return EggSmashProgressPopup::create(); };
    return panel;
}

bool eggSmashQueueCandidate(const PopupQueueContext& context) {
    // The search for an open screen keeps the queue from stacking a second one over a screen
    // opened from the icon.
    if (!context.home || !mayShowEggSmash() || findEggSmashLayer(context.home)) return false;
    auto screen = createEggSmashLayer();
    if (!screen) return false;
    // Stored only once the screen exists, so a failed creation leaves the last show time as it
    // was.
    storeInt64("EggSmash_run_showtime", gameClockSeconds());
    screen->setQueued(true);
    // The name must stay kEggScreenName: findEggSmashLayer looks the screen up by it.
    context.home->addChild(screen.get(), 0, poolString(kEggScreenName));
    return true;
}

// The comma operators run the registrations from left to right, and the final true gives the
// constant its value. winPanel() reads the string pool here, so the pool has to work during static
// initialisation.
const bool kEggSmashLinks =
    (registerActivity({kActivityEggSmash, "egg smash", eggSmashTimeLeft, resetEggSmash}),
     registerItemOwner(kEggTicketsItem, {"egg smash tickets", addEggTickets, addEggTickets, eggTickets}),
     registerGuideFamily(GuideFamily::EggSmash,
                         {"egg smash", eggSmashGuideStep, setEggSmashGuideStep, eggSmashTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kEggOrder, "egg smash counter",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kEggCounterTimeline));
                                  if (root) root->setPosition(kCounterPosition);
                                  attachEggTicketCounter(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kEggOrder, winPanel()),
     registerEventIcon(kEggOrder, "egg smash",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // No icon is made without a column or in the last moment of the event;
                           // null means there is nothing to show.
                           if (!column || eggSmashTimeLeft() < 1) return nullptr;
                           return addIconToColumn(column, initEggSmashIcon().get());
                       }),
     registerIconGuide("egg smash",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast filters out icons of other events: they give false and the
                           // guide is not asked.
                           return dynamic_cast<EggSmashIcon*>(icon) && guide.showEggSmashGuideStep0(icon);
                       }),
     registerPopupCandidate(PopupQueueSlot::EggSmash, "egg smash", eggSmashQueueCandidate),
     registerPurchaseGroup(kPurchaseSideGames + 31, "egg smash shop offers",
                           [](engine::Scene* scene) { payEggSmashPurchases(scene); }),
     true);

}  // namespace
}  // namespace game
