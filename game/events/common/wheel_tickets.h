// The two wheels in levels: their HUD ticket pools and their level-win ticket panels.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace game {

class TicketPool;
class TenTicketWinPanel;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct SuperRouletteTicketPool {
    static int count;
    static TicketPool& pool();
};
struct WishWheelTicketPool {
    static int count;
    static TicketPool& pool();
};

// holder: the pool's node on the level screen, shown while the window runs; parent: the HUD.
void setupSuperRouletteTicketPool(engine::Node* holder, engine::Node* parent);
void refreshSuperRouletteTicketPool();
void addSuperRouletteTicket(engine::Vec2 world, int n);
void setWheelTicketRoot(engine::Node* holder, engine::Node* parent);
void showWheelTicketPool();
void addWheelTicket(engine::Vec2 world, int n);

// The level-win panels: bank the level's count once, when built, and run the ten-ticket bar.
engine::RefPtr<TenTicketWinPanel> createSuperRouletteWinTicketPanel();
engine::RefPtr<TenTicketWinPanel> createWishWheelWinPopup();

}  // namespace game
