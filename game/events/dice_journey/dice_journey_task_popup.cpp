// The dice journey's task popup: the task, its bar and time left, go or claim.
#include "game/events/dice_journey/dice_journey_task_popup.h"

#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/countdown/event_countdown_label.h"
#include "game/events/dice_journey/dice_journey_popups.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

constexpr const char* kTable = "fat_asia_journey.csv";
constexpr const char* kCountdownLayout = "device/attack/thre_bearborn.csb";
constexpr int kJourneyDiceItem = 32, kEarlyItem = 1;
// Seconds the popup keeps showing the finished task after a claim; longer than the 0.55 passed to
// the reward flights.
constexpr float kClaimWait = 1.5f;
std::string text(int id) { return localizedFromCatalog(kTable, id); }

}  // namespace

// Kinds 0 to 2 put the plain number between or after the catalogue texts, and kind 3 formats it
// with formatThousands. Every other kind, negative ones included, takes the default wording, so an
// unexpected stored type still gives a sentence.
std::string journeyTaskDescription(int kind, int need) {
    const std::string n = std::to_string(need);
    switch (kind) {
    case 0: return text(35) + " " + n + " " + text(36);
    case 1: return text(37) + " " + n + " " + text(38);
    case 2: return text(39) + " " + n;
    case 3: return text(40) + " " + formatThousands(need) + " " + text(41);
    default: return text(42) + " " + n + " " + text(43);
    }
}

// Takes the count already claimed, so 0 gives "1st" for the task in progress and 2 gives "3rd".
// From 3 on, or below 0, it is empty. The table needs at least kJourneyEarlyTasks entries, because
// that constant is the only upper bound on the index.
std::string journeyTaskOrdinal(int claimed) {
    static const char* const kOrdinals[] = {"1st", "2nd", "3rd"};
    return claimed >= 0 && claimed < kJourneyEarlyTasks ? kOrdinals[claimed] : "";
}

bool DiceJourneyTaskPopup::init() {
    if (!Popup::init(poolString(6634))) return false;
    setTextFromString(child("Panel_Main/Text_Title"), text(8));
    if (engine::Node* picture = child("Panel_Main/Image_Title")) picture->setVisible(false);
    setTextFromStringArg(child("Panel_Main/Text_Body"), text(9), 2);
    setTextFromString(child("Panel_Main/Text_RewardTitle"), text(11));
    if (engine::Node* holder = child("Panel_Main/Node_DiceReward"))
        if (auto icon = getItemIconNode(kJourneyDiceItem, kJourneyTaskDice, 0, true)) holder->addChild(icon.get());
    if (engine::Node* holder = child("Panel_Main/Node_Group2/Node_EarlyReward"))
        if (auto icon = getItemIconNode(kEarlyItem, 1, 0, true)) holder->addChild(icon.get());
    auto label = EventCountdownLabel::create();
    label->setupCountdownLabel(child("Panel_Main/Node_Time"), this, kCountdownLayout);
    countdown_ = label.get();
    // Fills the label at once instead of leaving it to the first one-second tick; countdown_ has
    // to be set before this.
    showTime();
    schedule([this](float) { showTime(); }, 1.0f, "journey_task_time");
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    if (auto* go = childAs<engine::ui::Button>("Panel_Main/Button_Go")) styleButton85(go);
    onTags({kGo}, [this](int) { onGo(); });
    refresh();
    // The new task and the info popup are put off because init runs before openJourneyTaskPopup
    // adds this popup, so getParent() would still be null here. Until the delay ends, the expired
    // task stays on display.
    if (journeyTaskExpired()) {
        runAfterDelay(this, [this] {
            newTask();
            refresh();
            // Above the task popup: a z of 0 would put it under the board.
            if (auto info = Popup::create<DiceJourneyInfoPopup>())
                addPopupOnce(getParent() ? getParent() : this, info.get(), kJourneyInfoName, getLocalZOrder());
        }, 0.1667f);
    } else {
        runAfterDelay(this, [this] {
            if (auto* guide = TutorialGuideLayer::shared()) guide->showJourneyGuideText57(child("Panel_Main/Node_Group1"));
        }, 0.3333f);
    }
    return true;
}

void DiceJourneyTaskPopup::showTime() {
    if (countdown_) countdown_->updateCountdownLabel(journeyTaskSecondsLeft());
}

// Reads everything from the record, so it can be called after any change to the task. The need is
// at least 1 and the progress at most the need, so the division is defined and the bar stops at
// 100. With 3 of 4 done the bar is at 75 and the button shows text 10; at 4 of 4 it shows text 19.
void DiceJourneyTaskPopup::refresh() {
    const int need = journeyTaskNeed(), done = journeyTaskProgress(), claimed = journeyTasksDone();
    setTextFromString(child("Panel_Main/Text_Description"), journeyTaskDescription(journeyTaskType(), need));
    for (const char* group : {"Panel_Main/Node_Group1", "Panel_Main/Node_Group2", "Panel_Main/Node_Group3"})
        if (engine::Node* g = child(group)) g->setVisible(claimed < kJourneyEarlyTasks);
    setLabelText(child("Panel_Main/Node_Group1/Text_Ordinal"), journeyTaskOrdinal(claimed));
    setBarPercent(child("Panel_Main/LoadingBar_Task"), static_cast<float>(done) * 100.0f / static_cast<float>(need));
    setLabelText(child("Panel_Main/Text_Progress"), std::to_string(done) + "/" + std::to_string(need));
    if (engine::Node* go = child("Panel_Main/Button_Go")) setTextFromString(go->getChildByName("Text"), text(done < need ? 10 : 19));
}

void DiceJourneyTaskPopup::onGo() {
    playSoundEffect("glassIsLan_gla_island");
    // The claim has already drawn the next task, so a second press during the wait would find it
    // unfinished and close the popup in the middle of the flights.
    if (claiming_) return;
    engine::Node* diceFrom = child("Panel_Main/Node_DiceReward");
    engine::Node* earlyFrom = child("Panel_Main/Node_Group2/Node_EarlyReward");
    // This call alone decides between go and claim: an unfinished task changes nothing and the
    // popup just closes.
    const JourneyTaskClaim claim = journeyClaimTask();
    if (!claim.claimed) {
        close();
        return;
    }
    // Stored with the claim: the flights and the wait only show it.
    claiming_ = true;
    engine::Node* parent = getParent() ? getParent() : this;
    const engine::Vec2 diceTo{static_cast<float>(layoutShiftX()) + 1171, 140};
    if (diceFrom) showItemShownFlight(kJourneyDiceItem, parent, diceFrom->convertToWorldSpace({0, 0}), diceTo, kJourneyTaskDice, 0.55f, false);
    playSoundEffect("thusactually");
    // Uses the claim's own flag because the finished count is already raised: after the third
    // claim it reads 3, which would no longer look early.
    if (claim.earlyItem && earlyFrom)
        showItemShownFlight(kEarlyItem, parent, earlyFrom->convertToWorldSpace({0, 0}), {50, 612}, 1, 0.55f, false);
    auto* go = childAs<engine::ui::Button>("Panel_Main/Button_Go");
    if (go) go->setEnabled(false);
    // The record holds the next task by now; refreshing only after the wait keeps the finished one
    // on screen while its rewards fly.
    runAfterDelay(this, [this, go] {
        playSoundEffect("glassIsLan_pro_success");
        if (go) go->setEnabled(true);
        claiming_ = false;
        refresh();
    }, kClaimWait);
}

void openJourneyTaskPopup() {
    HomeScene* home = HomeScene::current();
    if (!home) return;
    if (auto popup = Popup::create<DiceJourneyTaskPopup>()) addPopupOnce(home, popup.get(), kJourneyTaskName, 0);  // its guide step shows over it
}

}  // namespace game
