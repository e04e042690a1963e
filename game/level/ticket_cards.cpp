// Ticket registry and the common marking rule.
#include "game/level/ticket_cards.h"

#include <utility>

#include "engine/platform/random.h"

namespace game {

namespace {
// Holds the events that put tickets on table cards and marks the cards of a deal for those still
// running. An event's position in the list is its id, written into a card's ticketEvent, so
// entries are replaced in place or appended, and only the set-aside pair empties the list.
std::vector<TicketEvent>& registry() {
    static std::vector<TicketEvent> events;
    return events;
}
std::vector<TicketEvent>& aside() {
    static std::vector<TicketEvent> events;
    return events;
}
}  // namespace

int registerTicketEvent(TicketEvent event) {
    auto& r = registry();
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Registering a name again keeps its index, so cards already marked still point to the
        // same event.
        if (r[i].name == event.name) {
            r[i] = std::move(event);
            return static_cast<int>(i);
        }
    }
    r.push_back(std::move(event));
    return static_cast<int>(r.size() - 1);
}

const std::vector<TicketEvent>& ticketEvents() { return registry(); }
void setTicketEventsAside() {
    auto& a = aside();
    for (auto& e : registry()) a.push_back(std::move(e));
    registry().clear();
}

void restoreTicketEvents() {
    registry() = std::move(aside());
    aside().clear();
}

int markTicketCards(std::vector<CardData>& cards, int eventIndex, int wanted, const std::function<int()>& count) {
    if (wanted <= 0 || cards.empty()) return 0;
    std::vector<bool> taken(cards.size(), false);
    int given = 0;
    for (int pass = 0; pass < kTicketPasses && given < wanted; ++pass) {
        for (std::size_t i = 0; i < cards.size() && given < wanted; ++i) {
            CardData& c = cards[i];
            // Rolls 0 to 29 pass, 30 in 100. The roll comes before the other tests, so unfit cards
            // use up a random number too.
            if (engine::Random::next() % 100 > 29) continue;
            if (c.kind != CardKind::Normal || !kindCanCarryTicket(c.kind) || c.removed || taken[i] ||
                c.ticketEvent >= 0)
                continue;
            // A card whose count is 0 keeps a negative ticketEvent; this flag alone stops a later
            // pass from taking it again.
            taken[i] = true;
            ++given;
            const int n = count ? count() : 1;
            if (n > 0) {
                c.ticketEvent = eventIndex;
                c.ticketCount = n;
            }
        }
    }
    return given;
}

void markTicketCardsForRunningEvents(std::vector<CardData>& cards) {
    const auto& r = registry();
    for (std::size_t e = 0; e < r.size(); ++e) {
        // An event without a timeLeft function counts as not running. Earlier events choose first,
        // since a marked card is closed to later ones.
        if (!r[e].timeLeft || r[e].timeLeft() <= 0) continue;
        markTicketCards(cards, static_cast<int>(e), r[e].cards, r[e].count);
    }
}

int pendingTicketsInLevel() {
    int sum = 0;
    for (const auto& e : registry())
        if (e.pending) sum += e.pending();
    return sum;
}

void resetPendingTickets() {
    for (const auto& e : registry())
        if (e.resetPending) e.resetPending();
}

}  // namespace game
