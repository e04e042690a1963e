// What the star tournament hands the rotation (its own start test), the level-win screen, layer 4,
// the home queue (its start popup) and the home icon column.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/tournament/tournament_screens.h"
#include "game/events/tournament/tournament_state.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

constexpr int kEventIconOrder = 300;

const bool kTournamentLinks = (
    registerActivity({kActivityTournament, "star tournament", tournamentTimeLeft, resetTournament, resetTournamentRound}),
    WinStreakPanel::registerWinCredit(40, "star tournament", creditTournamentLevelWin),
    registerPopupLayer({kLayerStarTournament, [] { return poolString(kTournamentPanelName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<StarTournamentPanel>(); }}),
    registerPopupCandidate(PopupQueueSlot::Tournament, "star tournament",
                           [](const PopupQueueContext& ctx) {
                               if (ctx.entryKind == 0 || !ctx.home || !canShowTournament()) return false;
                               auto popup = Popup::create<StarTournamentStartPopup>();
                               if (!popup) return false;
                               popup->setQueued(true);  // its close asks the home for the next popup
                               ctx.home->addChild(popup.get(), 0, "LayerStarTournamentStart");
                               return true;
                           }),
    registerEventIcon(kEventIconOrder, "star tournament",
                      [](HomeScene&, engine::Node* column) -> engine::Node* {
                          if (!column || tournamentTimeLeft() < 0) return nullptr;
                          return addIconToColumn(column, StarTournamentIcon::create().get());
                      }),
    true);

}  // namespace
}  // namespace game
