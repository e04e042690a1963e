// The level's farm ticket counter on the shared ticket pool, and the win's farm cash.
#include "game/farm/farm_ticket_counter.h"

#include "game/farm/farm_map_state.h"
#include "game/farm/farm_state.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Holds the tickets collected in the running level in one static number and leaves showing and
// flying them to a TicketPool that works on the address of that number. The free functions forward
// to the pool, which is built at the first call. A win turns the number into farm cash and sets it
// back to zero, but only while the first factory is linked.
int FarmTicketCounter::count = 0;

TicketPool& FarmTicketCounter::pool() {
    // The link test is passed as a function, so the pool can ask again at any time instead of
    // keeping the answer from its construction.
    static TicketPool p({kTimelinePoolEntry, kTicketPoolEntry, 451, [] { return isFirstFarmFactoryLinked(); },
                         &FarmTicketCounter::count});
    return p;
}

void attachFarmTicketCounter(engine::Node* node, engine::Node* parent) { FarmTicketCounter::pool().attach(node, parent); }
void refreshFarmTicketCounter() { FarmTicketCounter::pool().refresh(); }
void updateFarmTicketCounterVisibility() { FarmTicketCounter::pool().refreshVisibility(); }
void addFarmTicketFly(engine::Vec2 world, int n) { FarmTicketCounter::pool().fly(world, n); }

int farmTicketsOfCard(int k) {
    // 20 / 3 gives 6 with 2 left over, and the cards whose k % 3 is below 2 take one extra. Card 3
    // counts as card 0 again.
    const int share = FarmTicketCounter::kTicketsPerLevel / FarmTicketCounter::kTicketCards;
    const int rest = FarmTicketCounter::kTicketsPerLevel % FarmTicketCounter::kTicketCards;
    return share + ((k % FarmTicketCounter::kTicketCards) < rest ? 1 : 0);
}

void creditFarmTicketsAtWin() {
    if (!isFirstFarmFactoryLinked() || FarmTicketCounter::count <= 0) return;
    const int n = FarmTicketCounter::count;
    // Zeroed before the payment, so a second call stops at the guard above, and the refresh at the
    // end shows the emptied counter.
    FarmTicketCounter::count = 0;
    addFarmCash(n);
    refreshFarmTicketCounter();
}

}  // namespace game
