// The level-win row of a dice event: banks the won level's tickets and runs the bar towards the next 3 dice.
#include "game/progress/hud/win_ticket_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "game/app/node_helpers.h"
#include "game/progress/hud/win_panel_bar.h"

namespace game {

// Credits the earned tickets while the panel is being created, then animates from the old
// remainder to the new one. initPanel reads the count through the spec's callbacks before and
// after banking and turns each into a percentage of a 12-ticket cycle. The texts start on the old
// count. When the last leg ends, showTexts reads the store again, so the final text and badge
// follow what is held at that moment.
int winTicketBadgeDice(int tickets, int dice) {
    // Both come from the store: summed wide and kept to the int range.
    const std::int64_t sum = std::int64_t{tickets} / kWinTicketsPerDice * 3 + dice;
    // Whole dozens are taken before multiplying: 30 tickets and 4 dice give 30 / 12 * 3 + 4 = 10.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::vector<int> winTicketCounts(float from, float to) {
    std::vector<int> out;
    // A wrap counts only its first part: from 75 to 25 the end is 100, so the counts climb from 9
    // to 12.
    const float end = to < from ? 100.0f : to;
    for (int k = 1; k <= kCounterSteps; ++k)
        out.push_back(static_cast<int>((from / 100.0f + (end - from) / 100.0f * static_cast<float>(k) / static_cast<float>(kCounterSteps)) * 12.0f));
    return out;
}

engine::RefPtr<WinTicketPanel> WinTicketPanel::create(WinTicketPanelSpec spec) {
    engine::RefPtr<WinTicketPanel> p(new WinTicketPanel());
    return p->initPanel(std::move(spec)) ? p : nullptr;
}

bool WinTicketPanel::initPanel(WinTicketPanelSpec spec) {
    spec_ = std::move(spec);
    // These three are called without a check further down; title is optional and tested in
    // refreshTitle.
    if (!spec_.tickets || !spec_.addTickets || !spec_.dice) return false;
    auto loaded = engine::loadSceneWithTimeline(spec_.layout);
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline;
    addChild(root_.get());
    tickets_ = engine::findChild(root_.get(), "Panel_Main/Text_Tickets");
    bar_ = engine::findChild(root_.get(), "Panel_Main/LoadingBar_Tickets");
    marker_ = engine::findChild(root_.get(), "Panel_Main/Image_Marker");
    badge_ = engine::findChild(root_.get(), "Panel_Main/Node_Badge");
    if (!bar_ || !marker_) return false;

    // Must be read before addTickets runs, or the bar would have no old position to start from.
    const int before = spec_.tickets();
    const float from = static_cast<float>(before % kWinTicketsPerDice) / kWinTicketsPerDice * 100.0f;
    showTexts(before);
    setBarPercent(bar_, from);
    marker_->setPositionX(from / 100.0f * kWinBarWidth);
    if (timeline_) timeline_->gotoFrameAndPlay(0, 275, false);
    refreshTitle();

    // Banked at once; the dice come when the event's board opens.
    spec_.addTickets(spec_.earned);
    // Read back instead of adding earned to before, so the bar ends where the store really stands.
    const int after = spec_.tickets();
    const float to = static_cast<float>(after % kWinTicketsPerDice) / kWinTicketsPerDice * 100.0f;
    std::vector<ProgressLeg> legs;
    if (from < to) {
        legs.push_back({to, 1.0f, false});
    } else if (from > to) {
        legs = oneSecondWrapLegs(from, to);
    }
    if (legs.empty()) return true;
    if (spec_.countSteps) {
        const auto counts = winTicketCounts(from, to);
        // The lambda owns its copy of counts, and k is clamped to 1..20 so the index stays within
        // it.
        runStepCounter(this, tickets_, spec_.wait + kCounterInterval, [counts](int k) {
            return std::to_string(counts[static_cast<std::size_t>(std::clamp(k, 1, kCounterSteps) - 1)]).append("/12");
        });
    }
    runProgressLegs(this, bar_, marker_, from, std::move(legs), spec_.wait, [this] { showTexts(spec_.tickets()); });
    return true;
}

void WinTicketPanel::showTexts(int tickets) {
    setLabelText(tickets_, std::to_string(tickets % kWinTicketsPerDice).append("/12"));
    const int dice = winTicketBadgeDice(tickets, spec_.dice());
    if (badge_) {
        // Tickets below a full dozen with no dice held give 0, which hides the badge.
        badge_->setVisible(dice > 0);
        setLabelText(badge_->findDescendantByName("Text"), std::to_string(dice));
    }
}

void WinTicketPanel::show() {
    setVisible(true);
    if (timeline_) timeline_->gotoFrameAndPlay(0, 35, false);
}

void WinTicketPanel::refreshTitle() {
    if (spec_.title) spec_.title(engine::findChild(root_.get(), "Panel_Main/Text_Title"));
}

}  // namespace game
