// One event ticket pool of the level screen.
#include "game/progress/hud/ticket_pool.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/progress/items/curve_points.h"

namespace game {

namespace {
// Counts an event's tickets for the level and shows them on a holder node. Living pools enter this
// set on construction and leave it on destruction, so one process reset hook reaches them; the set
// is created on first use. fly raises the count before it looks for a holder, then sends a ticket
// along a curve to the holder's origin, and the text follows on arrival.
std::set<TicketPool*>& livePools() {
    static std::set<TicketPool*> pools;
    return pools;
}
const bool kResetRegistered = [] {
    engine::addResetHook("ticket pools", [] {
        // forget does not change the set, so the iteration stays valid.
        for (TicketPool* p : livePools()) p->forget();
    });
    return true;
}();
}  // namespace

std::function<bool()> showsWithin(int (*timeLeft)(), int windowSeconds) {
    return [timeLeft, windowSeconds] {
        const int left = timeLeft();
        // Both ends count: with a window of 3600, 1 and 3600 show while 0 and 3601 do not.
        return left >= 1 && left <= windowSeconds;
    };
}

TicketPool::TicketPool(TicketPoolSpec spec) : spec_(std::move(spec)) {
    (void)kResetRegistered;
    livePools().insert(this);
}

TicketPool::~TicketPool() { livePools().erase(this); }

void TicketPool::forget() {
    // count() returns a reference, so this zeroes the event's own counter when the spec names one.
    count() = 0;
    detach();
}

void TicketPool::detach() {
    holder_ = nullptr;
    timeline_ = nullptr;
    text_ = nullptr;
}

void TicketPool::attach(engine::Node* holder, engine::Node* parent) {
    // Runs before the null check, so attaching a null holder leaves the pool detached with a count
    // of 0.
    forget();
    if (!holder) return;
    holder_ = holder;
    refreshVisibility();
    timeline_ = engine::loadTimeline(poolString(spec_.timelineEntry));
    if (timeline_) {
        holder->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    if (!holder->getParent() && parent) parent->addChild(holder);
    if (engine::Node* box = poolDescendant(holder, spec_.countBoxEntry)) text_ = box->findDescendantByName("Text");
    refresh();
}

void TicketPool::refresh() { setLabelText(text_, "x" + std::to_string(count())); }

void TicketPool::refreshVisibility() {
    if (holder_) holder_->setVisible(spec_.shows ? spec_.shows() : true);
}

void TicketPool::resetForLevel() {
    count() = 0;
    refresh();
}

void TicketPool::fly(engine::Vec2 world, int n) {
    count() += n;
    engine::Node* holder = holder_.get();
    if (!holder) return;
    using namespace engine;
    const Vec2 p = holder->convertToNodeSpace(world);
    // One pair of control points serves both the particles and the ticket, which keeps them on the
    // same path.
    const Vec2 c1 = randomCurveControlPoint(p, {0, 0});
    const Vec2 c2 = randomCurveControlPoint(p, {0, 0});
    // Seconds in proportion to the distance from the holder's origin: 1280 units take 1 s, 640
    // take half.
    const float d = std::sqrt(p.x * p.x + p.y * p.y) / 1280.0f;
    playSoundEffect("ticket_move");
    if (auto particles = ParticleSystem::create("happily/hot_pool.plist")) {
        particles->setPosition(p);
        holder->addChild(particles.get());
        particles->runAction(Sequence::create(BezierTo::create(d, c1, c2, {0, 0}), RemoveSelf::create()));
    }
    RefPtr<Node> ticket = loadSceneFile(poolString(spec_.ticketEntry));
    if (!ticket) {
        // Without a ticket node no arrival callback will come, so the text is updated here.
        refresh();
        return;
    }
    ticket->setPosition(p);
    holder->addChild(ticket.get());
    // The callback holds its own reference, so the timeline outlives a detach during the flight.
    RefPtr<Timeline> timeline = timeline_;
    // The ticket is hidden on arrival but removed last, because it carries the sequence; removing
    // it sooner would cut off the text update a third of a second later.
    ticket->runAction(Sequence::create(BezierTo::create(d, c1, c2, {0, 0}), Hide::create(),
                                       CallFunc::create([timeline] {
                                           if (timeline) timeline->gotoFrameAndPlay(0, 40, false);
                                           playSoundEffect("ticket_move_down");
                                       }),
                                       DelayTime::create(1.0f / 3.0f), CallFunc::create([this] { refresh(); }),
                                       RemoveSelf::create()));
}

}  // namespace game
