// Treasure express outside its board: the home icon, the level's ticket pool and the level-win panel.
#include "game/events/express/treasure_express_level.h"

#include "game/app/popup.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/express/treasure_express_panel.h"
#include "game/events/express/treasure_express_state.h"
#include "game/events/express/treasure_express_ui.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Keeps the tickets won in the running level apart from the stored ones. The pool display and the
// win panel both get the address of this one counter, so they work on the same number. The home
// icon reads the stored tickets instead.
int TreasureExpressTicketPool::count = 0;

// Built on the first call and then reused for later levels, so the count has to be reset for each
// level through the pool.
TicketPool& TreasureExpressTicketPool::pool() {
    static TicketPool p({kExpressPoolTimeline, kExpressPoolTicket, 451, showsWithin(treasureExpressTimeLeft, 86400),
                         &TreasureExpressTicketPool::count});
    return p;
}

void attachTreasureExpressTicketPool(engine::Node* node, engine::Node* parent) {
    TreasureExpressTicketPool::pool().attach(node, parent);
}
void refreshTreasureExpressTicketPool() { TreasureExpressTicketPool::pool().refresh(); }
void refreshTreasureExpressPoolVisibility() { TreasureExpressTicketPool::pool().refreshVisibility(); }
void flyTreasureExpressTicketToPool(engine::Vec2 world, int n) { TreasureExpressTicketPool::pool().fly(world, n); }

engine::RefPtr<TenTicketWinPanel> createTreasureExpressWinTicketPanel() {
    TenTicketPanelSpec spec;
    spec.typeName = "TreasureExpressWinTicketPanel";
    spec.layout = poolString(kExpressWinPanelScene);
    spec.title = localizedFromCatalog(kExpressCatalog, 0);
    spec.tickets = treasureExpressTickets;
    spec.add = addTreasureExpressTickets;
    spec.pending = &TreasureExpressTicketPool::count;
    return TenTicketWinPanel::create(std::move(spec));
}

engine::RefPtr<TreasureExpressIcon> TreasureExpressIcon::create() {
    engine::RefPtr<TreasureExpressIcon> icon(new TreasureExpressIcon());
    EventIconSpec spec;
    spec.layout = poolString(kExpressIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(treasureExpressTimeLeft()); };
    spec.loop = false;
    // The board must carry this name: the result popup and the purchase delivery find it by the
    // same pool entry.
    spec.screenName = poolString(kExpressBoardName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<TreasureExpressPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void TreasureExpressIcon::onRefresh(std::int64_t) {
    const int tickets = treasureExpressTickets();
    // Ten tickets make one spin, and the division drops the rest: 37 tickets show 3, while 9 show
    // no badge.
    showBadge(tickets >= 10, tickets / 10);
}

}  // namespace game
