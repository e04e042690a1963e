// Santa outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#include "game/events/santa/santa_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/santa/santa_panel.h"
#include "game/events/santa/santa_state.h"
#include "game/events/santa/santa_ui.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Ties Santa to the home screen and to levels through shared base types. The home icon reads the
// event's clock and its ticket state. Tickets won during a level sit in one static counter: the
// HUD pool and the win panel both hold its address, and the panel also gets santaAddTickets as its
// way to bank them. The free functions wrap the single pool, so callers need not know its type.
int SantaTicketPool::santaLevelTickets = 0;

namespace {

// Builds the pool during static initialisation instead of at the first attach; the comma
// expression drops the reference and keeps true.
const bool kPoolMade = (SantaTicketPool::pool(), true);

}  // namespace

engine::RefPtr<SantaEventIcon> SantaEventIcon::create() {
    engine::RefPtr<SantaEventIcon> icon(new SantaEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kSantaIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(santaTimeLeft()); };
    spec.window = kSantaWindowSeconds;
    spec.screenName = poolString(kSantaPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<SantaEventPanel>(); };
    // A refused init yields null, so callers must be ready for no icon.
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void SantaEventIcon::onRefresh(std::int64_t) {
    showBadge(santaHasTicketsForMove(), static_cast<int>(santaPlaysAffordable().runs));
}

TicketPool& SantaTicketPool::pool() {
    // A function-local static: the first call builds it and later calls return the same object,
    // bound to the counter by address.
    static TicketPool p({kSantaPoolTimeline, kSantaTicketScene, 451, showsWithin(santaTimeLeft, kSantaWindowSeconds), &SantaTicketPool::santaLevelTickets});
    return p;
}

void attachSantaTicketPool(engine::Node* widget, engine::Node* hud) {
    (void)kPoolMade;
    SantaTicketPool::pool().attach(widget, hud);
}

void refreshSantaTicketPool() { SantaTicketPool::pool().refresh(); }

void flySantaTicketToPool(engine::Vec2 worldPosition, int n) { SantaTicketPool::pool().fly(worldPosition, n); }

engine::RefPtr<SantaWinTicketPanel> SantaWinTicketPanel::create() {
    engine::RefPtr<SantaWinTicketPanel> p(new SantaWinTicketPanel());
    PlaysWinPanelSpec spec;
    spec.typeName = "SantaWinTicketPanel";
    spec.layout = poolString(kSantaWinPanelScene);
    spec.title = localizedFromCatalog(kSantaCatalog, 0);
    spec.now = [] {
        const SantaPlays s = santaPlaysAffordable();
        // The order is positional: runs, one, next.
        return PlaysNow{s.runs, s.one, s.next};
    };
    spec.canPlay = santaHasTicketsForMove;
    spec.bank = santaAddTickets;
    spec.pending = &SantaTicketPool::santaLevelTickets;
    spec.barFromEmpty = true;
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

}  // namespace game
