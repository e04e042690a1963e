// What the star tournament hands the rotation, the level-win screen, the home queue, the router and
// the home icon column.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/tournament/tournament_screens.h"
#include "game/events/tournament/tournament_state.h"
#include "game/events/tournament/tournament_ui.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

constexpr int kTournamentIconOrder = 300;  // after the icons already in the column, which keep their places

const bool kTournamentLinks = (
    registerActivity({kActivityTournament, "star tournament", tournamentTimeLeft, resetTournament, resetTournamentRound}),
    WinStreakPanel::registerWinCredit(40, "star tournament", creditTournamentLevelWin),
    registerPopupLayer({kLayerStarTournament, [] { return poolString(kTournamentPanelName); }, 0,
                        []() -> engine::RefPtr<engine::Node> { return Popup::create<StarTournamentPanel>(); }}),
    registerPopupCandidate(PopupQueueSlot::Tournament, "star tournament",
                           [](const PopupQueueContext& c) { return tournamentQueueCandidate(c.entryKind, c.home); }),
    registerEventIcon(kTournamentIconOrder, "star tournament",
                      [](HomeScene&, engine::Node* column) -> engine::Node* {
                          if (!column || tournamentTimeLeft() < 0) return nullptr;
                          auto icon = StarTournamentIcon::create();
                          if (!icon) return nullptr;
                          icon->sceneRoot()->setScale(1.15f);
                          column->addChild(icon.get(), 0, kTournamentIconName);
                          return icon.get();
                      }),
    true);

}  // namespace
}  // namespace game
