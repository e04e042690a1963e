// Where the run mini game joins the game: rotation, level tickets, the HUD pool, the win panel, the
// home queue and the ticket packs.
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/popup_routing.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/sidegames/runner/run_game_state.h"
#include "game/sidegames/runner/run_minigame_level.h"
#include "game/sidegames/runner/run_minigame_panel.h"
#include "game/sidegames/runner/run_minigame_popups.h"
#include "game/sidegames/runner/run_minigame_ui.h"

namespace game {
namespace {

// Static initialization of one constant joins the run event to the shared game systems. The
// registrations mostly hand over callbacks, so time left, pending tickets and popup conditions are
// read when a system asks and not at load. Both popup candidates end in openPanel, which keeps a
// second panel from opening, and bought ticket packs arrive through payPacks, which credits first
// and shows afterwards.
constexpr int kRunOrder = 250;
constexpr engine::Vec2 kPoolPosition{60, 190};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "run mini game";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(runMiniGameTimeLeft()); };
    tickets.cards = 5;
    tickets.count = [] { return randomInt() % 7; };
    tickets.fly = [](engine::Vec2 world, int n) { addRunMiniGameTicket(world, n); };
    tickets.pending = [] { return RunMiniGameTicketPool::collectedRunTickets; };
    tickets.resetPending = [] { RunMiniGameTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = kRunWinPanelName;
    panel.timeLeft = [] { return static_cast<std::int64_t>(runMiniGameTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return RunMiniGameWinTicketPanel::create(); };
    return panel;
}

// Gives false when there is no home scene, when a panel is already on it, or when opening one
// yields null. The candidates call it last in their && chains, so no panel is created until their
// own conditions hold.
bool openPanel(const PopupQueueContext& context) {
    if (!context.home || findRunMiniGamePanel(context.home)) return false;
    return openRunMiniGamePanel(context.home) != nullptr;
}

// Pays at most one pack per call. The goods are credited inside payRunMiniGamePack, so a null
// scene or a popup that fails to build costs the player only the display.
void payPacks(engine::Scene* scene) {
    const int item = payRunMiniGamePack();
    if (item == 0 || !scene) return;
    const RunPackGoods g = runMiniGamePack(item);
    if (auto popup = Popup::create<RunMiniGamePurchasePopup>()) {
        popup->setRunMiniGamePurchaseCounts(g.itemCount, g.coins, g.tickets);
        popup->showRunMiniGamePurchaseItems(g.item, 11, kRunTicketItem);
        addPopupOnce(scene, popup.get(), kRunPurchaseName, 10);
    }
    // Comes after the payment so that an open panel can read the new balance, and runs even when
    // no popup was made.
    if (RunMiniGamePanel* panel = findRunMiniGamePanel(scene)) panel->refreshRunMiniGamePanel();
}

// The comma operator runs the registrations from left to right, and the closing true gives the
// constant its value.
const bool kRunGameLinks =
    (registerActivity({kActivityRunMiniGame, "run mini game", runMiniGameTimeLeft, resetRunMiniGame}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kRunOrder, "run mini game pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kRunPoolTimeline));
                                  if (root) root->setPosition(kPoolPosition);
                                  setupRunMiniGameTicketPool(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kRunOrder, winPanel()),
     registerPopupCandidate(PopupQueueSlot::RunRestart, "run restart",
                            [](const PopupQueueContext& c) { return runMiniGameRestartPending() && openPanel(c); }),
     registerPopupCandidate(PopupQueueSlot::RunMiniGame, "run mini game",
                            [](const PopupQueueContext& c) { return c.entryKind != 0 && canShowRunMiniGame() && openPanel(c); }),
     registerPurchaseGroup(kPurchaseSideGames, "run mini game ticket packs", payPacks), true);

}  // namespace
}  // namespace game
