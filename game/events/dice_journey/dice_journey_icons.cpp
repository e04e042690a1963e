// The dice journey's small icons on its panels: task, super dice, extra coins and the building countdown.
#include "game/events/dice_journey/dice_journey_icons.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/popup.h"
#include "game/app/game_clock.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/events/dice_journey/dice_journey_shops.h"
#include "game/events/dice_journey/dice_journey_state.h"
#include "game/events/dice_journey/dice_journey_task_popup.h"
#include "game/progress/items/item_icon.h"

namespace game {
namespace {

// Gives the small icons on the journey panels their behaviour by hanging a helper node on a holder
// that the scene file provides. attach() creates the helper, adds it to the holder and wires the
// holder's button, if it has one; each bind() then sets holder_, starts a one second refresh and
// paints once at once. holder_ must be set before that first refresh, which uses it unchecked. The
// refreshes read the journey state afresh each time, and touches open a popup or show a short
// bubble.
template <class T>
engine::RefPtr<T> attach(engine::Node* holder, std::function<void(T*)> touch) {
    // A panel without this holder just lacks the icon: bind() passes the null on, and the panels
    // ignore the result.
    if (!holder) return nullptr;
    engine::RefPtr<T> icon(new T());
    // The holder keeps the helper alive once the returned reference is dropped, so its schedule
    // lasts as long as the holder does.
    holder->addChild(icon.get());
    if (auto* button = dynamic_cast<engine::ui::Button*>(holder->getChildByName("Button"))) {
        button->setTouchEnabled(true);
        button->setPressedActionEnabled(true);
        button->setPressedScale(0.95f);
        button->setPressedColor({180, 180, 180});
        T* self = icon.get();
        button->addTouchEventListener([self, touch](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            // Acts on release over the button; a press that is dragged away and cancelled does
            // nothing.
            if (t != engine::ui::Widget::TouchEventType::Ended) return;
            playSoundEffect(kClickSound);
            touch(self);
        });
    }
    return icon;
}

}  // namespace

void showJourneyBubble(engine::Node* bubble) {
    if (!bubble) return;
    // A second tap restarts the bubble. Otherwise the first run's ending would shrink and hide it
    // in the middle of the new one, which lasts 2.4 s in all.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                               engine::ScaleTo::create(0.2f, 0.0f), engine::Hide::create()));
}

engine::RefPtr<DiceJourneyTaskIcon> DiceJourneyTaskIcon::bind(engine::Node* holder) {
    auto icon = attach<DiceJourneyTaskIcon>(holder, [](DiceJourneyTaskIcon*) { openJourneyTaskPopup(); });
    if (!icon) return nullptr;
    icon->holder_ = holder;
    // Progress changes arrive by notification and show at once; the schedule below is there for
    // the time left.
    engine::Notifications::instance().observe(icon.get(), "aisa_task_changed", [raw = icon.get()](engine::Ref*) { raw->refresh(); });
    icon->schedule([raw = icon.get()](float) { raw->refresh(); }, 1.0f, "journey_task_icon");
    icon->refresh();
    return icon;
}

void DiceJourneyTaskIcon::refresh() {
    setLabelText(holder_->getChildByName("Text_Progress"),
                 std::to_string(journeyTaskProgress()).append("/").append(std::to_string(journeyTaskNeed())));
    setLabelText(holder_->getChildByName("Text_Time"), formatDuration(journeyTaskSecondsLeft()));
}

engine::RefPtr<DiceJourneySuperDiceIcon> DiceJourneySuperDiceIcon::bind(engine::Node* holder) {
    auto icon = attach<DiceJourneySuperDiceIcon>(holder, [](DiceJourneySuperDiceIcon* self) { self->onTouch(); });
    if (!icon) return nullptr;
    icon->holder_ = holder;
    icon->schedule([raw = icon.get()](float) { raw->refresh(); }, 1.0f, "journey_super_icon");
    icon->refresh();
    return icon;
}

void DiceJourneySuperDiceIcon::refresh() {
    const int left = superPackSecondsLeft();
    engine::Node* time = holder_->getChildByName("Text_Time");
    if (time) time->setVisible(left > 0);
    // At zero the text is hidden rather than rewritten, so no spent countdown stays on screen.
    if (left > 0) setLabelText(time, formatDurationCompact(left));
    // The hint shows in minutes whose last digit is 5..9 while the extra coins window is closed.
    const int minuteDigit = static_cast<int>((gameClockSeconds() / 60) % 10);
    // The hint alternates five minutes off and five on. At 1020 s the clock is in minute 17, digit
    // 7, and it may show; at 1260 s it is minute 21, digit 1, and it is hidden.
    if (engine::Node* hint = holder_->getChildByName("Image_Hint"))
        hint->setVisible(left <= 0 && extraCoinsSecondsLeft() <= 0 && minuteDigit >= 5);
}

void DiceJourneySuperDiceIcon::onTouch() {
    // A running pack is explained by the bubble only while there are dice to use it on; with none
    // left the tap leads to the shop.
    if (superPackSecondsLeft() > 0 && journeyDiceCount() > 0) showJourneyBubble(holder_->getChildByName("Node_Bubble"));
    else openJourneySuperDiceShop();
}

engine::RefPtr<DiceJourneyExtraCoinsIcon> DiceJourneyExtraCoinsIcon::bind(engine::Node* holder) {
    auto icon = attach<DiceJourneyExtraCoinsIcon>(holder, [](DiceJourneyExtraCoinsIcon* self) { self->onTouch(); });
    if (!icon) return nullptr;
    icon->holder_ = holder;
    icon->schedule([raw = icon.get()](float) { raw->refresh(); }, 1.0f, "journey_extra_icon");
    icon->refresh();
    return icon;
}

void DiceJourneyExtraCoinsIcon::refresh() {
    const int left = extraCoinsSecondsLeft();
    engine::Node* time = holder_->getChildByName("Text_Time");
    if (time) time->setVisible(left > 0);
    if (left > 0) setLabelText(time, formatDurationCompact(left));
}

void DiceJourneyExtraCoinsIcon::onTouch() {
    // Once the window is over the same tap offers a new one in the shop.
    if (extraCoinsSecondsLeft() > 0) showJourneyBubble(holder_->getChildByName("Node_Bubble"));
    else openJourneyExtraShop();
}

engine::RefPtr<DiceJourneyCountdownNode> DiceJourneyCountdownNode::bind(engine::Node* holder, int building) {
    auto node = attach<DiceJourneyCountdownNode>(holder, [](DiceJourneyCountdownNode* self) {
        showJourneyBubble(self->holder_->getChildByName("Node_Bubble"));
    });
    if (!node) return nullptr;
    node->holder_ = holder;
    node->building_ = building;
    if (engine::Node* items = holder->getChildByName("Node_Items")) {
        // The rewards sit 40 apart from -40, so three of them land at -40, 0 and 40, centred on
        // the node. One without an icon leaves its place empty.
        const auto rewards = journeyBuildingRewards(building);
        for (std::size_t i = 0; i < rewards.size(); ++i)
            if (auto icon = getItemIconNode(rewards[i].kind, rewards[i].count, 0, true)) {
                icon->setScale(0.4f);
                icon->setPosition(-40.0f + 40.0f * static_cast<float>(i), 0);
                items->addChild(icon.get());
            }
    }
    // The looping animation waits until the guide is past its last step, 5, so it does not compete
    // with the bubbles.
    if (engine::Timeline* tl = engine::timelineOf(holder); tl && journeyGuideStep() > 5) tl->gotoFrameAndPlay(0, 220, true);
    node->schedule([raw = node.get()](float) { raw->refresh(); }, 1.0f, "journey_countdown");
    node->refresh();
    return node;
}

void DiceJourneyCountdownNode::refresh() {
    const int left = buildingBonusSecondsLeft(building_);
    // The whole holder, reward icons included, disappears when the building's bonus time is over,
    // and the text is then left as it was.
    holder_->setVisible(left > 0);
    if (left > 0)
        setLabelText(holder_->getChildByName("Text"), localizedFromCatalog("fat_asia_journey.csv", 14) + " " + formatDuration(left));
}

}  // namespace game
