// Where the shell tower joins the game: the rotation, the home icon, the popup queue and the win panel.
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/events/tower/shell_tower_icon.h"
#include "game/events/tower/shell_tower_panel.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/events/tower/shell_tower_ui.h"
#include "game/level/level_end_popups.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {
namespace {

// Hooks the shell tower into the game through registrations that run as side effects of
// initialising one constant. The activity entry supplies the time left and the reset, the icon
// entry builds the home button, the queue candidate opens the tower on the home scene, and the win
// panel hands out a ticket. The candidate and the win panel also change stored state: one stamps
// the show time, the other adds the ticket before its panel is built.
constexpr int kTowerOrder = 250;

bool shellTowerQueueCandidate(const PopupQueueContext& context) {
    if (!context.home || !canShowShellTower() || findShellTowerPanel(context.home)) return false;
    auto panel = createShellTowerEventPanel();
    if (!panel) return false;
    // Stamped once a panel exists, so a failed creation doesn't use up the 900 second pause that
    // canShowShellTower enforces.
    markShellTowerShown();
    // Every close of a queue-opened tower asks the queue for the next popup.
    panel->setQueued(true);
    context.home->addChild(panel.get(), 1, kShellPanelName);
    return true;
}

WinStreakPanel::EventPanel winPanel() {
    WinStreakPanel::EventPanel panel;
    panel.name = poolString(kShellWinName);
    panel.timeLeft = [] { return static_cast<std::int64_t>(shellTowerTimeLeft()); };
    panel.create = []() -> engine::RefPtr<engine::Node> {
        // Nine tickets still pass and become ten; at ten nothing is added and no panel is made.
        if (shellTicketCount() > 9) return nullptr;
        addShellTickets(1);
        return ShellTowerWinTicketPanel::create();
    };
    panel.fixed = true;
    panel.x = 652;
    panel.y = 656;
    return panel;
}

// The comma operators run the registrations from left to right, and the closing true gives the
// constant its value.
const bool kShellTowerLinks =
    (registerActivity({kActivityShellTower, "shell tower", shellTowerTimeLeft, resetShellTower}),
     registerEventIcon(kTowerOrder, "shell tower",
                       [](HomeScene&, engine::Node* column) -> engine::Node* {
                           if (!column || shellTowerTimeLeft() < 0) return nullptr;
                           auto icon = ShellTowerEventIcon::create();
                           if (!icon) return nullptr;
                           if (engine::Node* layout = icon->sceneRoot()) layout->setScale(1.15f);
                           column->addChild(icon.get());
                           return icon.get();
                       }),
     registerPopupCandidate(PopupQueueSlot::ShellTower, "shell tower", shellTowerQueueCandidate),
     WinStreakPanel::registerEventPanel(kTowerOrder, winPanel()), true);

}  // namespace
}  // namespace game
