// The home quest widget: binding, the 1 s refresh, the flight of level points and the progress steps.
#include "game/progress/quests/quest_widget.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "game/app/app_hooks.h"
#include "game/app/effect_helpers.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/level/level_flow.h"
#include "game/app/game_config_store.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/quests/quest_reward_popup.h"
#include "game/progress/quests/quest_state.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {

namespace {
// Builds the quest widget into each home scene and plays back a count that is already finished.
// bind settles all pending points in the store at once but keeps a copy of the old numbers in
// shown_, which refreshQuestWidget displays while holding_ is set. Suits then fly to the button,
// the bubble opens, and addQuestProgressStep drops the copy, so that the bar and icon jump to the
// stored state and the reward popup appears. Without new points, bind goes straight to rewards
// left unseen. The free functions at the end reach the current widget through gWidget.
constexpr int kSceneEntry = 72;
constexpr int kWidgetNameEntry = 79;
constexpr int kButtonEntry = 50;
constexpr int kButtonImageEntry = 51;
constexpr int kBubbleEntry = 267;
constexpr int kIconHolderEntry = 226;
constexpr int kSuitsEntry = 271;
constexpr int kSuitAEntry = 272;
constexpr int kSuitBEntry = 274;
constexpr int kProgressEntry = 279;
constexpr int kBarEntry = 229;
constexpr int kGainEntry = 270;
constexpr int kHitEffectEntry = 283;
constexpr int kBurstEffectEntry = 285;
constexpr int kRewardPopupEntry = 287;
constexpr int kTitleFirstId = 119;
constexpr float kRootScale = 1.2f;
constexpr engine::Vec2 kSuitStart{120, 43};
constexpr engine::Vec2 kSuitEnd{0, 20};
constexpr engine::Vec2 kHomePosition{260, 600};  // in the 1280-unit layout, right of the event icons
const engine::Color3B kGrey{180, 180, 180};
const engine::Color3B kWhite{255, 255, 255};

// Button pictures of UI themes 1..6; theme 0 keeps the scene's look.
constexpr const char* kThemePictures[] = {
    "note/lose/argu_mechanic.png", "note/coffee/most_those.png", "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png",
};

// A plain pointer that does not keep the widget alive; the destructor clears it.
QuestWidget* gWidget = nullptr;

engine::Node* suitPicture(engine::Node* parent, int entry) {
    engine::Node* suits = reward_frame::child(parent, kSuitsEntry);
    return suits ? reward_frame::child(suits, entry) : nullptr;
}

// Registered during static initialization, so the step is in place before a home scene is built.
// If the scene file does not load, the home scene simply has no quest widget.
const bool kHomeHook = [] {
    registerHomeBuildStep(kHomeBuildWidgets, "quest widget", [](HomeScene& home) {
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kSceneEntry));
        if (!root) return;
        root->setPosition(kHomePosition.x + static_cast<float>(layoutShiftX()), kHomePosition.y);
        attachQuestWidget(root.get(), &home);
        home.keepIconsClearOf(root.get());
    });
    return true;
}();
}  // namespace

engine::RefPtr<QuestWidget> QuestWidget::create(engine::Node* root) {
    auto widget = engine::makeRef<QuestWidget>();
    return widget->init(root) ? widget : nullptr;
}

QuestWidget::~QuestWidget() {
    // The comparison matters when a new home scene has attached its widget before the old one is
    // destroyed: the newer pointer must survive.
    if (gWidget == this) gWidget = nullptr;
}

bool QuestWidget::init(engine::Node* root) {
    if (!root) return false;
    root_ = root;
    root_->setVisible(canShowQuest());
    root_->setScale(kRootScale);
    timeline_ = engine::loadTimeline(poolString(kSceneEntry));
    if (timeline_) {
        root_->runAction(timeline_);
        timeline_->gotoFrameAndPause(0);
    }
    button_ = dynamic_cast<engine::ui::Widget*>(reward_frame::child(root_.get(), kButtonEntry));
    // The button and the bubble are required, and create returns null without them. The parts
    // fetched later, such as the bar, texts and icon holder, may be missing and are tested where
    // they are used.
    if (!button_) return false;
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouched(sender, type); });
    bubble_ = reward_frame::child(button_.get(), kBubbleEntry);
    if (!bubble_) return false;
    iconHolder_ = reward_frame::child(bubble_.get(), kIconHolderEntry);
    title_ = engine::findChild(bubble_.get(), "Text");
    // The same two suit entries exist under the button and under the bubble; all four pictures
    // change together with the quest type.
    suits_[0] = suitPicture(button_.get(), kSuitAEntry);
    suits_[1] = suitPicture(button_.get(), kSuitBEntry);
    suits_[2] = suitPicture(bubble_.get(), kSuitAEntry);
    suits_[3] = suitPicture(bubble_.get(), kSuitBEntry);
    if (engine::Node* progress = reward_frame::child(bubble_.get(), kProgressEntry)) {
        bar_ = reward_frame::child(progress, kBarEntry);
        progressText_ = engine::findChild(progress, "Text");
    }
    buttonImage_ = reward_frame::child(button_.get(), kButtonImageEntry);
    if (buttonImage_) timeText_ = engine::findChild(buttonImage_.get(), "Text");
    gainText_ = reward_frame::child(button_.get(), kGainEntry);
    if (gainText_) {
        gainText_->setVisible(false);
    }
    applyTheme();
    return true;
}

void QuestWidget::applyTheme() {
    const int theme = GameConfigStore::ui_theme;
    if (theme < 1 || theme > 6 || !buttonImage_) return;
    // Theme 1 takes picture 0 and theme 6 picture 5, so the range test above also guards the
    // array.
    setNodePicture(buttonImage_.get(), kThemePictures[theme - 1]);
    if (timeText_) timeText_->setColor(kWhite);
}

void QuestWidget::bind() {
    loadStoredQuestPoints();
    // This may start or replace a quest, so the numbers to hold back are read only afterwards.
    prepareQuestOnBind(secondsSinceLastWin());
    gained_ = questTempCount();
    if (gained_ >= 1) {
        // Taken before settleQuestPoints, which may overwrite all four values. For example, at
        // 40/50 with 15 points gained the display stays at 40/50 while the store already has the
        // next quest at 5.
        shown_ = {questCurrent(), questTarget(), questRewardKind(), questRewardCount()};
        holding_ = true;
        // The whole count in the bind's commit: the suits and the bar only show it.
        settleQuestPoints();
    }
    refreshQuestWidget();
    schedule([this](float) { refreshQuestWidget(); }, 1.0f, "quest_refresh");
    if (gained_ >= 1) startGainAnimation();
    else showPaidRewards();  // a count a kill cut short of its show
}

void QuestWidget::refreshQuestWidget() {
    if (questTarget() == 0) return;
    // Done before the texts are written, so the countdown and type shown belong to a quest whose
    // window is still open.
    replaceExpiredQuest();
    // No stored type is drawn as suit 0. The title text ids follow the same order, 119 to 122 for
    // suits 0 to 3.
    const int suit = getQuestType() < 0 ? 0 : getQuestType();
    if (title_) {
        setTextFromIdArg(title_.get(), kTitleFirstId + suit, 2);
    }
    const int current = holding_ ? shown_.current : questCurrent();
    const int target = holding_ ? shown_.target : questTarget();
    if (progressText_) setTextFromString(progressText_.get(), std::to_string(current) + "/" + std::to_string(target));
    if (timeText_) setTextFromString(timeText_.get(), formatDuration(questEndTime() - gameClockSeconds()));
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bar_.get()))
        bar->setPercent(target <= 0 ? 0.0f : static_cast<float>(current) * 100.0f / static_cast<float>(target));
    const std::string picture = "although/poker_front" + std::to_string(suit) + ".png";
    for (engine::Node* s : suits_) setNodePicture(s, picture);
    if (!iconHolder_) return;
    // A new quest takes the old reward's icon away.
    if (iconSerial_ != questSerial()) {
        iconHolder_->removeChildByName("item");
        iconSerial_ = questSerial();
    }
    // The icon is built only when absent, so the refresh each second does not recreate it.
    if (!iconHolder_->getChildByName("item")) {
        const int kind = holding_ ? shown_.rewardKind : questRewardKind();
        const int count = holding_ ? shown_.rewardCount : questRewardCount();
        if (engine::RefPtr<engine::Node> icon = getItemIconNode(kind, count, 5, true)) {
            icon->setScale(0.39f);
            iconHolder_->addChild(icon, 0, "item");
        }
    }
}

void QuestWidget::startGainAnimation() {
    if (gainText_) {
        setTextFromString(gainText_.get(), std::string("+").append(std::to_string(gained_)));
        const engine::Vec2 home = gainText_->getPosition();
        // The text rises for 2 s and fades during the last half second (1.5 + 0.5). Hide, Place
        // and the instant FadeIn then restore its position and opacity, ready for another run.
        gainText_->runAction(engine::Sequence::create(
            engine::DelayTime::create(kGainDelay), engine::Show::create(),
            engine::Spawn::create(
                engine::EaseCubicOut::create(engine::MoveBy::create(2.0f, {0, 50})),
                engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f))),
            engine::Hide::create(), engine::Place::create(home), engine::FadeIn::create(0)));
    }
    const int suit = getQuestType() < 0 ? 0 : getQuestType();
    const std::string picture = "although/match" + std::to_string(suit) + ".png";
    for (int i = 0; i < kFlyingSuits; ++i) {
        auto sprite = engine::Sprite::create();
        setNodePicture(sprite.get(), picture);
        sprite->setPosition(kSuitStart);
        sprite->setVisible(false);
        // Higher indexes are brighter; the value fits in a byte up to index 14, where it is 249.
        sprite->setOpacity(static_cast<std::uint8_t>(25 + 16 * i));
        root_->addChild(sprite);
        // The highest index has the shortest delay, one stagger, so this sprite is the first to
        // land. The bubble therefore opens on the first arrival, while the fainter suits are still
        // trailing in.
        const bool last = i == kFlyingSuits - 1;
        engine::RefPtr<engine::Node> rootRef = root_;
        // The callback holds references to the root and the widget, so both outlive the flight.
        // The parent test below skips the follow-up when the widget has left the scene in the
        // meantime.
        engine::RefPtr<QuestWidget> self(this);
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(kFlyingSuits - i) * kSuitStagger), engine::Show::create(),
            engine::BezierTo::create(kSuitFlight, fixedCurveControlPoint(kSuitStart, kSuitEnd, 1.0f, 0.3f),
                                     fixedCurveControlPoint(kSuitStart, kSuitEnd, 1.0f, 0.7f), kSuitEnd),
            engine::CallFunc::create([self, rootRef, last] {
                playSoundEffect("glassIsLan_mod_adapter");
                playTimelineOnce(rootRef.get(), poolString(kHitEffectEntry), kSuitEnd, 12);
                if (last && self->getParent()) self->onLastSuitArrived();
            }),
            engine::RemoveSelf::create()));
    }
}

// Opens the bubble without the automatic close of showQuestBubble; here addQuestProgressStep
// schedules the closing, after the new numbers are in place.
void QuestWidget::onLastSuitArrived() {
    playTimelineOnce(root_.get(), poolString(kBurstEffectEntry), kSuitEnd, 26);
    openBubble();
    runAfterDelay(this, [this] { addQuestProgressStep(); }, 0.2667f);
}

void QuestWidget::openBubble() {
    if (timeline_) timeline_->gotoFrameAndPlay(0, 15, false);
    bubbleOpen_ = true;
}

void QuestWidget::showQuestBubble() {
    openBubble();
    // Cancels the close timer of an earlier opening. hideQuestBubble leaves that timer running, so
    // without this a bubble closed and reopened by hand would shut too soon.
    bubble_->stopAllActions();
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleAutoClose),
                                                engine::CallFunc::create([this] { hideQuestBubble(); })));
}

void QuestWidget::hideQuestBubble() {
    // A tap and a timer may both ask for closing; the flag keeps the closing frames from playing a
    // second time.
    if (!bubbleOpen_) return;
    if (timeline_) timeline_->gotoFrameAndPlay(35, 50, false);
    bubbleOpen_ = false;
}

void QuestWidget::onButtonTouched(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    switch (type) {
    case T::Began:
        button_->setScale(0.95f);
        button_->setColor(kGrey);
        break;
    case T::Moved:
        break;
    case T::Ended:
        button_->setScale(1.0f);
        button_->setColor(kWhite);
        playSoundEffect("glassIsLan_bro_wine");
        if (bubbleOpen_) hideQuestBubble();
        else showQuestBubble();
        break;
    case T::Canceled:
        button_->setScale(1.0f);
        button_->setColor(kWhite);
        break;
    }
}

// The popup is a child of the widget's parent under a fixed name, so a later call finds the open
// one instead of stacking another. The parent owns it, and the returned pointer is only borrowed.
// Null when the widget has no parent or the popup cannot be built.
QuestRewardPopup* QuestWidget::rewardPopup() {
    engine::Node* holder = getParent();
    if (!holder) return nullptr;
    const std::string name = poolString(kRewardPopupEntry);
    if (auto* open = dynamic_cast<QuestRewardPopup*>(holder->getChildByName(name))) return open;
    engine::RefPtr<QuestRewardPopup> popup = QuestRewardPopup::create();
    if (!popup) return nullptr;
    holder->addChild(popup, 0, name);
    return popup.get();
}

void QuestWidget::showPaidRewards() {
    const std::vector<QuestReward> rewards = questRewardsToShow();
    if (rewards.empty()) return;
    QuestRewardPopup* popup = rewardPopup();
    if (!popup) {
        // With nothing to show them in, the rewards are dropped from the list; the items
        // themselves were credited when the points were settled.
        clearQuestRewardsToShow();
        return;
    }
    // Needed for rewards left over from an earlier run, where no points are pending and
    // prepareQuestOnBind has left the flag down. It keeps the home queue closed until the popup is
    // done.
    setQuestRewardPending(true);
    const engine::Vec2 start = reward_frame::worldPosition(iconHolder_ ? iconHolder_.get() : root_.get());
    for (const QuestReward& r : rewards) popup->addQuestReward(r.kind, r.amount, start);
    popup->showQuestRewards();
}

// Adds no points: it ends the held display. A call without a held count only refreshes the widget
// and schedules the bubble's closing.
void QuestWidget::addQuestProgressStep() {
    const bool counted = holding_;
    holding_ = false;
    // The quest serial was already noted by the refresh in bind, so the refresh below would keep
    // the old reward's icon unless it is removed here.
    if (iconHolder_) iconHolder_->removeChildByName("item");
    refreshQuestWidget();
    if (counted) showPaidRewards();
    runAfterDelay(this, [this] { hideQuestBubble(); }, kStopCloseDelay);
}

QuestWidget* attachQuestWidget(engine::Node* root, engine::Node* holder) {
    if (!root || !holder) return nullptr;
    engine::RefPtr<QuestWidget> widget = QuestWidget::create(root);
    if (!widget) return nullptr;
    holder->addChild(widget, 0, poolString(kWidgetNameEntry));
    // A root that already sits in a scene stays where it is; a freshly loaded one is placed under
    // the widget.
    if (!root->getParent()) widget->addChild(root);
    // Binding comes after addChild because showing leftover rewards needs the widget's parent to
    // hold the popup.
    widget->bind();
    gWidget = widget.get();
    return widget.get();
}

QuestWidget* currentQuestWidget() {
    // A widget that has been taken out of its scene but not yet destroyed counts as none.
    return gWidget && gWidget->getParent() ? gWidget : nullptr;
}

// This and the functions below do nothing when no home scene holds a widget, so callers need not
// check first.
void refreshQuestWidget() {
    if (QuestWidget* w = currentQuestWidget()) w->refreshQuestWidget();
}
void addQuestProgressStep() {
    if (QuestWidget* w = currentQuestWidget()) w->addQuestProgressStep();
}
void showQuestBubble() {
    if (QuestWidget* w = currentQuestWidget()) w->showQuestBubble();
}
void hideQuestBubble() {
    if (QuestWidget* w = currentQuestWidget()) w->hideQuestBubble();
}

}  // namespace game
