// Where bingo joins the game: rotation, item grants, guide, level tickets, the HUD pool, the win
// panel and the home icon.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/popup_routing.h"
#include "game/events/bingo/bingo_board.h"
#include "game/events/bingo/bingo_icon.h"
#include "game/events/bingo/bingo_shop.h"
#include "game/events/bingo/bingo_level.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {
namespace {

// Registers bingo with the shared systems of the game during static initialization, so none of
// them has to name bingo itself. The two builders below describe the level tickets and the win
// panel, and the comma chain at the end passes them on along with plain lambdas. Those lambdas run
// later, when the game asks for an icon, a HUD or a payout. Event time comes from
// bingoEventTimeLeft throughout.
constexpr int kBingoOrder = 230;
constexpr engine::Vec2 kPoolPosition{60, 480};

TicketEvent ticketEvent() {
    TicketEvent tickets;
    tickets.name = "bingo";
    tickets.timeLeft = [] { return static_cast<std::int64_t>(bingoEventTimeLeft()); };
    tickets.cards = 5;
    // The remainder keeps a non-negative random number within 0 to 12: 27 gives 1 and 26 gives 0,
    // so a draw of zero is possible.
    tickets.count = [] { return randomInt() % 13; };
    tickets.fly = [](engine::Vec2 world, int n) { addBingoTicket(world, n); };
    // Reads the same counter that the win panel banks from, while the reset below goes through the
    // pool that was built with its address.
    tickets.pending = [] { return BingoTicketPool::count; };
    tickets.resetPending = [] { BingoTicketPool::pool().resetForLevel(); };
    return tickets;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kBingoWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(bingoEventTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return BingoWinPopup::create(); };
    return panel;
}

// The comma operator runs the registrations from top to bottom and keeps only the final true. The
// constant exists for these side effects.
const bool kBingoLinks =
    (registerActivity({kActivityBingo, "bingo", bingoEventTimeLeft, resetBingoEvent}),
     registerItemOwner(kBingoTicketItem, {"bingo tickets", addBingoTickets, addBingoTickets}),
     registerGuideFamily(GuideFamily::Bingo, {"bingo", bingoGuideStep, setBingoGuideStep, bingoEventTimeLeft}),
     registerTicketEvent(ticketEvent()),
     GameHud::registerBinding(kBingoOrder, "bingo pool",
                              [](GameHud& hud, LevelScene&) {
                                  engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kBingoPoolTimeline));
                                  // A layout that fails to load skips the placement, but the null
                                  // root is still passed on to the pool.
                                  if (root) root->setPosition(kPoolPosition);
                                  setBingoTicketRoot(root.get(), &hud);
                              }),
     WinStreakPanel::registerEventPanel(kBingoOrder, winPanel()),
     registerEventIcon(kBingoOrder, "bingo",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           // Only a negative time left keeps the icon out; zero still adds it. The
                           // temporary reference from create lasts until addIconToColumn returns.
                           if (!column || bingoEventTimeLeft() < 0) return nullptr;
                           return addIconToColumn(column, BingoEventIcon::create().get());
                       }),
     registerIconGuide("bingo",
                       [](TutorialGuideLayer& guide, engine::Node* icon) {
                           // The cast comes first, so the guide step is tried only on a bingo icon
                           // and other icons answer false.
                           return dynamic_cast<BingoEventIcon*>(icon) && guide.showBingoGuideStep0(icon);
                       }),
     registerGuidePanelAction(23,
                              [](engine::Node* board) {
                                  if (auto* b = dynamic_cast<BingoBoardPanel*>(board)) b->hideBingoBoardHint();
                              }),
     registerPurchaseGroup(kPurchaseEventPacks + 8, "bingo shop packs",
                           [](engine::Scene* scene) { payBingoShopPurchases(scene); }),
     registerPurchaseGroup(kPurchaseEventPacks + 9, "bingo gift card",
                           [](engine::Scene* scene) { payBingoGiftPurchase(scene); }),
     registerGuidePanelAction(22,
                              [](engine::Node* panel) {
                                  if (auto* bingo = dynamic_cast<BingoEventPanel*>(panel)) bingo->hideBingoHint();
                              }),
     true);

}  // namespace
}  // namespace game
