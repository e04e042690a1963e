// QuestWidget: the home quest button with its bubble, countdown, progress bar and the points' flight.
#pragma once
#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/widget.h"

namespace game {

class QuestRewardPopup;

class QuestWidget : public engine::Node {
public:
    static constexpr int kFlyingSuits = 15;
    static constexpr float kGainDelay = 1.0f;
    static constexpr float kSuitFlight = 1.0f;
    static constexpr float kSuitStagger = 0.043f;
    static constexpr float kBubbleAutoClose = 3.0f;
    static constexpr float kStopCloseDelay = 2.9f;

    static engine::RefPtr<QuestWidget> create(engine::Node* root);
    bool init(engine::Node* root);
    ~QuestWidget() override;

    void refreshQuestWidget();
    // The count of the points, stored whole at the bind, reaches the screen: the bar shows the
    // stored quest and the paid rewards are shown.
    void addQuestProgressStep();
    void showQuestBubble();
    void hideQuestBubble();
    void onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool isBubbleOpen() const { return bubbleOpen_; }
    engine::Node* root() const { return root_.get(); }
    engine::ui::Widget* button() const { return button_.get(); }
    engine::Node* iconHolder() const { return iconHolder_.get(); }
    const char* typeName() const override { return "QuestWidget"; }

private:
    void bind();
    void startGainAnimation();
    void onLastSuitArrived();
    void openBubble();
    QuestRewardPopup* rewardPopup();
    // The rewards paid and not yet shown, in the reward popup (it pays nothing).
    void showPaidRewards();
    void applyTheme();
    friend QuestWidget* attachQuestWidget(engine::Node* root, engine::Node* holder);

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::ui::Widget> button_;
    engine::RefPtr<engine::Node> bubble_, iconHolder_, title_, bar_, progressText_, timeText_, gainText_,
        buttonImage_;
    engine::Node* suits_[4] = {};
    engine::RefPtr<engine::Timeline> timeline_;
    bool bubbleOpen_ = false;
    int iconSerial_ = -1;
    // The quest as it stood before the count, shown until the last suit lands.
    struct Shown {
        int current = 0, target = 0, rewardKind = 0, rewardCount = 0;
    } shown_;
    bool holding_ = false;
    int gained_ = 0;
};

// Binds the widget over root (its scene's tree) and adds it to holder under pool entry 79's name.
QuestWidget* attachQuestWidget(engine::Node* root, engine::Node* holder);
// The bound widget of the running home scene, or null.
QuestWidget* currentQuestWidget();
void refreshQuestWidget();
void addQuestProgressStep();
void showQuestBubble();
void hideQuestBubble();

}  // namespace game
