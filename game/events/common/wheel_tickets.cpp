// The two wheels in levels: their HUD ticket pools and their level-win ticket panels.
#include "game/events/common/wheel_tickets.h"

#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/events/roulette/super_roulette_state.h"
#include "game/events/roulette/super_roulette_ui.h"
#include "game/events/wishwheel/wish_wheel_state.h"
#include "game/events/wishwheel/wish_wheel_ui.h"
#include "game/progress/hud/ten_ticket_win_panel.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Keeps the tickets each wheel has gathered in the running level and links that count to a HUD
// pool and a level-win panel. The free functions forward to the wheel's one pool, which works on
// the count through its address. The win panel receives the same address together with the
// functions that read and raise the stored tickets. Because the counts are static they outlive a
// level, and must be reset between levels.
int SuperRouletteTicketPool::count = 0;
int WishWheelTicketPool::count = 0;

// Built on the first call and then reused by each level, so the pool's identity never changes
// while the program runs.
TicketPool& SuperRouletteTicketPool::pool() {
    static TicketPool p({kRoulettePoolTimeline, kRouletteTicketScene, 451, showsWithin(superRouletteTimeLeft, 86400),
                         &SuperRouletteTicketPool::count});
    return p;
}

TicketPool& WishWheelTicketPool::pool() {
    static TicketPool p({kWishPoolTimeline, kWishTicketScene, 451, showsWithin(wishWheelTimeLeft, 86400),
                         &WishWheelTicketPool::count});
    return p;
}

// The pool outlives the nodes of a level, so each new HUD has to attach it again to its own
// holder.
void setupSuperRouletteTicketPool(engine::Node* holder, engine::Node* parent) {
    SuperRouletteTicketPool::pool().attach(holder, parent);
}
void refreshSuperRouletteTicketPool() { SuperRouletteTicketPool::pool().refresh(); }
void addSuperRouletteTicket(engine::Vec2 world, int n) { SuperRouletteTicketPool::pool().fly(world, n); }

void setWheelTicketRoot(engine::Node* holder, engine::Node* parent) { WishWheelTicketPool::pool().attach(holder, parent); }
void showWheelTicketPool() { WishWheelTicketPool::pool().refresh(); }
void addWheelTicket(engine::Vec2 world, int n) { WishWheelTicketPool::pool().fly(world, n); }

engine::RefPtr<TenTicketWinPanel> createSuperRouletteWinTicketPanel() {
    TenTicketPanelSpec spec;
    spec.typeName = "SuperRouletteWinTicketPanel";
    spec.layout = poolString(kRouletteWinPanelScene);
    spec.title = localizedFromCatalog(kRouletteCatalog, 1);
    // The getter and the adder are passed as functions, so the panel sees the stored tickets as
    // they are when it asks, not as they were when the spec was filled.
    spec.tickets = superRouletteTickets;
    spec.add = addSuperRouletteTickets;
    spec.pending = &SuperRouletteTicketPool::count;
    return TenTicketWinPanel::create(std::move(spec));
}

engine::RefPtr<TenTicketWinPanel> createWishWheelWinPopup() {
    TenTicketPanelSpec spec;
    spec.typeName = "WishWheelWinPopup";
    spec.layout = poolString(kWishWinPanelScene);
    spec.title = localizedFromCatalog(kSalesCatalog, 13);
    spec.tickets = wishWheelTickets;
    // The adder and the pending count must belong to the same wheel, or one wheel's level tickets
    // would be credited to the other.
    spec.add = addWishWheelTickets;
    spec.pending = &WishWheelTicketPool::count;
    return TenTicketWinPanel::create(std::move(spec));
}

}  // namespace game
