// Where the panda maze joins the game: rotation, item grants, guide, level tickets, the HUD counter,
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
#include "game/sidegames/maze/panda_maze_build.h"
#include "game/sidegames/maze/panda_maze_icon.h"
#include "game/sidegames/maze/panda_maze_level.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_shop.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {
namespace {

// Registers the panda maze with the shared systems of the game through one static initializer at
// the end. The helpers above it build the records that are handed over, mostly as lambdas, so
// panels, scenes and the countdown are touched only when a system calls back. In a level, the
// ticket event sends card tickets to the pool, and the win panel later banks the same counter. At
// home, the icon and the popup queue are two separate ways to reach the event panel.
constexpr int kMazeOrder = 240;
constexpr engine::Vec2 kPoolPosition{60, 260};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "panda maze";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(pandaMazeTimeLeft()); };
    tickets.cards = 3;
    // The remainder is 0 to 4 for a non-negative random value, so the result is 1 to 5: 13 gives 3
    // + 1 = 4.
    tickets.count = [] { return randomInt() % 5 + 1; };
    tickets.fly = [](engine::Vec2 world, int n) { flyPandaMazeTicketToPool(world, n); };
    // Reads the live counter, so it drops to 0 as soon as the win panel has banked the tickets.
    tickets.pending = [] { return PandaMazeTicketPool::count; };
    tickets.resetPending = [] { PandaMazeTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = kMazeWinPanelName;
    panel.timeLeft = [] { return static_cast<std::int64_t>(pandaMazeTimeLeft()); };
    // Creating this panel also banks the level's tickets, so calling it is not a harmless preview.
    panel.create = []() -> engine::RefPtr<engine::Node> { return PandaMazeWinTicketPanel::create(); };
    return panel;
}

// Returns true only when a panel was really added to the home scene; each false leaves the stored
// show time as it was.
bool pandaMazeQueueCandidate(const PopupQueueContext& context) {
    if (!context.home || !pandaMazeMayShow()) return false;
    // The name is the key against duplicates: the panel is added below under the same name, so a
    // second one is not stacked on an open one.
    if (context.home->getChildByName(poolString(kMazePanelName))) return false;
    auto panel = createPandaMazeEventPanel();
    if (!panel) return false;
    // Stored when opened: the show gap counts from here.
    storeInt64("PandaMaze_run_showtime", gameClockSeconds());
    panel->setQueued(true);
    // The local RefPtr ends with this function, so from here on the scene's reference keeps the
    // panel alive.
    context.home->addChild(panel.get(), 0, poolString(kMazePanelName));
    return true;
}

// The comma operator runs the registrations from left to right during static initialization, and
// the closing true gives the constant its value. A new entry belongs before that true and should
// defer work on scenes or saved state to a callback.
const bool kPandaMazeLinks =
    (registerActivity({kActivityPandaMaze, "panda maze", pandaMazeTimeLeft, pandaMazeResetRound}),
     registerItemOwner(56, {"panda maze tickets", pandaMazeAddTickets, pandaMazeAddTickets, pandaMazeTickets}),
     registerItemOwner(57, {"panda maze lives", pandaMazeAddLives, pandaMazeAddLives, pandaMazeLives}),
     registerItemOwner(kMazePumpkinItem, {"panda maze pumpkins", pandaMazeAddPumpkins, pandaMazeAddPumpkins, pandaMazePumpkins}),
     registerItemOwner(60, {"panda maze candies", pandaMazeAddCandies, pandaMazeAddCandies, pandaMazeCandies}),
     registerGuideFamily(GuideFamily::Maze,
                         {"panda maze", pandaMazeGuideStep, pandaMazeSetGuideStep, pandaMazeTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kMazeOrder, "panda maze pool",
                              [](GameHud& hud, LevelScene&) {
                                  // The scene is loaded anew for each HUD the binding is called
                                  // with, and that HUD is passed as the parent.
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kMazePoolTimeline));
                                  if (root) root->setPosition(kPoolPosition);
                                  attachPandaMazeTicketPool(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kMazeOrder, winPanel()),
     registerEventIcon(kMazeOrder, "panda maze",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a missing column or a negative time left stops here; a time left
                           // of exactly 0 still goes on to build the icon.
                           if (!column || pandaMazeTimeLeft() < 0) return nullptr;
                           // The RefPtr is a temporary that lasts until the end of this statement,
                           // so the icon lives on only if the column holds it.
                           return addIconToColumn(column, initPandaMazeEventIcon().get());
                       }),
     registerIconGuide("panda maze",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast gives null for another event's icon, and the && then returns
                           // false without starting the guide.
                           return dynamic_cast<PandaMazeEventIcon*>(icon) && guide.showMazeGuideStep0(icon);
                       }),
     registerGuidePanelAction(15,
                              [](engine::Node* panel) {
                                  // The action can be handed any node; one that is not the maze
                                  // panel, or null, fails the cast and nothing happens.
                                  if (auto* maze = dynamic_cast<PandaMazeEventPanel*>(panel)) maze->pandaMazeHideGuideHand();
                              }),
     registerGuidePanelAction(16,
                              [](engine::Node* panel) {
                                  // Same filter for the build screen: the guide is shown only on a
                                  // PandaMazeBuildPanel.
                                  if (auto* build = dynamic_cast<PandaMazeBuildPanel*>(panel)) build->pandaMazeBuildShowGuide();
                              }),
     registerPopupCandidate(PopupQueueSlot::PandaMaze, "panda maze", pandaMazeQueueCandidate),
     registerPurchaseGroup(kPurchaseSideGames + 30, "panda maze packs",
                           [](engine::Scene* scene) { payPandaMazePurchases(scene); }),
     true);

}  // namespace
}  // namespace game
