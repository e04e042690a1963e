// The level's farm ticket counter: tickets from cleared cards while farm factory 0 is open.
#pragma once
#include "engine/base/math.h"

namespace engine {
class Node;
}

namespace game {

class TicketPool;

struct FarmTicketCounter {
    static constexpr int kTimelinePoolEntry = 5998;
    static constexpr int kTicketPoolEntry = 5997;
    static constexpr int kTicketsPerLevel = 20;
    static constexpr int kTicketCards = 3;
    // Farm tickets collected in the running level.
    static int count;
    static TicketPool& pool();
};

void attachFarmTicketCounter(engine::Node* node, engine::Node* parent);
void refreshFarmTicketCounter();
void updateFarmTicketCounterVisibility();
void addFarmTicketFly(engine::Vec2 world, int n);
// Tickets of the k-th card of a level's three: 20 spread as 7, 7, 6.
int farmTicketsOfCard(int k);
// A won level: the tickets become farm cash, once.
void creditFarmTicketsAtWin();

}  // namespace game
