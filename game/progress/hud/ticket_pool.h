// One event ticket pool of the level screen: the HUD counter, its count and the card-to-pool flight.
#pragma once
#include <functional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine {
class Timeline;
}

namespace game {

// The pool shows while its event has between 1 s and its window left.
std::function<bool()> showsWithin(int (*timeLeft)(), int windowSeconds);

struct TicketPoolSpec {
    int timelineEntry = 0;        ///< pool entry of the pool's timeline (held at 0; 0..40 on arrival)
    int ticketEntry = 0;          ///< pool entry of the flying ticket's layout
    int countBoxEntry = 451;      ///< the holder's descendant whose child "Text" shows the count
    std::function<bool()> shows;  ///< the holder shows while true (the event's window)
    int* counter = nullptr;       ///< the event's own static count; null: the pool's own
};

// The level's tickets are counted at once, before any node exists, so they never depend on a flight;
// only a won level's panel banks them.
class TicketPool {
public:
    explicit TicketPool(TicketPoolSpec spec);  // joins the process reset while it lives
    ~TicketPool();
    TicketPool(const TicketPool&) = delete;
    TicketPool& operator=(const TicketPool&) = delete;

    int& count() { return spec_.counter ? *spec_.counter : own_; }
    engine::Node* holder() const { return holder_.get(); }
    engine::Node* countText() const { return text_; }

    // Keeps the holder, shows it by the window, holds its timeline at frame 0, adds it to parent
    // when it has no parent yet, count = 0, refresh.
    void attach(engine::Node* holder, engine::Node* parent);
    void refresh();             // "x" + count
    void refreshVisibility();
    void resetForLevel();       // a new try: count 0, refresh
    // n tickets from a cleared card at a world position.
    void fly(engine::Vec2 world, int n);
    void detach();  // drops the nodes, keeps the count
    void forget();  // the process reset: nodes and count

private:
    TicketPoolSpec spec_;
    int own_ = 0;
    engine::RefPtr<engine::Node> holder_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* text_ = nullptr;
};

}  // namespace game
