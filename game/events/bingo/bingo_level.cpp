// Bingo in levels: the HUD ticket pool and the level-win ticket panel.
#include "game/events/bingo/bingo_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Holds the tickets won in the running level and wires them to the HUD pool and the win panel.
// Both get the address of this one count, so tickets flown in during play are the ones the panel
// sees as pending and banks through addBingoTickets.
int BingoTicketPool::count = 0;

namespace {

// Builds the pool during static initialization instead of at the first ticket. The count above has
// a constant initializer, so it is already zero by then.
const bool kPoolMade = (BingoTicketPool::pool(), true);

}  // namespace

TicketPool& BingoTicketPool::pool() {
    static TicketPool p({kBingoPoolTimeline, kBingoTicketScene, 451, showsWithin(bingoEventTimeLeft, kBingoWindowSeconds), &BingoTicketPool::count});
    return p;
}

void setBingoTicketRoot(engine::Node* root, engine::Node* parent) {
    (void)kPoolMade;
    BingoTicketPool::pool().attach(root, parent);
}

void showBingoTicketPool() { BingoTicketPool::pool().refresh(); }

void addBingoTicket(engine::Vec2 position, int n) { BingoTicketPool::pool().fly(position, n); }

engine::RefPtr<BingoWinPopup> BingoWinPopup::create() {
    engine::RefPtr<BingoWinPopup> p(new BingoWinPopup());
    PlaysWinPanelSpec spec;
    spec.typeName = "BingoWinPopup";
    spec.layout = poolString(kBingoWinPanelScene);
    spec.title = localizedFromCatalog(kBingoCatalog, 5);
    spec.now = [] {
        // Repacks the affordable draws as the panel's plays, leftover and cost.
        const BingoDraws d = bingoDrawsAffordable();
        return PlaysNow{d.draws, d.leftover, d.cost};
    };
    spec.canPlay = canAffordBingoDraw;
    spec.bank = addBingoTickets;
    spec.pending = &BingoTicketPool::count;
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

}  // namespace game
