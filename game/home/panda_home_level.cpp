// The panda home's level side: the HUD ticket pool and the level-win ticket panel.
#include "game/home/panda_home_level.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/loading_bar.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/home/home_ui.h"
#include "game/home/panda_home_state.h"
#include "game/home/panda_home_ui.h"
#include "game/progress/curve_points.h"

namespace game {

// Collects the tickets won during a level and banks them when the win panel is built.
// attachPandaHomeTicketPool binds the HUD slot and zeroes count, each flight adds to count and
// animates toward the slot, and PandaHomeWinTicketPanel::init passes count to pandaHomeAddTickets
// and zeroes it. The slot and its timeline sit in one shared binding that the flight callbacks
// read when they run. Attach before flying, and build the panel after the last flight is counted,
// or its tickets miss that banking.
int PandaHomeTicketPool::count = 0;

namespace {

constexpr float kBarWidth = 222.0f;

struct BarLeg {
    float seconds, from, to;
};

struct PoolBinding {
    engine::RefPtr<engine::Node> slot;
    engine::RefPtr<engine::Timeline> timeline;
};
// Holds counted references, so the slot and timeline stay alive until the next attach or a reset
// clears them.
PoolBinding& pool() {
    static PoolBinding p;
    return p;
}

// Registers during static initialisation. The hook drops the node references as well as the count,
// so the binding keeps no scene nodes alive past a reset.
const bool kResetRegistered = [] {
    engine::addResetHook("panda home pool", [] {
        PandaHomeTicketPool::count = 0;
        pool() = {};
    });
    return true;
}();

// Zero or negative time left hides the slot, and so does a time left longer than the window.
bool windowShowsPool() {
    std::int64_t left = pandaHomeTimeLeft();
    return left >= 1 && left <= kPandaWindowSeconds;
}

engine::Node* poolCountText() {
    engine::Node* slot = pool().slot.get();
    if (!slot) return nullptr;
    engine::Node* holder = engine::findChild(slot, poolString(451));
    return holder ? engine::findChild(holder, "Text") : nullptr;
}

}  // namespace

void attachPandaHomeTicketPool(engine::Node* slotNode, engine::Node* hud) {
    (void)kResetRegistered;
    pool() = {};
    // Zeroed before the null check, so a level without a slot still starts from no tickets.
    PandaHomeTicketPool::count = 0;
    if (!slotNode) return;
    pool().slot = slotNode;
    slotNode->setVisible(windowShowsPool());
    pool().timeline = engine::loadTimeline(poolString(kPandaPoolTimeline));
    if (pool().timeline) {
        slotNode->runAction(pool().timeline);
        pool().timeline->gotoFrameAndPause(0);
    }
    (void)hud;  // the slot already sits in the HUD's tree; the pool adds no node of its own
    refreshPandaHomeTicketPool();
}

void refreshPandaHomeTicketPool() {
    if (engine::Node* text = poolCountText()) homeSetText(text, "x" + std::to_string(PandaHomeTicketPool::count));
}

void refreshPandaHomePoolVisibility() {
    if (pool().slot) pool().slot->setVisible(windowShowsPool());
}

void flyPandaHomeTicketToPool(engine::Vec2 from, int n) {
    // Counted before any node exists, so the level's tickets never depend on the flight.
    PandaHomeTicketPool::count += n;
    engine::Node* slot = pool().slot.get();
    if (!slot) return;
    engine::Vec2 p = slot->convertToNodeSpace(from);
    // The slot's origin is the target. One pair of control points and one duration serve both the
    // particles and the ticket, so they stay together on the curve.
    engine::Vec2 c1 = randomCurveControlPoint(p, {0, 0});
    engine::Vec2 c2 = randomCurveControlPoint(p, {0, 0});
    // Time grows with distance: a start at (480, 640) is 800 units away and takes 0.625 s.
    float d = std::sqrt(p.x * p.x + p.y * p.y) / 1280.0f;
    playSoundEffect("ticket_move");
    if (auto particles = engine::ParticleSystem::create("happily/hot_pool.plist")) {
        particles->setPosition(p);
        slot->addChild(particles.get());
        particles->runAction(engine::Sequence::create(engine::BezierTo::create(d, c1, c2, {0, 0}),
                                                      engine::RemoveSelf::create()));
    }
    auto ticket = engine::loadSceneFile(poolString(kPandaTicketScene));
    if (!ticket) return;
    ticket->setPosition(p);
    slot->addChild(ticket.get());
    // The number changes a third of a second after landing. It shows the whole count, including
    // tickets of other flights still in the air.
    ticket->runAction(engine::Sequence::create(
        engine::BezierTo::create(d, c1, c2, {0, 0}), engine::Hide::create(), engine::CallFunc::create([] {
            // Looked up when the ticket lands, not captured, so a timeline cleared in mid-flight
            // is skipped.
            if (pool().timeline) pool().timeline->gotoFrameAndPlay(0, 40, false);
            playSoundEffect("ticket_move_down");
        }),
        engine::DelayTime::create(1.0f / 3.0f), engine::CallFunc::create([] { refreshPandaHomeTicketPool(); }),
        engine::RemoveSelf::create()));
}

engine::RefPtr<PandaHomeWinTicketPanel> PandaHomeWinTicketPanel::create() {
    engine::RefPtr<PandaHomeWinTicketPanel> p(new PandaHomeWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool PandaHomeWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kPandaWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = homeChild(root_.get(), 297);
    // Both failure returns come before the banking, so a panel that cannot be built leaves count
    // untouched.
    if (!box) return false;
    setTextFromId(homeChild(box, 400), 639);
    progress_ = homeChild(box, 402);
    bar_ = homeChild(box, 404);
    badge_ = homeChild(box, 238);
    if (engine::Node* holder = homeChild(box, 408)) marker_ = homeChild(holder, 230);

    if (badge_) badge_->setVisible(pandaHomeHasTicketsForStep());
    PandaHomePlays before = pandaHomePlays();
    // A cost of 0 is replaced by 1; the same replacement for costAfter keeps the division below
    // defined.
    int cost = before.nextCost == 0 ? 1 : before.nextCost;
    start_ = 0;
    if (badge_) homeSetText(engine::findChild(badge_, "Text"), std::to_string(before.plays));
    homeSetText(progress_, std::to_string(before.one) + "/" + std::to_string(cost));
    homeSetPercent(bar_, static_cast<float>(start_));
    if (marker_) marker_->setPositionX(static_cast<float>(start_) / 100.0f * kBarWidth);

    // Banked here, once: the panel is built once per won level.
    pandaHomeAddTickets(PandaHomeTicketPool::count);
    PandaHomeTicketPool::count = 0;

    // Read again after the banking: the texts above still show the old state until showTexts runs
    // when the bar stops.
    PandaHomePlays after = pandaHomePlays();
    int costAfter = after.nextCost == 0 ? 1 : after.nextCost;
    // Integer percent, rounded down: one = 2 with a cost of 3 gives 66, which puts the marker at
    // 146.52 of 222.
    end_ = after.one * 100 / costAfter;
    // The bar's legs after a 0.5 s wait: (seconds, from, to); a fall below the start wraps through 100.
    std::vector<BarLeg> legs;
    if (start_ < end_) {
        legs.push_back({1.0f, static_cast<float>(start_), static_cast<float>(end_)});
    } else if (start_ > end_) {
        legs.push_back({(100.0f - static_cast<float>(start_)) / 100.0f, static_cast<float>(start_), 100.0f});
        legs.push_back({static_cast<float>(end_) / 100.0f, 0.0f, static_cast<float>(end_)});
    }
    float done = 0.5f;
    for (const auto& leg : legs) done += leg.seconds;
    if (!legs.empty()) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bar_);
        engine::Node* marker = marker_;
        float elapsed = 0;
        // elapsed lives in the closure between ticks. Each tick subtracts finished legs from t
        // until one contains it: with a single leg from 0 to 50 over 1 s, elapsed 0.9 gives t =
        // 0.4 and a value of 20. Past the last leg the value rests at its end.
        schedule([legs, bar, marker, elapsed](float dt) mutable {
            elapsed += dt;
            float t = elapsed - 0.5f;
            if (t < 0) return;
            float value = legs.back().to;
            for (const auto& leg : legs) {
                if (t < leg.seconds) {
                    value = leg.from + (leg.to - leg.from) * t / leg.seconds;
                    break;
                }
                t -= leg.seconds;
            }
            if (bar) bar->setPercent(value);
            if (marker) marker->setPositionX(value / 100.0f * kBarWidth);
        }, "panda_bar");
    }
    if (start_ != end_) {
        // done is the 0.5 s wait plus the legs, 1.5 s for a single rise. Stopping the schedule
        // first keeps a late tick from overwriting the exact end values.
        runAfterDelay(this, [this] {
            unschedule("panda_bar");
            homeSetPercent(bar_, static_cast<float>(end_));
            if (marker_) marker_->setPositionX(static_cast<float>(end_) / 100.0f * kBarWidth);
            showTexts();
        }, done);
    }
    return true;
}

void PandaHomeWinTicketPanel::showTexts() {
    PandaHomePlays now = pandaHomePlays();
    int cost = now.nextCost == 0 ? 1 : now.nextCost;
    if (badge_) {
        badge_->setVisible(pandaHomeHasTicketsForStep());
        homeSetText(engine::findChild(badge_, "Text"), std::to_string(now.plays));
    }
    homeSetText(progress_, std::to_string(now.one) + "/" + std::to_string(cost));
}

}  // namespace game
