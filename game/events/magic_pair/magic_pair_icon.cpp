// The magic pair's home icon, its level ticket counter and its level-win progress panel.
#include "game/events/magic_pair/magic_pair_icon.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/magic_pair/magic_pair_panel.h"
#include "game/events/magic_pair/magic_pair_state.h"
#include "game/events/magic_pair/magic_pair_ui.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Shows the event outside its board: a home icon with a badge of affordable plays, a ticket
// counter in the level and a popup after a win. Tickets of the running level gather in this count,
// which the shared pool reaches by pointer. MagicPairProgressPopup moves them to the stored total
// and runs its bar from the old share to the new one.
int MagicPairHudIcon::levelTicketCount = 0;

namespace {

// The time left must lie from 1 up to and including the window; a longer time counts as not open
// yet.
bool windowOpen() {
    const int left = magicPairSecondsLeft();
    return left > 0 && left <= kMagicPairWindow;
}

// Makes the pool while the program loads. The count it points to has a constant initializer and is
// ready before that.
const bool kPoolMade = (MagicPairHudIcon::pool(), true);

// Floats keep the fraction in leftover / cost: 3 of 12 gives 0.25, where integers would give 0.
struct Progress {
    float plays, leftover, cost;
};
Progress progressNow() {
    MagicPairAffordability a = magicPairAffordablePlays();
    // A next cost of 0 becomes 1, so the percentages in init() have no division by zero.
    if (a.nextCost == 0) a.nextCost = 1;
    return {a.plays, a.leftover, a.nextCost};
}

}  // namespace

engine::RefPtr<MagicPairEventIcon> MagicPairEventIcon::create() {
    engine::RefPtr<MagicPairEventIcon> icon(new MagicPairEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kMagicPairIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(magicPairSecondsLeft()); };
    spec.window = kMagicPairWindow;
    spec.screenName = poolString(kMagicPairPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<MagicPairEventPanel>(); };
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}

void MagicPairEventIcon::onRefresh(std::int64_t) {
    showBadge(magicPairHasEnoughTickets(), static_cast<int>(magicPairAffordablePlays().plays));
}

TicketPool& MagicPairHudIcon::pool() {
    // Made on the first call, so static initializers in other files may use it in whatever order
    // they run.
    static TicketPool p({kMagicPairCounterScene, kMagicPairTicketScene, 451, windowOpen, &MagicPairHudIcon::levelTicketCount});
    return p;
}

void attachTicketCounter(engine::Node* placeholder, engine::Node* hud) {
    (void)kPoolMade;
    MagicPairHudIcon::pool().attach(placeholder, hud);
}

void refreshTicketCounter() { MagicPairHudIcon::pool().refresh(); }

void flyTicketsToCounter(engine::Vec2 point, int n) { MagicPairHudIcon::pool().fly(point, n); }

engine::RefPtr<MagicPairProgressPopup> MagicPairProgressPopup::create() {
    engine::RefPtr<MagicPairProgressPopup> p(new MagicPairProgressPopup());
    return p->init() ? p : nullptr;
}

bool MagicPairProgressPopup::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kMagicPairProgressScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    if (loaded.timeline) loaded.timeline->gotoFrameAndPlay(0, 275, false);
    setTextFromId(engine::findChild(root_.get(), "Panel_Main/Text_Title"), 499);
    plays_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge/Text");
    badge_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge");
    progress_ = engine::findChild(root_.get(), "Panel_Main/Text_Progress");
    bar_ = engine::findChild(root_.get(), "Panel_Main/LoadingBar_Progress");
    marker_ = engine::findChild(root_.get(), "Panel_Main/Image_Marker");
    // The bar and its text are required, while the badge, plays text and marker may be absent.
    if (!bar_ || !progress_) return false;
    showValues();
    // The old share must be read before the tickets are banked and the new one after: with 4 of 10
    // stored and 3 collected, the bar goes from 40 to 70 percent.
    const Progress before = progressNow();
    old_ = before.leftover / before.cost * 100;
    setBarPercent(bar_, old_);
    if (marker_) marker_->setPositionX(old_ / 100 * kWinBarWidth);

    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    addMagicPairTickets(MagicPairHudIcon::levelTicketCount);
    MagicPairHudIcon::levelTicketCount = 0;
    const Progress after = progressNow();
    new_ = after.leftover / after.cost * 100;
    const auto legs = progressLegs(old_, new_);
    // With no leg to run the texts change at once; otherwise they keep the old numbers until
    // runProgressLegs() calls back.
    if (legs.empty()) showValues();
    else runProgressLegs(this, bar_, marker_, old_, legs, 0.5f, [this] { showValues(); });
    return true;
}

void MagicPairProgressPopup::showValues() {
    if (badge_) badge_->setVisible(magicPairHasEnoughTickets());
    const Progress now = progressNow();
    setLabelText(plays_, std::to_string(static_cast<int>(now.plays)));
    setLabelText(progress_, std::to_string(static_cast<int>(now.leftover)) + "/" + std::to_string(static_cast<int>(now.cost)));
}

}  // namespace game
