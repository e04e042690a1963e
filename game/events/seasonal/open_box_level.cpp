// Open box outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#include "game/events/seasonal/open_box_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/seasonal/open_box_panel.h"
#include "game/events/seasonal/open_box_state.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Carries open box tickets from a level into the record and shows what they buy. The ticket pool
// works on this counter through a pointer while the level runs; the win panel then banks the
// counter, zeroes it and moves its bar from the old progress to the new. The home icon reads the
// same affordable openings for its badge.
int OpenBoxTicketPool::count = 0;

namespace {

// Zero, a negative time and a time longer than the whole window all count as closed.
bool windowOpen() {
    const int left = openBoxTimeLeft();
    return left >= 1 && left <= kOpenBoxWindowSeconds;
}

// The call builds the pool during static initialisation, before a level can attach to it; the
// comma expression only yields a value to store.
const bool kPoolMade = (OpenBoxTicketPool::pool(), true);

// Callers divide by z, so a 0 is raised to 1: y = 0 with z = 0 then reads 0/1 and 0 percent.
OpenBoxOpenings openingsNow() {
    OpenBoxOpenings o = openBoxAffordableOpenings();
    if (o.z == 0) o.z = 1;
    return o;
}

std::string progressOf(const OpenBoxOpenings& o) {
    return std::to_string(static_cast<int>(o.y)) + "/" + std::to_string(static_cast<int>(o.z));
}

}  // namespace

engine::RefPtr<OpenBoxEventIcon> OpenBoxEventIcon::create() {
    engine::RefPtr<OpenBoxEventIcon> icon(new OpenBoxEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kOpenBoxIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(openBoxTimeLeft()); };
    spec.window = kOpenBoxWindowSeconds;
    spec.screenName = poolString(kOpenBoxPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<OpenBoxEventPanel>(); };
    // A failed initIcon yields null, so callers must check the result.
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void OpenBoxEventIcon::onRefresh(std::int64_t) {
    showBadge(openBoxHasEnoughTickets(), static_cast<int>(openBoxAffordableOpenings().x));
}

TicketPool& OpenBoxTicketPool::pool() {
    // The counter's address is handed over, so the pool and the win panel share one number; count
    // has to stay a static.
    static TicketPool p({kOpenBoxPoolTimeline, kOpenBoxTicketScene, 451, windowOpen, &OpenBoxTicketPool::count});
    return p;
}

void attachOpenBoxTicketPool(engine::Node* poolNode, engine::Node* parent) {
    (void)kPoolMade;
    OpenBoxTicketPool::pool().attach(poolNode, parent);
}

void refreshOpenBoxTicketPool() { OpenBoxTicketPool::pool().refresh(); }

void flyOpenBoxTicketToPool(engine::Vec2 worldPoint, int amount) { OpenBoxTicketPool::pool().fly(worldPoint, amount); }

engine::RefPtr<OpenBoxWinTicketPanel> OpenBoxWinTicketPanel::create() {
    engine::RefPtr<OpenBoxWinTicketPanel> p(new OpenBoxWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool OpenBoxWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kOpenBoxWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = poolDescendant(root_.get(), 297);
    // Leaving here or above happens before the banking, so the level's tickets stay in the
    // counter.
    if (!box) return false;
    setTextFromString(poolDescendant(box, 400), localizedFromCatalog(kOpenBoxCatalog, 0));
    progress_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    badge_ = poolDescendant(box, 238);
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);

    if (badge_) badge_->setVisible(openBoxHasEnoughTickets());
    // Taken before the tickets are added, because the bar has to start from the progress the
    // player had.
    const OpenBoxOpenings before = openingsNow();
    setLabelText(badgeText_, std::to_string(static_cast<int>(before.x)));
    setLabelText(progress_, progressOf(before));
    p0_ = before.y / before.z * 100;
    setBarPercent(bar_, p0_);
    // The marker follows the bar's end: at 50 percent it stands at half of kWinBarWidth.
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    openBoxAddTickets(OpenBoxTicketPool::count);
    OpenBoxTicketPool::count = 0;
    const OpenBoxOpenings after = openingsNow();
    p1_ = after.y / after.z * 100;
    const auto legs = progressLegs(p0_, p1_);
    moves_ = !legs.empty();
    // With no legs nothing would call back later, so the texts are set at once; otherwise they
    // wait until the bar has finished.
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

// Reads the record again instead of using values from init, so the labels show the state at the
// moment the bar stops.
void OpenBoxWinTicketPanel::showTexts() {
    if (badge_) badge_->setVisible(openBoxHasEnoughTickets());
    const OpenBoxOpenings now = openingsNow();
    setLabelText(progress_, progressOf(now));
    setLabelText(badgeText_, std::to_string(static_cast<int>(now.x)));
}

}  // namespace game
