// The panda maze icon of the home scene: countdown, the plays badge, opens the maze panel.
#include "game/sidegames/maze/panda_maze_icon.h"

#include "game/app/string_pool.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_state.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

// Builds the home icon by filling an EventIconSpec with the layout, countdown, window and panel
// factory, and returns null when initIcon refuses it; the refresh hook then keeps the badge in
// step with the ticket state.
engine::RefPtr<PandaMazeEventIcon> PandaMazeEventIcon::create() {
    engine::RefPtr<PandaMazeEventIcon> icon(new PandaMazeEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kMazeIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(pandaMazeTimeLeft()); };
    spec.window = kMazeWindow;
    spec.screenName = poolString(kMazePanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return createPandaMazeEventPanel(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

engine::RefPtr<PandaMazeEventIcon> initPandaMazeEventIcon() { return PandaMazeEventIcon::create(); }

void PandaMazeEventIcon::onRefresh(std::int64_t) {
    // The time left passed in is ignored: both the badge's visibility and its number are read
    // afresh from the ticket state.
    showBadge(hasPandaMazeTickets(), pandaMazeTicketPlays().plays);
}

}  // namespace game
