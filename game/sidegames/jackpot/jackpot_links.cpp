// What the jackpot drop hands the game: rotation, item grants, home icon, queue slot and win panel.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/sidegames/jackpot/jackpot_board.h"
#include "game/sidegames/jackpot/jackpot_screens.h"
#include "game/sidegames/jackpot/jackpot_state.h"

namespace game {
namespace {

constexpr int kJackpotFreeDropsItem = 20;
constexpr int kJackpotOrder = 208;
constexpr int kWinPanelName = 4313;

bool jackpotQueueCandidate(const PopupQueueContext& context) {
    // Not straight after the launch: the board opens on the way back from a level or game.
    if (!context.home || context.entryKind == 0 || !canShowJackpot()) return false;
    if (engine::Director::instance().isInTransition()) return false;
    auto scene = createJackpotDropScene();
    if (!scene) return false;
    markJackpotShown();
    engine::Director::instance().replaceScene(scene);
    return true;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kWinPanelName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(jackpotSecondsLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return JackpotWinTicketPanel::create(); };
    return panel;
}

const bool kJackpotLinks =
    // A ball still falling when the app was stopped reached no slot: its charge comes back at launch,
    // so the stopped drop is as if never dropped, before any screen shows the counts.
    (registerStartupStep(300, "jackpot drop given back", [] { refundJackpotDrop(); }),
     registerActivity({kActivityJackpot, "jackpot drop", jackpotSecondsLeft, {}}),
     registerItemOwner(kJackpotFreeDropsItem, {"jackpot free drops", addJackpotFreeDrops}),
     registerPopupCandidate(PopupQueueSlot::Jackpot, "jackpot", jackpotQueueCandidate),
     WinStreakPanel::registerEventPanel(kJackpotOrder, winPanel()),
     registerEventIcon(kJackpotOrder, "jackpot drop",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           if (!column || jackpotSecondsLeft() < 0) return nullptr;
                           auto icon = JackpotEventIcon::create();
                           if (!icon) return nullptr;
                           icon->setScale(1.15f);
                           column->addChild(icon.get());
                           return icon.get();
                       }),
     true);

}  // namespace
}  // namespace game
