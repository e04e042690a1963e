// Ticket marking at the deal and the flight of a cleared card's tickets.
#include "game/level/ticket_cards.h"

#include <algorithm>

#include "game/level/card_table.h"
#include "level_fixture.h"

namespace game::test {
namespace {

// Checks how event tickets are put on cards at the deal and paid out when a card is cleared. Two
// tests call markTicketCards directly on plain rows of cards, one goes through a dealt CardTable,
// and the last sums the tickets pending over the registered events. An event is known by its index
// in the registered list; a marked card stores that index in ticketEvent, and -1 stands for no
// ticket. The choice of cards is random, so the replay test seeds the generator right before each
// run of draws.
class TicketCardsTest : public LevelTest {};

std::vector<CardData> row(int n, CardKind kind = CardKind::Normal) {
    std::vector<CardData> cards(n);
    for (auto& c : cards) c.kind = kind;
    return cards;
}

TEST_F(TicketCardsTest, MarksFollowTheSeededGenerator) {
    // Replays the rule by hand on the same draws: a card is taken when its draw % 100 <= 29.
    std::vector<CardData> cards = row(10);
    cards[1].kind = CardKind::Wild;
    cards[4].kind = CardKind::Mole;
    engine::Random::seed(99);
    std::vector<int> expected;
    {
        std::vector<bool> taken(10, false);
        for (int pass = 0; pass < kTicketPasses && expected.size() < 3; ++pass)
            for (int i = 0; i < 10 && expected.size() < 3; ++i) {
                // The draw comes before the skip checks, so a wild, a mole or a card already taken
                // still uses up one number. Checking the card first would shift the later draws
                // away from those of markTicketCards.
                const bool chance = engine::Random::next() % 100 <= 29;
                if (!chance || i == 1 || i == 4 || taken[i]) continue;
                taken[i] = true;
                expected.push_back(i);
            }
    }
    // Cards are collected in the order they were taken, which can span several passes, while the
    // marked list below is read by index.
    std::sort(expected.begin(), expected.end());
    engine::Random::seed(99);
    EXPECT_EQ(markTicketCards(cards, 2, 3, [] { return 4; }), 3);
    std::vector<int> marked;
    for (int i = 0; i < 10; ++i)
        if (cards[i].ticketEvent == 2) {
            marked.push_back(i);
            EXPECT_EQ(cards[i].ticketCount, 4);
        }
    EXPECT_EQ(marked, expected);
}

TEST_F(TicketCardsTest, EdgeCasesOfTheRule) {
    {
        SCOPED_TRACE("no card can carry a ticket");
        std::vector<CardData> cards = row(5, CardKind::Wild);
        EXPECT_EQ(markTicketCards(cards, 0, 1, {}), 0);
    }
    {
        SCOPED_TRACE("a count of 0 uses up the turn and marks nothing");
        std::vector<CardData> cards = row(40);
        // The result counts turns used, not cards marked: five picks are made and get 0 tickets,
        // so 5 comes back while ticketEvent stays -1.
        EXPECT_EQ(markTicketCards(cards, 0, 5, [] { return 0; }), 5);
        for (const auto& c : cards) EXPECT_EQ(c.ticketEvent, -1);
    }
    {
        SCOPED_TRACE("one card never carries two events' tickets");
        std::vector<CardData> cards = row(3);
        // Asks for as many marks as there are cards, so event 1 finds no free card.
        markTicketCards(cards, 0, 3, {});
        EXPECT_EQ(markTicketCards(cards, 1, 3, {}), 0);
    }
}

TEST_F(TicketCardsTest, RunningEventsMarkAtDealAndFlyOnClear) {
    struct Flight { engine::Vec2 at; int count; };
    std::vector<Flight> flights;
    // The stopped event still takes index 0, which is why the running one is looked for under
    // index 1.
    registerTicketEvent({"stopped", [] { return std::int64_t{0}; }, 5, [] { return 9; }, {}, {}, {}});
    registerTicketEvent({"running", [] { return std::int64_t{100}; }, 2, [] { return 3; },
                         [&](engine::Vec2 at, int n) { flights.push_back({at, n}); }, {}, {}});
    std::vector<std::string> cards;
    for (int i = 0; i < 6; ++i) cards.push_back(card(i * 200.0f, 0, 0));
    CardTable t;
    // The offset tells world from card coordinates: card 2 lies at x 400 and its tickets must
    // start at (1400, 5).
    t.toWorld = [](const CardData& c) { return engine::Vec2(c.x + 1000, c.y + 5); };
    ASSERT_TRUE(t.deal(parsed(levelJson(cards, 10))));
    int marked = 0, markedCard = -1;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(t.cards()[i].ticketEvent, 0);
        if (t.cards()[i].ticketEvent == 1) ++marked, markedCard = i;
    }
    ASSERT_EQ(marked, 2);
    t.flyWildBoosterCard({});
    ASSERT_TRUE(t.onTableCardTapped(markedCard));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].count, 3);
    EXPECT_EQ(flights[0].at, engine::Vec2(markedCard * 200.0f + 1000, 5));
    EXPECT_EQ(t.cards()[markedCard].ticketCount, 0);
    // Undo brings the card back without its tickets: they were paid once.
    ASSERT_TRUE(t.undoLastMove());
    EXPECT_EQ(t.cards()[markedCard].ticketCount, 0);
    ASSERT_TRUE(t.onTableCardTapped(markedCard));
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(TicketCardsTest, PendingTicketsSumAndReset) {
    int a = 2, b = 0;
    registerTicketEvent({"a", {}, 1, {}, {}, [&] { return a; }, [&] { a = 0; }});
    registerTicketEvent({"b", {}, 1, {}, {}, [&] { return b; }, [&] { b = 0; }});
    // The functions hold references, so a change after registration counts: 2 + 5 = 7.
    b = 5;
    EXPECT_EQ(pendingTicketsInLevel(), 7);
    resetPendingTickets();
    EXPECT_EQ(pendingTicketsInLevel(), 0);
    // Registering under a known name replaces the entry.
    EXPECT_EQ(registerTicketEvent({"a", {}, 1, {}, {}, {}, {}}), 0);
    EXPECT_EQ(ticketEvents().size(), 2u);
}

}  // namespace
}  // namespace game::test
