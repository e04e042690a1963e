// Home tickets in levels: the HUD counter, the card fly-in and the level-win progress panel.
#include "game/home/home_tickets.h"

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/fx/particle_system.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/nodes/progress_timer.h"
#include "game/app/game_clock.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/home/home_event_state.h"
#include "game/home/home_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/curve_points.h"
#include "game/progress/event_rotation.h"

namespace game {

// Tallies the tickets gathered in a level, shows them on the HUD and banks them when the win panel
// opens. The static count is the shared state: flights add to it, while attaching a HUD, the reset
// hooks and the win panel set it back to zero. A static initialiser connects these functions to
// the ticket events, the HUD and the win panels. The panel then animates a bar and a marker to the
// progress read after banking.
int HomeTicketHudIcon::count = 0;

namespace {

// Borrowed pointer to the HUD attached last. The icon's destructor clears it, so flights and
// refreshes must cope with null.
HomeTicketHudIcon* gCurrent = nullptr;
// Marker travel at 100 percent, so 50 percent puts it at x = 111.
constexpr float kMarkerWidth = 222;
constexpr int kWinPanelOrder = 170;
constexpr int kHudOrder = 170;

void bindHud(GameHud& hud, LevelScene&) {
    engine::Node* holder = hud.holder("Node_Tickets");
    if (!holder) return;
    engine::RefPtr<engine::Node> node = engine::loadSceneFile(poolString(2153));
    if (!node) return;
    // The loaded node has no parent yet, so the attach puts it under the new HUD icon, which keeps
    // it alive after this local reference ends.
    attachHomeTicketHud(node.get(), holder);
}

// The lambda runs once during static initialisation; its true result exists only to give the
// constant a value.
const bool kRegistered = [] {
    engine::addResetHook("home level tickets", [] { HomeTicketHudIcon::count = 0; });
    TicketEvent tickets;
    tickets.name = "home";
    tickets.timeLeft = [] { return homeEventSecondsLeft(); };
    tickets.fly = [](engine::Vec2 world, int n) { flyHomeTicketToHud(world, n); };
    tickets.pending = [] { return HomeTicketHudIcon::count; };
    tickets.resetPending = [] {
        // The count has to be zeroed before the refresh, because the refresh prints whatever the
        // count holds.
        HomeTicketHudIcon::count = 0;
        refreshHomeTicketHud();
    };
    registerTicketEvent(std::move(tickets));
    GameHud::registerBinding(kHudOrder, "home tickets", bindHud);

    WinStreakPanel::EventPanel panel;
    panel.name = poolString(4329);
    panel.timeLeft = [] { return homeEventSecondsLeft(); };
    panel.create = []() -> engine::RefPtr<engine::Node> { return HomeProgressPopup::create(); };
    WinStreakPanel::registerEventPanel(kWinPanelOrder, std::move(panel));
    return true;
}();

}  // namespace

std::vector<HomeProgressLeg> homeProgressLegs(float oldPercent, float newPercent) {
    if (oldPercent < newPercent) return {{newPercent, 1.0f, false}};
    if (oldPercent > newPercent) return {{100, (100 - oldPercent) / 100, false}, {newPercent, newPercent / 100, true}};
    return {};
}

float homeProgressPercent(int progress, int cost) {
    // A cost of zero or less counts as 1, which keeps the division defined. Progress 30 of cost
    // 120 gives 25.
    if (cost <= 0) cost = 1;
    return static_cast<float>(progress) / static_cast<float>(cost) * 100;
}

bool homeTicketHudShows() {
    // Widened to 64 bits before subtracting. The counter shows from one second left up to and
    // including the full window, and hides at zero.
    const std::int64_t left = static_cast<std::int64_t>(getActivityEndTime(kHomeActivityKind)) - gameClockSeconds();
    return left >= 1 && left <= kHomeWindowSeconds;
}

// ---- HUD counter ----

HomeTicketHudIcon* HomeTicketHudIcon::current() { return gCurrent; }

HomeTicketHudIcon::~HomeTicketHudIcon() {
    // A newer HUD may already have taken the pointer, and an older icon that dies later must not
    // clear it.
    if (gCurrent == this) gCurrent = nullptr;
}

// Wraps the node in an icon under the holder and makes that icon current. It also zeroes the
// count, so attaching again in mid-level would drop tickets not yet banked.
void attachHomeTicketHud(engine::Node* node, engine::Node* holder) {
    (void)kRegistered;
    if (!node || !holder) return;
    engine::RefPtr<HomeTicketHudIcon> hud(new HomeTicketHudIcon());
    hud->node_ = node;
    node->setVisible(homeTicketHudShows());
    if (auto t = engine::loadTimeline(poolString(2153))) {
        hud->timeline_ = t.get();
        node->runAction(t);
        // Rests on the first frame until a landing ticket plays frames 0 to 40.
        t->gotoFrameAndPause(0);
    }
    // A node that already sits in a scene stays there; the icon is added to the holder either way.
    if (!node->getParent()) hud->addChild(node);
    holder->addChild(hud);
    if (engine::Node* box = homeChild(node, 451)) hud->text_ = homeChildNamed(box, "Text");
    gCurrent = hud.get();
    HomeTicketHudIcon::count = 0;
    refreshHomeTicketHud();
}

void refreshHomeTicketHud() {
    // Prints the running total instead of adding to the text, so overlapping flights still end on
    // the right number.
    if (HomeTicketHudIcon* hud = gCurrent) homeSetText(hud->countText(), "x" + std::to_string(HomeTicketHudIcon::count));
}

void flyHomeTicketToHud(engine::Vec2 worldPoint, int n) {
    // Counted before any node exists, so the level's tickets never depend on the flight.
    HomeTicketHudIcon::count += n;
    HomeTicketHudIcon* hud = gCurrent;
    engine::Node* node = hud ? hud->node_.get() : nullptr;
    if (!node) return;
    using namespace engine;
    // The flight runs in the HUD node's own space, where the target is the origin.
    const Vec2 p = node->convertToNodeSpace(worldPoint);
    const Vec2 c1 = randomCurveControlPoint(p, {0, 0});
    const Vec2 c2 = randomCurveControlPoint(p, {0, 0});
    // Flight time at 1280 units a second: a start 640 units away takes half a second.
    const float d = std::sqrt(p.x * p.x + p.y * p.y) / 1280.0f;
    auto particles = ParticleSystem::create("happily/hot_pool.plist");
    RefPtr<Node> ticket = loadSceneFile(poolString(2152));
    playSoundEffect("ticket_move");
    if (ticket) {
        ticket->setPosition(p);
        node->addChild(ticket);
        // After landing, the ticket hides and the HUD node plays its bump. The number changes a
        // third of a second later, before the ticket removes itself.
        ticket->runAction(Sequence::create(BezierTo::create(d, c1, c2, {0, 0}), Hide::create(),
                                           CallFunc::create([node] {
                                               if (Timeline* t = timelineOf(node)) t->gotoFrameAndPlay(0, 40, false);
                                               playSoundEffect("ticket_move_down");
                                           }),
                                           DelayTime::create(1.0f / 3), CallFunc::create([] { refreshHomeTicketHud(); }),
                                           RemoveSelf::create()));
    } else {
        // Without a ticket node there is no landing to update the text, so it is updated at once.
        refreshHomeTicketHud();
    }
    if (particles) {
        particles->setPosition(p);
        node->addChild(particles);
        // Same control points and duration as the ticket, so the trail stays on it.
        particles->runAction(Sequence::create(BezierTo::create(d, c1, c2, {0, 0}), RemoveSelf::create()));
    }
}

// ---- level-win panel ----

engine::RefPtr<HomeProgressPopup> HomeProgressPopup::create() {
    engine::RefPtr<HomeProgressPopup> p(new HomeProgressPopup());
    // A failed init returns null, and the counted reference releases the half-built popup.
    if (!p->init()) return nullptr;
    return p;
}

bool HomeProgressPopup::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(2077));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_);
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = homeChild(root_.get(), 297);
    if (!box) return false;
    title_ = homeChild(box, 400);
    setTextFromString(title_, localizedFromCatalog("fat_decorate_home.csv", 0));
    progress_ = homeChild(box, 402);
    bar_ = homeChild(box, 404);
    badge_ = homeChild(box, 238);
    badgeText_ = badge_ ? homeChildNamed(badge_, "Text") : nullptr;
    if (engine::Node* holder = homeChild(box, 408)) marker_ = homeChild(holder, 230);

    if (badge_) badge_->setVisible(homeHasEnoughTickets());
    // Read before the tickets are banked, so the labels show the old state until showState
    // replaces them.
    HomeTicketOpens before = homeTicketOpens();
    homeSetText(badgeText_, std::to_string(before.opens));
    homeSetText(progress_, std::to_string(before.progress) + "/" + std::to_string(before.nextCost));
    // The sweep starts from an empty bar, not from the earlier progress.
    old_ = 0;
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(bar_)) timer->setPercentage(0);
    if (marker_) marker_->setPositionX(0);

    // Banked once, here: a level's tickets reach the record only through a won level's panel.
    addHomeTickets(HomeTicketHudIcon::count);
    // Cleared right after banking, so a second panel adds nothing for the same tickets.
    HomeTicketHudIcon::count = 0;
    // Must follow addHomeTickets, since the bar's target comes from the updated record.
    const HomeTicketOpens after = homeTicketOpens();
    new_ = homeProgressPercent(after.progress, after.nextCost);

    using namespace engine;
    const auto legs = homeProgressLegs(old_, new_);
    if (legs.empty()) return true;
    // Both lists open with the same delay and use the same leg times, which keeps marker and bar
    // in step.
    ActionList markerSteps{DelayTime::create(0.5f)};
    ActionList barSteps{DelayTime::create(0.5f)};
    float from = old_;
    for (const auto& leg : legs) {
        if (leg.fromZero) {
            // The marker jumps back to the start in no time. The bar needs no such step, because
            // its action names its own starting value.
            if (marker_) markerSteps.push_back(Place::create({0, marker_->getPositionY()}));
            from = 0;
        }
        if (marker_) markerSteps.push_back(MoveTo::create(leg.seconds, {leg.to / 100 * kMarkerWidth, marker_->getPositionY()}));
        barSteps.push_back(ProgressFromTo::create(leg.seconds, from, leg.to));
        from = leg.to;
    }
    // Appended after the last leg, so the labels and badge change once the bar has stopped.
    barSteps.push_back(CallFunc::create([this] { showState(); }));
    if (marker_) marker_->runAction(Sequence::createList(markerSteps));
    // The bar node may be missing from a scene: the closing state still shows.
    (bar_ ? bar_ : this)->runAction(Sequence::createList(barSteps));
    return true;
}

void HomeProgressPopup::showState() {
    if (badge_) badge_->setVisible(homeHasEnoughTickets());
    const HomeTicketOpens now = homeTicketOpens();
    homeSetText(progress_, std::to_string(now.progress) + "/" + std::to_string(now.nextCost));
    homeSetText(badgeText_, std::to_string(now.opens));
}

}  // namespace game
