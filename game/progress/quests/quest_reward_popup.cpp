// The quest reward popup: icons fly into a row; the first tap sends each reward to the coin counter.
#include "game/progress/quests/quest_reward_popup.h"

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {

namespace {
// Shows rewards that settleQuestPoints has already credited, so nothing here changes the player's
// items. The popup starts hidden and lets touches through; the caller adds the rewards one by one,
// then calls showQuestRewards to reveal it and spread the icons. The first completed tap clears
// the stored list of rewards to show, starts the flights and the timed removal, and after a delay
// releases the pending flag that holds back the home popup queue. Leaving the scene untapped
// clears both at once.
constexpr int kSceneEntry = 5606;
constexpr int kPanelEntry = 3;
constexpr int kTitleTextEntry = 6;
constexpr int kTitlePictureEntry = 866;
constexpr int kTipEntry = 5612;
constexpr int kTapEntry = 50;
constexpr int kTitleTextId = 20;
constexpr int kTipTextId = 21;
constexpr engine::Vec2 kCoinShowerStart{640, 360};
const engine::Color3B kGrey{180, 180, 180};
const engine::Color3B kWhite{255, 255, 255};
}  // namespace

// b moves the 1280-unit layout to the middle of the real width, in whole units. Two icons stand
// 200 apart, longer rows 150 apart. With four icons the first lies at 640 + 150 * (0 - 1.5) = 415,
// then 565, 715 and 865, each plus b.
engine::Vec2 getQuestRewardSlotPosition(int count, int index) {
    const int b = (screenSize - 1280) / 2;
    int x = 640 + b;
    if (count == 2) {
        x = (index == 0 ? 540 : 740) + b;
    } else if (count == 3) {
        x = 490 + 150 * index + b;
    } else if (count >= 4) {
        return {640.0f + static_cast<float>(b) + 150.0f * (static_cast<float>(index) - (count - 1) / 2.0f), 410};
    }
    return {static_cast<float>(x), 410};
}

engine::RefPtr<QuestRewardPopup> QuestRewardPopup::create() { return Popup::create<QuestRewardPopup>(); }

bool QuestRewardPopup::initQuestRewardPopup() {
    PopupFrame frame;
    frame.openTo = 0;
    if (!Popup::init(poolString(kSceneEntry), frame)) return false;
    timeline()->gotoFrameAndPause(0);
    // Language index 0 shows its title as a picture; other indexes show the text node instead.
    const bool pictureTitle = storedLanguageIndex() == 0;
    engine::Node* panel = reward_frame::child(root(), kPanelEntry);
    if (!panel) return false;
    if (engine::Node* title = reward_frame::child(panel, kTitleTextEntry)) {
        setTextFromId(title, kTitleTextId);
        title->setVisible(!pictureTitle);
    }
    if (engine::Node* picture = reward_frame::child(root(), kTitlePictureEntry)) picture->setVisible(pictureTitle);
    setTextFromId(reward_frame::child(panel, kTipEntry), kTipTextId);
    tap_ = dynamic_cast<engine::ui::Widget*>(reward_frame::child(panel, kTapEntry));
    if (!tap_) return false;
    tap_->setTag(0);
    // The base bound tag 0 to close; this popup's tap collects first, with its own feedback.
    if (auto* button = dynamic_cast<engine::ui::Button*>(tap_.get())) button->setPressedActionEnabled(false);
    tap_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onQuestRewardTouched(sender, type); });
    icons_.clear();
    kinds_.clear();
    amounts_.clear();
    setVisible(false);
    setModal(false);  // hidden while the widget fills it: touches pass to the home scene
    return true;
}

// The three lists grow together, so one index names the icon, kind and amount of the same reward.
// The empty node used when no picture is found keeps them in step.
void QuestRewardPopup::addQuestReward(int kind, int amount, engine::Vec2 startPosition) {
    engine::RefPtr<engine::Node> icon = getItemGlowNode(kind, amount, 5, true, false, 1.0f);
    if (!icon) icon = engine::Node::create();  // the reward is still listed and paid
    icon->setScale(0.39f);
    icon->setPosition(reward_frame::toNodeSpace(this, startPosition));
    addChild(icon, 0, "item");
    icons_.push_back(icon);
    kinds_.push_back(kind);
    amounts_.push_back(amount);
}

void QuestRewardPopup::setModal(bool on) {
    for (engine::TouchListener* l : engine::TouchDispatcher::instance().listenersFor(this)) l->setEnabled(on);
}

// Call it after the last addQuestReward, because the row is laid out from the number of icons
// present now. Stopping old actions lets a repeated call send moving icons to new places.
void QuestRewardPopup::showQuestRewards() {
    setVisible(true);
    setModal(true);
    timeline()->gotoFrameAndPlay(0, 50, false);
    const int n = static_cast<int>(icons_.size());
    for (int i = 0; i < n; ++i) {
        playSoundEffect("thusactually");
        engine::Node* icon = icons_[static_cast<std::size_t>(i)].get();
        icon->stopAllActions();
        const engine::Vec2 slotWorld = getQuestRewardSlotPosition(n, i);
        icon->runAction(engine::Spawn::create(engine::MoveTo::create(1.0f, reward_frame::toNodeSpace(this, slotWorld)),
                                              engine::ScaleTo::create(1.0f, 0.8f)));
    }
}

void QuestRewardPopup::onQuestRewardTouched(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    switch (type) {
    case T::Began:
        tap_->setScale(0.95f);
        tap_->setColor(kGrey);
        break;
    case T::Moved:
        break;
    case T::Ended:
        tap_->setScale(1.0f);
        tap_->setColor(kWhite);
        collect();
        break;
    case T::Canceled:
        tap_->setScale(1.0f);
        tap_->setColor(kWhite);
        break;
    }
}

void QuestRewardPopup::collect() {
    // The first tap only. The rewards were paid with the quest's count: the flights only show them.
    if (collected_) return;
    collected_ = true;
    // With the record dropped now, a relaunch during the flights does not show the same rewards
    // again.
    clearQuestRewardsToShow();
    tap_->setEnabled(false);
    timeline()->gotoFrameAndPlay(80, 100, false);
    // The popup stays for kCloseDelay + kRemoveDelay = 1.5 s. The flag is released first because
    // it gates the home queue; only then does the follow-up layer open or check_show_layer go out.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCloseDelay), engine::CallFunc::create([] {
            setQuestRewardPending(false);
            if (const int layer = pendingFollowUpLayer(); layer >= 0) {
                showPopupLayer(layer);
            } else {
                engine::Notifications::instance().post("check_show_layer");
            }
        }),
        engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
            if (pendingFollowUpLayer() < 0) refreshBottomIcons();
        }),
        engine::RemoveSelf::create()));
    playSoundEffect("glassIsLan_cop_parser");

    // Flights go to the parent so that they outlive the popup.
    engine::Node* parent = getParent();
    const engine::Vec2 target = reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint());
    // Coins are summed into a single shower: rewards of 2000 and 4000 coins show as 6000. Other
    // kinds fly one by one from their icons.
    int coins = 0;
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (kinds_[i] == kItemCoins) {
            coins += amounts_[i];
            continue;
        }
        const engine::Vec2 from = reward_frame::toNodeSpace(parent, reward_frame::worldPosition(icons_[i].get()));
        showItemShownFlight(kinds_[i], parent, from, target, amounts_[i], 0.6f, false);
        playSoundEffect("thusactually");
    }
    if (coins > 0) showCoinsShownFlight(parent, reward_frame::toNodeSpace(parent, kCoinShowerStart), target, coins);
}

void QuestRewardPopup::onExit() {
    // Taken away untapped (its scene replaced): seen, if not to its end; the queue is no longer held.
    if (!collected_ && tap_) {
        collected_ = true;
        clearQuestRewardsToShow();
        setQuestRewardPending(false);
    }
    Popup::onExit();
}

}  // namespace game
