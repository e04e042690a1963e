// Egg smash outside its screen: the home icon, the level's ticket counter, the win panel and the help.
#include "game/sidegames/eggsmash/egg_smash_level.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/hud/ticket_pool.h"
#include "game/progress/hud/win_panel_bar.h"
#include "game/sidegames/eggsmash/egg_smash_screen.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"
#include "game/sidegames/eggsmash/egg_smash_ui.h"

namespace game {

// Connects egg smash to the level and home screens. Tickets won in a level gather in
// EggTicketCounter::count, which the shared pool receives by address; building the win panel moves
// them into the stored tickets and zeroes the count. The panel reads the ticket state before and
// after that move and animates its bar between the two. The icon and the help popup keep no ticket
// state of their own.
int EggTicketCounter::count = 0;

namespace {

// Both ends count: 0 seconds left is closed, and so is a time longer than kEggWindow.
bool windowOpen() {
    const int left = eggSmashTimeLeft();
    return left >= 1 && left <= kEggWindow;
}

// Builds the pool during static initialisation; as pool() holds it in a function-local static,
// later calls get the same object.
const bool kPoolMade = (EggTicketCounter::pool(), true);

struct Progress {
    int smashes, rest;
};
Progress progressNow() {
    const int t = eggTickets();
    // A price of 0 would divide by zero below, so it counts as 1.
    const int price = std::max(1, eggSmashPrice());
    // With 23 tickets and a price of 10 this gives 2 smashes and a rest of 3.
    return {t / price, t % price};
}

}  // namespace

// The pool works on count through the pointer, so code that changes count directly, as the win
// panel does, needs no call to keep the value in step.
TicketPool& EggTicketCounter::pool() {
    static TicketPool p({kEggCounterTimeline, kEggTicketScene, 451, windowOpen, &EggTicketCounter::count});
    return p;
}

void attachEggTicketCounter(engine::Node* root, engine::Node* parent) {
    (void)kPoolMade;
    EggTicketCounter::pool().attach(root, parent);
}
void refreshEggTicketCounter() { EggTicketCounter::pool().refresh(); }
void addEggTicketFly(engine::Vec2 from, int n) { EggTicketCounter::pool().fly(from, n); }

engine::RefPtr<EggSmashIcon> EggSmashIcon::create() {
    engine::RefPtr<EggSmashIcon> icon(new EggSmashIcon());
    EventIconSpec spec;
    spec.layout = poolString(kEggIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(eggSmashTimeLeft()); };
    spec.window = kEggWindow;
    spec.screenName = poolString(kEggScreenName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return createEggSmashLayer(); };
    // A failed initIcon gives null, and the half-built icon is released with the local reference.
    return icon->initIcon(std::move(spec)) ? icon : nullptr;
}
engine::RefPtr<EggSmashIcon> initEggSmashIcon() { return EggSmashIcon::create(); }

engine::RefPtr<EggSmashProgressPopup> EggSmashProgressPopup::create() {
    engine::RefPtr<EggSmashProgressPopup> p(new EggSmashProgressPopup());
    return p->init() ? p : nullptr;
}

bool EggSmashProgressPopup::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kEggProgressScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    engine::Node* r = root_.get();
    setTextFromId(r->findDescendantByName("Text_Title"), 684);
    progress_ = r->findDescendantByName("Text_Progress");
    bar_ = r->findDescendantByName("LoadingBar_Progress");
    badge_ = r->findDescendantByName(poolString(238));
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    marker_ = r->findDescendantByName("Text_Marker");

    const Progress before = progressNow();
    // Ten tickets fill the bar: a rest of 3 gives 30 percent, and the marker stands at 0.3 of
    // kWinBarWidth.
    p0_ = static_cast<float>(before.rest) / 10.0f * 100.0f;
    // Called before the banking so that the panel opens with the old numbers; showTexts reads the
    // live tickets, so the same call after the bar's run shows the new ones.
    showTexts();
    setBarPercent(bar_, p0_);
    if (marker_) marker_->setPositionX(p0_ / 100 * kWinBarWidth);
    // Banked once, here, and zeroed: a second panel of the same level banks nothing.
    addEggTickets(EggTicketCounter::count);
    EggTicketCounter::count = 0;
    const Progress after = progressNow();
    p1_ = static_cast<float>(after.rest) / 10.0f * 100.0f;
    auto legs = progressLegs(p0_, p1_);
    // With no leg to run there is no end callback, so the texts are brought up to date at once.
    if (legs.empty()) showTexts();
    else runProgressLegs(this, bar_, marker_, p0_, legs, 0.5f, [this] { showTexts(); });
    return true;
}

void EggSmashProgressPopup::showTexts() {
    const Progress now = progressNow();
    if (badge_) badge_->setVisible(hasTicketsForSmash());
    setLabelText(badgeText_, std::to_string(now.smashes));
    setLabelText(progress_, std::to_string(now.rest) + "/10");
}

bool EggSmashHelpPopup::init() {
    PopupFrame f;
    f.openTo = 108;
    f.closeFrom = 120;
    f.closeTo = 140;
    f.backdropAlpha = 220;
    if (!Popup::init(poolString(kEggHelpScene), f)) return false;
    engine::Node* panel = child(poolString(3));
    if (!panel) return false;
    styleCloseButton(dynamic_cast<engine::ui::Button*>(panel->findDescendantByName(poolString(7))));
    setTextFromIdArg(panel->findDescendantByName(poolString(457)), 681, 2);
    setTextFromIdArg(panel->findDescendantByName(poolString(458)), 682, 2);
    setTextFromIdArg(panel->findDescendantByName(poolString(459)), 683, 2);
    // Language index 0 shows the drawn title, the others the text.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = panel->findDescendantByName(poolString(5))) p->setVisible(picture);
    if (engine::Node* t = panel->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromId(t, 503);
    }
    return true;
}
engine::RefPtr<EggSmashHelpPopup> createEggSmashHelpPopup() { return Popup::create<EggSmashHelpPopup>(); }

}  // namespace game
