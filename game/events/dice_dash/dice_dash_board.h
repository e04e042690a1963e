// The dice dash board screen (home layer 1) and the popups that live on it.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "game/app/popup.h"
#include "game/events/dice_dash/dice_dash_state.h"

namespace engine {
class SkeletonNode;
namespace ui {
class LoadingBar;
}
}  // namespace engine

namespace game {

// Screen position of cell 0..29 (clamped); the marker stands 46 above it, a tool 10 above.
engine::Vec2 diceDashCellPosition(int cell);
constexpr float kDashMarkerLift = 46, kDashToolLift = 10;

class DiceDashEventManager : public Popup {
public:
    enum Tag { kClose = 0, kRoll = 1, kSale = 2, kHelp = 3, kOutBuy = 5, kOutClose = 6 };
    static constexpr float kMoveDelay = 1.5f, kJumpTime = 0.2f, kTokenTime = 0.5f, kSaleDelay = 0.4f;

    // The board on screen, or null.
    static DiceDashEventManager* instance();
    const char* typeName() const override { return "DiceDashEventManager"; }
    ~DiceDashEventManager() override;
    bool init();

    void onButton(int tag);
    void roll();
    // Everything the stored keys show: counts, bar, tools, marker, texts.
    void refreshAll();
    bool isMoving() const { return moving_; }
    int toolCount() const { return static_cast<int>(tools_.size()); }
    engine::Node* marker() const { return marker_; }
    engine::Node* outOfDicePanel() const { return outOfDice_; }
    engine::Node* timedGift() const { return gift_.get(); }
    const DiceDashRoll& lastRoll() const { return play_.roll; }

    // Background and stage effects, created once; their removers.
    void addBackgroundEffect(engine::Node* parent);
    void removeBackgroundEffect();
    void showStageEffect();
    void removeStageEffect();
    void removeStageRewardPopup();
    void removeLevelCompletePopup();
    void offerFirstGift();
    void close() override;

private:
    friend class Popup;
    DiceDashEventManager() = default;
    void layOutTools();
    void showDice(const DiceDashRoll& r);
    void step(std::size_t index);
    void land();
    void settle();
    void flyToken(int money);
    void showPaid(const DiceDashReward& reward, bool chest);
    void placeTimedGift(bool now);
    void refreshGift();
    void refreshCountdown();
    void openStageReward(std::vector<DiceDashReward> rewards);
    void openLevelComplete();

    engine::Node* board_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Node* outOfDice_ = nullptr;
    engine::Node* guide_ = nullptr;
    engine::Node* rollGuide_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> tools_;
    engine::RefPtr<engine::Node> gift_;
    engine::RefPtr<engine::Node> bgEffect_;
    DiceDashPlay play_;  // the roll being replayed; stored whole at its press
    int shownMoney_ = -1;  // the bar's money while the tokens fly; -1: the stored value
    bool moving_ = false;
};

// Stage reward: the three rewards already paid, shown until collected.
class DiceDashStageRewardPopup : public Popup {
public:
    const char* typeName() const override { return "DiceDashStageRewardPopup"; }
    bool init(std::vector<DiceDashReward> rewards);
    const std::vector<DiceDashReward>& rewards() const { return rewards_; }

private:
    friend class Popup;
    DiceDashStageRewardPopup() = default;
    std::vector<DiceDashReward> rewards_;
};

// Level complete: counts up to the level reward, then adds the gold stars; collect pays the sum.
class DiceDashLevelCompletePopup : public Popup {
public:
    static constexpr float kTick = 0.04f;
    const char* typeName() const override { return "DiceDashLevelCompletePopup"; }
    bool init();
    int shown() const { return shown_; }
    bool counted() const { return counted_; }

private:
    friend class Popup;
    DiceDashLevelCompletePopup() = default;
    void tick();
    void collect();
    int shown_ = 0;
    int target_ = 0;
    bool counted_ = false;
};

// The first-purchase gift: 5 dice after a purchase, else 1.
class DiceDashFirstGiftPopup : public Popup {
public:
    const char* typeName() const override { return "DiceDashFirstGiftPopup"; }
    bool init();
    int offered() const { return offered_; }

private:
    friend class Popup;
    DiceDashFirstGiftPopup() = default;
    int offered_ = 1;
};

}  // namespace game
