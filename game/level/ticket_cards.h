// Event tickets carried by table cards: the registry events join, and the marking rule of a deal.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/level/card_data.h"

namespace game {

struct TicketEvent {
    std::string name;                           ///< the event's ticket panel / counter name
    std::function<std::int64_t()> timeLeft;     ///< seconds left; tickets are dealt while above 0
    int cards = 1;                              ///< cards to give a ticket count per deal
    std::function<int()> count;                 ///< tickets of one card (may be 0: none); empty = 1
    std::function<void(engine::Vec2 world, int count)> fly;  ///< a cleared card's tickets
    std::function<int()> pending;               ///< tickets collected in this level (quit warning)
    std::function<void()> resetPending;         ///< a level starts again
};

// Events add themselves once (usually from a static registration). Returns the event's index.
int registerTicketEvent(TicketEvent event);
const std::vector<TicketEvent>& ticketEvents();
// Tests: set the registered events aside for an empty registry, and bring them back.
void setTicketEventsAside();
void restoreTicketEvents();

constexpr int kTicketPasses = 30;

// Gives up to `wanted` cards the event's ticket count: up to 30 passes over the cards in order; a
// card is taken when rand() % 100 <= 29 and it is a normal card whose kind can carry a ticket and
// carries no ticket yet. A card drawn a count of 0 uses up its turn and carries nothing.
// Returns the number of cards taken.
int markTicketCards(std::vector<CardData>& cards, int eventIndex, int wanted,
                    const std::function<int()>& count);

// Every running event of the registry, in registry order.
void markTicketCardsForRunningEvents(std::vector<CardData>& cards);

// Sum of pending tickets of every registered event (the quit warning reads it).
int pendingTicketsInLevel();
void resetPendingTickets();

}  // namespace game
