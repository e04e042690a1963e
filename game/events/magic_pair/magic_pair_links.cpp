// Where the magic pair joins the game: rotation, guide, home queue, paid packs, level tickets, the HUD
// counter, the win panel and the home icon.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/magic_pair/magic_pair_icon.h"
#include "game/events/magic_pair/magic_pair_panel.h"
#include "game/events/magic_pair/magic_pair_popups.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

// Joins the event to the game while the program loads: kMagicPairLinks makes the registrations,
// and their callbacks read the time and tickets afresh when called. The home queue asks this
// candidate, which declines without a home scene, when the event may not show or when its panel is
// already open. The event is marked as shown before the panel opens, so the mark stands even if
// opening fails.
bool magicPairQueueCandidate(const PopupQueueContext& context) {
    if (!context.home || !magicPairCanShow() || findMagicPairPanel(context.home)) return false;
    markMagicPairShown();
    return openMagicPairPanel(context.home) != nullptr;
}

namespace {

// One order number shared by the level counter, the win panel and the home icon.
constexpr int kMagicPairOrder = 198;
constexpr engine::Vec2 kCounterPosition{60, 400};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "magic pair";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(magicPairSecondsLeft()); };
    tickets.fly = [](engine::Vec2 world, int n) { flyTicketsToCounter(world, n); };
    // Reads the same count that the win popup banks and zeroes, so nothing is pending after a win
    // has been shown.
    tickets.pending = [] { return MagicPairHudIcon::levelTicketCount; };
    tickets.resetPending = [] { MagicPairHudIcon::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kMagicPairProgressName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(magicPairSecondsLeft()); };
    // Gives null when the popup's scene, bar or progress text cannot be found.
    panel.create = []() -> engine::RefPtr<engine::Node> { return MagicPairProgressPopup::create(); };
    return panel;
}

// The guide's value is read from and written to this one slot of the event's config.
constexpr int kTurnGuideSlot = MagicPairConfig::pairGuideShown;

// The comma operator runs the registrations from left to right, and the closing true gives the
// constant its value. winPanel() looks up its name during this step, so poolString() has to work
// before main() starts.
const bool kMagicPairLinks =
    (registerActivity({kActivityMagicPair, "magic pair", magicPairSecondsLeft, resetMagicPairRound}),
     registerGuideFamily(GuideFamily::PairTurn, {"magic pair turn", [] { return magicPairConfigValue(kTurnGuideSlot); },
                                                 [](int v) { setMagicPairConfigValue(kTurnGuideSlot, v); }}),
     registerPopupCandidate(PopupQueueSlot::MagicPair, "magic pair", magicPairQueueCandidate),
     registerPurchaseGroup(kPurchaseEventPacks + 12, "magic pair ticket packs",
                           [](engine::Scene* scene) { payMagicPairPurchases(scene); }),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kMagicPairOrder, "magic pair tickets",
                              [](GameHud& hud, LevelScene&) {
                                  // This reference ends with the callback, so the loaded counter
                                  // lives on only through what attachTicketCounter() keeps.
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kMagicPairCounterScene));
                                  if (root) root->setPosition(kCounterPosition);
                                  attachTicketCounter(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kMagicPairOrder, winPanel()),
     registerEventIcon(kMagicPairOrder, "magic pair",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a negative time gives no icon; at exactly 0 seconds it is still
                           // made.
                           if (!column || magicPairSecondsLeft() < 0) return nullptr;
                           auto icon = MagicPairEventIcon::create();
                           if (!icon) return nullptr;
                           // The column keeps the icon once the local reference is gone, so the
                           // plain pointer returned stays valid while the icon is its child.
                           column->addChild(icon.get(), 0, poolString(kMagicPairIconName));
                           return icon.get();
                       }),
     true);

}  // namespace
}  // namespace game
