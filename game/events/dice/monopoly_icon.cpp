// The monopoly board's home icon and its level-win ticket panel.
#include "game/events/dice/monopoly_icon.h"

#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/events/dice/monopoly_board.h"
#include "game/events/dice/monopoly_state.h"
#include "game/events/dice/monopoly_ui.h"
#include "game/progress/hud/star_progress.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Provides an icon that opens the board, and a win panel that banks the level's tickets and plays
// their progress towards the next dice. Both badges use this sum, where each full ticket group is
// worth 3 dice and a partial group nothing. The panel reads the tickets before and after banking,
// and the two fills decide whether the bar runs once or wraps. Interim ticket texts are scheduled
// next to the bar's run, and its callback writes the final ones.
int monopolyBadgeDice(int tickets, int dice) { return tickets / kMonopolyTicketsPerDice * 3 + dice; }

std::vector<int> monopolyTicketCounts(float from, float to) {
    std::vector<int> out;
    // When the bar wraps, the counts climb only to the full bar. From 75 to 25 they start at 9,
    // since 0.7625 * 12 is 9.15 cut to an integer, and end at 12.
    const float end = to < from ? 100.0f : to;
    for (int k = 1; k <= 20; ++k)
        out.push_back(static_cast<int>((from / 100.0f + (end - from) / 100.0f * static_cast<float>(k) / 20.0f) * 12.0f));
    return out;
}

engine::RefPtr<MonopolyEventIcon> MonopolyEventIcon::create() {
    engine::RefPtr<MonopolyEventIcon> icon(new MonopolyEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kMonoIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(monopolyTimeLeft()); };
    spec.window = kMonopolyWindow;
    spec.loop = false;
    spec.screenName = poolString(kMonoBoardName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> {
        playSoundEffect(kClickSound);
        return Popup::create<MonopolyBoardPanel>();
    };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    return icon;
}

void MonopolyEventIcon::onRefresh(std::int64_t left) {
    // Only visibility depends on the time left; the badge is refreshed either way.
    if (sceneRoot()) sceneRoot()->setVisible(left >= 1);
    const int dice = monopolyBadgeDice(monopolyTickets(), monopolyDiceCount());
    showBadge(dice > 0, dice);
}

engine::RefPtr<MonopolyWinTicketPanel> MonopolyWinTicketPanel::create() {
    engine::RefPtr<MonopolyWinTicketPanel> p(new MonopolyWinTicketPanel());
    return p->init() ? p : nullptr;
}

bool MonopolyWinTicketPanel::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kMonoWinPanelScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    tickets_ = engine::findChild(root_.get(), "Panel_Main/Text_Tickets");
    bar_ = engine::findChild(root_.get(), "Panel_Main/LoadingBar_Tickets");
    marker_ = engine::findChild(root_.get(), "Panel_Main/Image_Marker");
    badge_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge");
    // Checked before the banking, so a panel that fails here has added no tickets.
    if (!bar_ || !marker_) return false;
    const int before = monopolyTickets();
    // With groups of 12, 33 stored tickets leave a remainder of 9 and a fill of 75 percent.
    const float from = static_cast<float>(before % kMonopolyTicketsPerDice) / kMonopolyTicketsPerDice * 100.0f;
    showTexts(before);
    setBarPercent(bar_, from);
    // The marker gets the same fraction of the bar's width, so it sits at the end of the fill.
    marker_->setPositionX(from / 100.0f * kWinBarWidth);
    loaded.timeline->gotoFrameAndPlay(0, 275, false);
    setTextFromId(engine::findChild(root_.get(), "Panel_Main/Text_Title"), 303);

    // Banked at once; the dice come when the board opens.
    addMonopolyTickets(getLevelStarProgressFlag());
    const int after = monopolyTickets();
    const float to = static_cast<float>(after % kMonopolyTicketsPerDice) / kMonopolyTicketsPerDice * 100.0f;
    std::vector<ProgressLeg> legs;
    if (from < to) {
        legs.push_back({to, 1.0f, false});
    } else if (from > to) {
        // The total distance of a wrapping run, used to split one second at constant speed. From
        // 75 to 50 it is 75: the first leg takes a third of a second, the second two thirds.
        const float r = 100.0f - from + to;
        legs.push_back({100.0f, (100.0f - from) / r, false});
        legs.push_back({to, to / r, true});
    }
    if (legs.empty()) return true;
    // Computed from the fills, not the legs, which are moved away below.
    const auto counts = monopolyTicketCounts(from, to);
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const int shown = counts[k];
        runAfterDelay(this, [this, shown] { setLabelText(tickets_, std::to_string(shown).append("/12")); },
                      kWait + static_cast<float>(k + 1) / 21.0f);
    }
    runProgressLegs(this, bar_, marker_, from, std::move(legs), kWait, [this] { showTexts(monopolyTickets()); });
    return true;
}

void MonopolyWinTicketPanel::showTexts(int tickets) {
    // Only the remainder is shown, so a just completed group reads 0/12 and its dice appear in the
    // badge.
    setLabelText(tickets_, std::to_string(tickets % kMonopolyTicketsPerDice).append("/12"));
    const int dice = monopolyBadgeDice(tickets, monopolyDiceCount());
    if (badge_) {
        badge_->setVisible(dice > 0);
        setLabelText(badge_->findDescendantByName("Text"), std::to_string(dice));
    }
}

}  // namespace game
