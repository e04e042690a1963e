// The dice dash's home icon and its level-win status panel.
#include "game/events/dice_dash/dice_dash_icon.h"

#include <string>

#include "engine/base/process_state.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/dice_dash/dice_dash_state.h"
#include "game/events/dice_dash/dice_dash_ui.h"

namespace game {
namespace {
// Builds the home icon and the level-win panel by filling a spec with state functions and handing
// it to the shared base class. The icon draws nothing of its own on a touch but asks for a home
// layer. The panel takes its earned tickets from startCount, which must be set before create and
// is zero again afterwards.
constexpr int kStatusTitleText = 553;
const bool kStartCountReset = (engine::addResetHook("dice dash status", [] { DiceDashStatusPanel::startCount = 0; }), true);
}  // namespace

int DiceDashStatusPanel::startCount = 0;

// With 3 dice for each 12 tickets, 25 tickets and 2 held dice give 8.
int diceDashBadgeDice(int tickets, int dice) { return winTicketBadgeDice(tickets, dice); }

engine::RefPtr<DiceDashEventIcon> DiceDashEventIcon::create() {
    engine::RefPtr<DiceDashEventIcon> icon(new DiceDashEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kDashIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(diceDashTimeLeft()); };
    spec.window = kDiceDashWindow;
    spec.loop = false;
    // A plain pointer, because a counted reference stored in the icon's own spec would keep the
    // icon alive forever.
    DiceDashEventIcon* self = icon.get();
    // The board and the map are home layers: the icon asks for one and adds nothing itself.
    spec.createScreen = [self]() -> engine::RefPtr<engine::Node> {
        self->onTouch();
        return nullptr;
    };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void DiceDashEventIcon::onTouch() {
    playSoundEffect(kClickSound);
    showPopupLayer(diceDashLayer());
}

void DiceDashEventIcon::onRefresh(std::int64_t left) {
    // Hidden from 0 seconds on, not just when the time turns negative.
    if (sceneRoot()) sceneRoot()->setVisible(left >= 1);
    const int dice = diceDashBadgeDice(diceDashTickets(), diceDashDiceCount());
    showBadge(dice > 0, dice);
}

engine::RefPtr<DiceDashStatusPanel> DiceDashStatusPanel::create() {
    (void)kStartCountReset;
    engine::RefPtr<DiceDashStatusPanel> p(new DiceDashStatusPanel());
    WinTicketPanelSpec spec;
    spec.layout = poolString(kDashStatusScene);
    spec.tickets = diceDashTickets;
    spec.addTickets = addDiceDashTickets;
    spec.dice = diceDashDiceCount;
    spec.earned = startCount;
    spec.countSteps = false;
    spec.wait = kWait;
    spec.title = [](engine::Node* title) { setTextFromId(title, kStatusTitleText); };
    // Cleared after the spec has taken the number, so a second panel does not bank the same
    // tickets.
    startCount = 0;
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

}  // namespace game
