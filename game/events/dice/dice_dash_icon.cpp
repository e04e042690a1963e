// The dice dash's home icon and its level-win status panel.
#include "game/events/dice/dice_dash_icon.h"

#include <string>

#include "engine/base/process_state.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/dice/dice_dash_state.h"
#include "game/events/dice/dice_dash_ui.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {
namespace {
// Provides an icon that asks for the dash layer when touched, and a panel that banks newly won
// tickets while it animates their bar. Both count dice the same way, adding what the full ticket
// groups are worth to the dice already owned. The won tickets arrive through the static
// startCount, which has to be set before the panel is created, because init adds it to the stored
// tickets and zeroes it.
constexpr int kStatusTitleText = 553;
// The comma expression registers the hook during static initialisation and yields true.
const bool kStartCountReset = (engine::addResetHook("dice dash status", [] { DiceDashStatusPanel::startCount = 0; }), true);
}  // namespace

int DiceDashStatusPanel::startCount = 0;

// Integer division drops an unfinished group: two full groups and a few spare tickets with 1 die
// owned give 2 * 3 + 1 = 7.
int diceDashBadgeDice(int tickets, int dice) { return tickets / kDiceDashTicketsPerDice * 3 + dice; }

engine::RefPtr<DiceDashEventIcon> DiceDashEventIcon::create() {
    engine::RefPtr<DiceDashEventIcon> icon(new DiceDashEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kDashIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(diceDashTimeLeft()); };
    spec.window = kDiceDashWindow;
    spec.loop = false;
    // A raw pointer, since a counted one held by the icon's own callback would form a reference
    // cycle.
    DiceDashEventIcon* self = icon.get();
    // The board and the map are home layers: the icon asks for one and adds nothing itself.
    spec.createScreen = [self]() -> engine::RefPtr<engine::Node> {
        self->onTouch();
        return nullptr;
    };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void DiceDashEventIcon::onTouch() {
    playSoundEffect(kClickSound);
    showPopupLayer(diceDashLayer());
}

void DiceDashEventIcon::onRefresh(std::int64_t left) {
    // The icon is hidden once less than a second is left, but its badge is still updated.
    if (sceneRoot()) sceneRoot()->setVisible(left >= 1);
    const int dice = diceDashBadgeDice(diceDashTickets(), diceDashDiceCount());
    showBadge(dice > 0, dice);
}

engine::RefPtr<DiceDashStatusPanel> DiceDashStatusPanel::create() {
    engine::RefPtr<DiceDashStatusPanel> p(new DiceDashStatusPanel());
    return p->init() ? p : nullptr;
}

bool DiceDashStatusPanel::init() {
    (void)kStartCountReset;
    auto loaded = engine::loadSceneWithTimeline(poolString(kDashStatusScene));
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    addChild(root_.get());
    tickets_ = engine::findChild(root_.get(), "Panel_Main/Text_Tickets");
    bar_ = engine::findChild(root_.get(), "Panel_Main/LoadingBar_Tickets");
    marker_ = engine::findChild(root_.get(), "Panel_Main/Image_Marker");
    badge_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge");
    // Failing here comes before the banking, so startCount keeps its tickets.
    if (!bar_ || !marker_) return false;

    // Read before the new tickets are added, as the bar has to start from the old fill. With
    // groups of 10, 27 tickets would start it at 70 percent.
    const int before = diceDashTickets();
    const float from = static_cast<float>(before % kDiceDashTicketsPerDice) / kDiceDashTicketsPerDice * 100.0f;
    showTexts(before);
    setBarPercent(bar_, from);
    marker_->setPositionX(from / 100.0f * kWinBarWidth);
    timeline_->gotoFrameAndPlay(0, 275, false);
    refreshLanguage();

    // Banked at once; the dice come when the board opens.
    addDiceDashTickets(startCount);
    const int after = diceDashTickets();
    startCount = 0;
    const float to = static_cast<float>(after % kDiceDashTicketsPerDice) / kDiceDashTicketsPerDice * 100.0f;
    std::vector<ProgressLeg> legs;
    if (from < to) {
        legs.push_back({to, 1.0f, false});
    } else if (from > to) {
        // One second in all, shared by the run to the end and the run from 0.
        const float r = 100.0f - from + to;
        // Going from 75 to 25 makes r 50, so each leg takes half a second. r cannot be 0, because
        // a remainder keeps from below 100.
        legs.push_back({100.0f, (100.0f - from) / r, false});
        legs.push_back({to, to / r, true});
    }
    // The texts keep the old count while the bar runs; the callback reads the stored tickets
    // afresh at the end.
    if (!legs.empty()) runProgressLegs(this, bar_, marker_, from, std::move(legs), kWait, [this] { showTexts(diceDashTickets()); });
    return true;
}

void DiceDashStatusPanel::showTexts(int tickets) {
    setLabelText(tickets_, std::to_string(tickets % kDiceDashTicketsPerDice) + "/" + std::to_string(kDiceDashTicketsPerDice));
    const int dice = diceDashBadgeDice(tickets, diceDashDiceCount());
    if (badge_) {
        badge_->setVisible(dice > 0);
        setLabelText(badge_->findDescendantByName("Text"), std::to_string(dice));
    }
}

void DiceDashStatusPanel::show() {
    setVisible(true);
    // Replays only the opening frames; no tickets are banked and the bar does not run again.
    timeline_->gotoFrameAndPlay(0, 35, false);
}

void DiceDashStatusPanel::refreshLanguage() { setTextFromId(engine::findChild(root_.get(), "Panel_Main/Text_Title"), kStatusTitleText); }

}  // namespace game
