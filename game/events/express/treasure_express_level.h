// Treasure express outside its board: the home icon, the level's ticket pool and the level-win panel.
#pragma once
#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"

namespace game {

class TicketPool;
class TenTicketWinPanel;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct TreasureExpressTicketPool {
    static int count;
    static TicketPool& pool();
};

// node: the pool's display on the level screen, shown while the window runs; parent: the HUD.
void attachTreasureExpressTicketPool(engine::Node* node, engine::Node* parent);
void refreshTreasureExpressTicketPool();
void refreshTreasureExpressPoolVisibility();
void flyTreasureExpressTicketToPool(engine::Vec2 world, int n);

// Banks the level's count once, when built, and runs the ten-ticket bar.
engine::RefPtr<TenTicketWinPanel> createTreasureExpressWinTicketPanel();

// The home icon: countdown, a badge of whole spins, a tap opens the board once.
class TreasureExpressIcon : public EventIconBase {
public:
    static engine::RefPtr<TreasureExpressIcon> create();
    const char* typeName() const override { return "TreasureExpressIcon"; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    TreasureExpressIcon() = default;
};

}  // namespace game
