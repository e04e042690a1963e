// The jigsaw's home icon and its level-win panel, which banks the level's stars as tickets.
#include "game/events/jigsaw/jigsaw_icon.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/jigsaw/jigsaw_panel.h"
#include "game/events/jigsaw/jigsaw_state.h"
#include "game/events/jigsaw/jigsaw_ui.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {
namespace {

// Feeds the jigsaw's home icon and animates the ticket meter after a won level. The icon hands its
// layout, clock and screen factory to the shared icon base and then decides on refresh whether it
// and its badge show. The win panel reads the meter before and after banking the stars, then moves
// bar, marker and counter between the two values. The meter shows the remainder towards the next
// roll, ten percent a ticket, so a remainder of 7 is 70.
float meterPercent() { return static_cast<float>(jigsawTickets() % kJigsawTicketsPerRoll) * 10.0f; }

}  // namespace

engine::RefPtr<JigsawEventIcon> JigsawEventIcon::create() {
    engine::RefPtr<JigsawEventIcon> icon(new JigsawEventIcon());
    return icon->initJigsawIcon() ? icon : nullptr;
}

bool JigsawEventIcon::initJigsawIcon() {
    EventIconSpec spec;
    spec.layout = poolString(kJigsawIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(jigsawSecondsLeft()); };
    spec.window = kJigsawWindow;
    spec.loop = false;
    spec.screenName = poolString(kJigsawPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<JigsawPanel>(); };
    return initIcon(std::move(spec));
}

void JigsawEventIcon::onRefresh(std::int64_t left) {
    // Zero seconds left still shows the icon; a negative value hides it.
    if (sceneRoot()) sceneRoot()->setVisible(left >= 0);
    // Tickets count as well as dice because they stay tickets until the panel converts them: 12
    // tickets and no die still raise the badge.
    showBadge(jigsawTickets() > 9 || jigsawDiceCount() >= 1, jigsawBadgeDice());
}

engine::RefPtr<JigsawWinPanel> JigsawWinPanel::create() {
    engine::RefPtr<JigsawWinPanel> p(new JigsawWinPanel());
    return p->init() ? p : nullptr;
}

bool JigsawWinPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kJigsawWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    setTextFromString(engine::findChild(root_.get(), "Panel_Main/Text_Title"), localizedFromCatalog(kJigsawTexts, 6));
    meter_ = engine::findChild(root_.get(), "Panel_Main/Text_Tickets");
    bar_ = engine::findChild(root_.get(), "Panel_Main/LoadingBar_Tickets");
    marker_ = engine::findChild(root_.get(), "Panel_Main/Image_Marker");
    badge_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge");
    badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
    // Checked before the tickets are added, so a failed panel banks nothing.
    if (!bar_ || !marker_ || !meter_) return false;
    // Has to be read before the add below, or there would be no old value to animate from.
    c_ = meterPercent();
    showTexts();
    setBarPercent(bar_, c_);
    marker_->setPositionX(c_ / 100 * kWinBarWidth);

    // Banked at once; the dice come when the panel opens.
    addJigsawTickets(getLevelStarProgressFlag());
    m_ = meterPercent();
    // An unchanged remainder needs no animation, and the texts set above stay.
    if (m_ == c_) return true;
    // A lower new value means the meter passed a full roll: from 80 to 10 the counter climbs to
    // 100, and showTexts writes the new remainder afterwards.
    const float c = c_, top = m_ > c_ ? m_ : 100.0f;
    runStepCounter(this, meter_, kWait, [c, top](int k) { return tenTicketCounterText(c, top, k); }, kCounterSteps, kStep);
    auto legs = m_ > c_ ? std::vector<ProgressLeg>{{m_, 1.0f, false}} : oneSecondWrapLegs(c_, m_);
    runProgressLegs(this, bar_, marker_, c_, std::move(legs), kWait, [this] { showTexts(); });
    return true;
}

void JigsawWinPanel::showTexts() {
    setLabelText(meter_, std::to_string(jigsawTickets() % kJigsawTicketsPerRoll) + "/10");
    const int dice = jigsawBadgeDice();
    if (badge_) badge_->setVisible(dice > 0);
    setLabelText(badgeText_, std::to_string(dice));
}

}  // namespace game
