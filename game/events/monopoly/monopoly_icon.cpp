// The monopoly board's home icon and its level-win ticket panel.
#include "game/events/monopoly/monopoly_icon.h"

#include <string>

#include "game/app/home_scene.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/monopoly/monopoly_board.h"
#include "game/events/monopoly/monopoly_state.h"
#include "game/events/monopoly/monopoly_ui.h"
#include "game/progress/hud/star_progress.h"

namespace game {

// Plugs the monopoly event into the shared event icon and win-ticket panel. Both create()
// functions fill a spec with monopoly callbacks and hand it to the base class, which calls back
// for tickets, dice and time left. The badge and ticket count helpers forward to the shared
// win-ticket functions.
int monopolyBadgeDice(int tickets, int dice) { return winTicketBadgeDice(tickets, dice); }

std::vector<int> monopolyTicketCounts(float from, float to) { return winTicketCounts(from, to); }

engine::RefPtr<MonopolyEventIcon> MonopolyEventIcon::create() {
    engine::RefPtr<MonopolyEventIcon> icon(new MonopolyEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kMonoIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(monopolyTimeLeft()); };
    spec.window = kMonopolyWindow;
    spec.loop = false;
    spec.screenName = poolString(kMonoBoardName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> {
        // The click sounds when the screen is made, so it belongs to this factory and not to the
        // board, which can also be opened from the home queue.
        playSoundEffect(kClickSound);
        return Popup::create<MonopolyBoardPanel>();
    };
    // A failed init returns null, and the half-built icon is released with the local reference.
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void MonopolyEventIcon::onRefresh(std::int64_t left) {
    // Hidden from 0 down: left = 1 still shows the icon.
    if (sceneRoot()) sceneRoot()->setVisible(left >= 1);
    const int dice = monopolyBadgeDice(monopolyTickets(), monopolyDiceCount());
    showBadge(dice > 0, dice);
}

engine::RefPtr<MonopolyWinTicketPanel> MonopolyWinTicketPanel::create() {
    engine::RefPtr<MonopolyWinTicketPanel> p(new MonopolyWinTicketPanel());
    WinTicketPanelSpec spec;
    spec.layout = poolString(kMonoWinPanelScene);
    spec.tickets = monopolyTickets;
    spec.addTickets = addMonopolyTickets;
    spec.dice = monopolyDiceCount;
    // Called once here, so the panel keeps the flag as it was at creation, while tickets and dice
    // are passed as functions.
    spec.earned = getLevelStarProgressFlag();
    spec.wait = kWait;
    spec.title = [](engine::Node* title) { setTextFromId(title, 303); };
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

}  // namespace game
