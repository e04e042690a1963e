// Bingo in levels: the HUD ticket pool and the level-win ticket panel.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/progress/hud/plays_win_panel.h"

namespace game {

class TicketPool;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct BingoTicketPool {
    static int count;
    static TicketPool& pool();
};

// root: the pool's node (its layout), shown while the window runs; parent: the HUD.
void setBingoTicketRoot(engine::Node* root, engine::Node* parent);
void showBingoTicketPool();
// A cleared card's n tickets from its world position; counted at once.
void addBingoTicket(engine::Vec2 position, int n);

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class BingoWinPopup : public PlaysWinPanel {
public:
    static engine::RefPtr<BingoWinPopup> create();

private:
    BingoWinPopup() = default;
};

}  // namespace game
