// Santa outside its screen: the home icon, the level HUD ticket pool and the level-win panel.
#include "game/events/seasonal/santa_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/seasonal/santa_panel.h"
#include "game/events/seasonal/santa_state.h"
#include "game/events/seasonal/santa_ui.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Carries Santa tickets from a level into the record and shows the runs they pay for. The ticket
// pool works on this counter through a pointer; the win panel shows the old count, banks and
// zeroes the counter, then fills its bar and refreshes the texts. The home icon takes its badge
// from the same record.
int SantaTicketPool::santaLevelTickets = 0;

namespace {

// The pool gets this as its open check: 1 s left still counts as open, 0 or more than the full
// window does not.
bool windowOpen() {
    const int left = santaTimeLeft();
    return left >= 1 && left <= kSantaWindowSeconds;
}

// Forces the pool into being during static initialisation, ahead of the first attach.
const bool kPoolMade = (SantaTicketPool::pool(), true);

// next is a divisor in init and starts at 0 in SantaPlays, so it is kept from reaching the
// division as 0.
SantaPlays playsNow() {
    SantaPlays p = santaPlaysAffordable();
    if (p.next == 0) p.next = 1;
    return p;
}

std::string fraction(const SantaPlays& p) {
    return std::to_string(static_cast<int>(p.one)) + "/" + std::to_string(static_cast<int>(p.next));
}

}  // namespace

engine::RefPtr<SantaEventIcon> SantaEventIcon::create() {
    engine::RefPtr<SantaEventIcon> icon(new SantaEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kSantaIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(santaTimeLeft()); };
    spec.window = kSantaWindowSeconds;
    spec.screenName = poolString(kSantaPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<SantaEventPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void SantaEventIcon::onRefresh(std::int64_t) {
    // The flag uses the real cost of the next run, the number uses santaPlaysAffordable. At step 8
    // with 4 tickets the cost is 5, so the flag is false although runs is 4.
    showBadge(santaHasTicketsForMove(), static_cast<int>(santaPlaysAffordable().runs));
}

TicketPool& SantaTicketPool::pool() {
    // santaLevelTickets is passed by address, so zeroing it in the win panel also empties what the
    // pool counts.
    static TicketPool p({kSantaPoolTimeline, kSantaTicketScene, 451, windowOpen, &SantaTicketPool::santaLevelTickets});
    return p;
}

void attachSantaTicketPool(engine::Node* widget, engine::Node* hud) {
    (void)kPoolMade;
    SantaTicketPool::pool().attach(widget, hud);
}

void refreshSantaTicketPool() { SantaTicketPool::pool().refresh(); }

void flySantaTicketToPool(engine::Vec2 worldPosition, int n) { SantaTicketPool::pool().fly(worldPosition, n); }

engine::RefPtr<SantaWinTicketPanel> SantaWinTicketPanel::create() {
    engine::RefPtr<SantaWinTicketPanel> p(new SantaWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool SantaWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kSantaWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* box = poolDescendant(root_.get(), 297);
    // Without this node the panel is given up before any ticket is banked, so the counter keeps
    // them.
    if (!box) return false;
    setTextFromString(poolDescendant(box, 400), localizedFromCatalog(kSantaCatalog, 0));
    fraction_ = poolDescendant(box, 402);
    bar_ = poolDescendant(box, 404);
    badge_ = poolDescendant(box, 238);
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    if (engine::Node* holder = poolDescendant(box, 408)) marker_ = poolDescendant(holder, 230);

    if (badge_) badge_->setVisible(santaHasTicketsForMove());
    // Read before the banking, so the badge and fraction first show the runs from before this
    // level.
    const SantaPlays before = playsNow();
    setLabelText(badgeText_, std::to_string(static_cast<int>(before.runs)));
    setLabelText(fraction_, fraction(before));
    // The bar starts empty whatever the player had, since one stays 1 and holds no partial
    // progress to start from.
    p0_ = 0;
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(0);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    santaAddTickets(SantaTicketPool::santaLevelTickets);
    SantaTicketPool::santaLevelTickets = 0;
    const SantaPlays after = playsNow();
    // With one = 1 and next = 1 this is 100, so the bar fills from 0 to the end.
    p1_ = after.one / after.next * 100;
    const auto legs = progressLegs(p0_, p1_);
    // Exactly one of the two paths sets the final texts: at once when there is nothing to animate,
    // or from the callback after the last leg.
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

// Asks the record anew, so the badge can appear here if the banked tickets made a run affordable.
void SantaWinTicketPanel::showTexts() {
    if (badge_) badge_->setVisible(santaHasTicketsForMove());
    const SantaPlays now = playsNow();
    setLabelText(fraction_, fraction(now));
    setLabelText(badgeText_, std::to_string(static_cast<int>(now.runs)));
}

}  // namespace game
