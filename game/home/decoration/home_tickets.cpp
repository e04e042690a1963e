// Home tickets in levels: the HUD counter, the card fly-in and the level-win progress panel.
#include "game/home/decoration/home_tickets.h"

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
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_ui.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/items/curve_points.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/hud/ticket_pool.h"

namespace game {

// Counts the home tickets collected in a level, shows them in the HUD and banks them when the win
// panel is built. Callbacks registered at startup connect this code to the ticket events, the HUD
// and the win streak panel. They share HomeTicketHudIcon::count: flights raise it, a reset clears
// it, and HomeProgressPopup::init moves it into the stored record. The count works without a
// counter on screen; gCurrent tells whether there is one to update.
int HomeTicketHudIcon::count = 0;

namespace {

// Not owning: the holder node keeps the icon alive, and the icon's destructor clears this pointer.
HomeTicketHudIcon* gCurrent = nullptr;

TicketPool& hudPool() {
    // The pool gets the address of count, so it works on the same number that the win panel banks.
    // Being a local static, it is built on first use.
    static TicketPool p({2153, 2152, 451, homeTicketHudShows, &HomeTicketHudIcon::count});
    return p;
}
constexpr int kWinPanelOrder = 170;
constexpr int kHudOrder = 170;

// If the holder or the scene is missing, the level has no counter, yet tickets are still counted.
void bindHud(GameHud& hud, LevelScene&) {
    engine::Node* holder = hud.holder("Node_Tickets");
    if (!holder) return;
    engine::RefPtr<engine::Node> node = engine::loadSceneFile(poolString(2153));
    if (!node) return;
    attachHomeTicketHud(node.get(), holder);
}

// Runs once during static initialization. hudPool() comes first, so the pool exists before a
// registered callback can need it.
const bool kRegistered = [] {
    hudPool();
    TicketEvent tickets;
    tickets.name = "home";
    tickets.timeLeft = [] { return homeEventSecondsLeft(); };
    tickets.fly = [](engine::Vec2 world, int n) { flyHomeTicketToHud(world, n); };
    tickets.pending = [] { return HomeTicketHudIcon::count; };
    tickets.resetPending = [] {
        // Zeroed before the refresh, so the counter redraws with the new value.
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

// An end that is now or past hides the counter, and so does one further ahead than the event
// window. With 1 second left it still shows.
bool homeTicketHudShows() {
    const std::int64_t left = static_cast<std::int64_t>(getActivityEndTime(kHomeActivityKind)) - gameClockSeconds();
    return left >= 1 && left <= kHomeWindowSeconds;
}

// ---- HUD counter ----

HomeTicketHudIcon* HomeTicketHudIcon::current() { return gCurrent; }

// An icon that a newer one has replaced must not clear gCurrent or detach the pool, which by then
// serve its successor.
HomeTicketHudIcon::~HomeTicketHudIcon() {
    if (gCurrent != this) return;
    gCurrent = nullptr;
    hudPool().detach();
}

void attachHomeTicketHud(engine::Node* node, engine::Node* holder) {
    (void)kRegistered;
    if (!node || !holder) return;
    engine::RefPtr<HomeTicketHudIcon> hud(new HomeTicketHudIcon());
    hud->node_ = node;
    // A node that already has a parent stays where it is; a freshly loaded one is hung under the
    // icon.
    if (!node->getParent()) hud->addChild(node);
    // From here the holder owns the icon, so it outlives the local reference.
    holder->addChild(hud);
    hudPool().attach(node, hud.get());
    hud->text_ = hudPool().countText();
    gCurrent = hud.get();
}

void refreshHomeTicketHud() {
    if (gCurrent) hudPool().refresh();
}

// Without a counter there is nothing to fly to, so the tickets are added directly and still reach
// the win panel.
void flyHomeTicketToHud(engine::Vec2 worldPoint, int n) {
    if (gCurrent) hudPool().fly(worldPoint, n);
    else HomeTicketHudIcon::count += n;
}

// ---- level-win panel ----

engine::RefPtr<HomeProgressPopup> HomeProgressPopup::create() {
    engine::RefPtr<HomeProgressPopup> p(new HomeProgressPopup());
    if (!p->init()) return nullptr;
    return p;
}

// Draws the state from before the level, banks the level's tickets, then animates the bar to the
// new state.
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
    // Read before banking, so the texts first show the old values, which showState later replaces.
    HomeTicketOpens before = homeTicketOpens();
    homeSetText(badgeText_, std::to_string(before.opens));
    homeSetText(progress_, std::to_string(before.progress) + "/" + std::to_string(before.nextCost));
    old_ = 0;
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(bar_)) timer->setPercentage(0);
    if (marker_) marker_->setPositionX(0);

    // Banked once, here: a level's tickets reach the record only through a won level's panel.
    addHomeTickets(HomeTicketHudIcon::count);
    // Cleared right after banking, so building a second panel would add 0 instead of the same
    // tickets again.
    HomeTicketHudIcon::count = 0;
    const HomeTicketOpens after = homeTicketOpens();
    // Uses the record after banking, so openings gained in this level are already taken out of the
    // progress.
    new_ = homeProgressPercent(after.progress, after.nextCost);

    const auto legs = progressLegs(old_, new_);
    if (!legs.empty()) runProgressLegs(this, bar_, marker_, old_, legs, 0.5f, [this] { showState(); });
    return true;
}

// Passed to runProgressLegs as its callback; it reads the record again, so the texts and the badge
// match the banked tickets.
void HomeProgressPopup::showState() {
    if (badge_) badge_->setVisible(homeHasEnoughTickets());
    const HomeTicketOpens now = homeTicketOpens();
    homeSetText(progress_, std::to_string(now.progress) + "/" + std::to_string(now.nextCost));
    homeSetText(badgeText_, std::to_string(now.opens));
}

}  // namespace game
