// Open box outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#include "game/events/openbox/open_box_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/openbox/open_box_panel.h"
#include "game/events/openbox/open_box_state.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Ties the level's collected tickets to the home icon and the win panel. One counter is shared:
// the pool and the win panel both receive its address, so both work on the same number. The icon
// and the panel are configured by filling a spec with pool strings and callables, then handing it
// to the base class. The free functions forward to the single pool object.
int OpenBoxTicketPool::count = 0;

namespace {

// The comma expression calls pool() for its side effect, so the pool is built during static
// initialisation. The counter has a constant initialiser and is already 0 by then.
const bool kPoolMade = (OpenBoxTicketPool::pool(), true);

}  // namespace

// Returns null when initIcon fails; the local reference then releases the half-built icon.
engine::RefPtr<OpenBoxEventIcon> OpenBoxEventIcon::create() {
    engine::RefPtr<OpenBoxEventIcon> icon(new OpenBoxEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kOpenBoxIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(openBoxTimeLeft()); };
    spec.window = kOpenBoxWindowSeconds;
    spec.screenName = poolString(kOpenBoxPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<OpenBoxEventPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void OpenBoxEventIcon::onRefresh(std::int64_t) {
    showBadge(openBoxHasEnoughTickets(), static_cast<int>(openBoxAffordableOpenings().x));
}

TicketPool& OpenBoxTicketPool::pool() {
    // Built once, on the first call; later calls return the same object.
    static TicketPool p({kOpenBoxPoolTimeline, kOpenBoxTicketScene, 451, showsWithin(openBoxTimeLeft, kOpenBoxWindowSeconds), &OpenBoxTicketPool::count});
    return p;
}

void attachOpenBoxTicketPool(engine::Node* poolNode, engine::Node* parent) {
    (void)kPoolMade;
    OpenBoxTicketPool::pool().attach(poolNode, parent);
}

void refreshOpenBoxTicketPool() { OpenBoxTicketPool::pool().refresh(); }

void flyOpenBoxTicketToPool(engine::Vec2 worldPoint, int amount) { OpenBoxTicketPool::pool().fly(worldPoint, amount); }

engine::RefPtr<OpenBoxWinTicketPanel> OpenBoxWinTicketPanel::create() {
    engine::RefPtr<OpenBoxWinTicketPanel> p(new OpenBoxWinTicketPanel());
    PlaysWinPanelSpec spec;
    spec.typeName = "OpenBoxWinTicketPanel";
    spec.layout = poolString(kOpenBoxWinPanelScene);
    spec.title = localizedFromCatalog(kOpenBoxCatalog, 0);
    spec.now = [] {
        const OpenBoxOpenings o = openBoxAffordableOpenings();
        return PlaysNow{o.x, o.y, o.z};
    };
    spec.canPlay = openBoxHasEnoughTickets;
    spec.bank = openBoxAddTickets;
    spec.pending = &OpenBoxTicketPool::count;
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

}  // namespace game
