// The treasure wheel popup: the coin and booster wheels, the marks, the countdown, buy and spin.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "game/app/popup.h"
#include "game/events/countdown/event_countdown_label.h"

namespace game {

class TreasureWheelPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureWheelPopup"; }
    bool init();
    // The first press opens an offer (buy or rewards) and arms the close; the second closes.
    void close() override;

    void refreshTreasureWheel();
    // Uses a bought spin, paid at the press; the wheels and the complete popup only show it.
    void spinTreasureWheel();
    void onTreasureWheelClaimed();
    void tickTreasureWheelCountdown();

    bool isSpinning() const { return spinning_; }
    engine::Node* spinButton() const { return spin_; }
    engine::Node* buyButton() const { return buy_; }
    engine::Node* closeButton() const { return close_; }
    engine::Node* leftWheel() const { return leftWheel_; }
    engine::Node* rightWheel() const { return rightWheel_; }
    engine::Node* wheelPanel() const { return panel_; }
    engine::Node* slotLabel(int i) const { return labels_[static_cast<std::size_t>(i & 7)]; }
    engine::Node* slotMark(int i) const { return marks_[static_cast<std::size_t>(i & 7)]; }
    engine::Node* marksCounter() const { return counter_; }
    engine::Node* flyIcon() const { return fly_; }
    EventCountdownLabel* countdown() const { return countdown_.get(); }

private:
    friend class Popup;
    TreasureWheelPopup() = default;
    void onButton(int tag);
    void setBusyButtons(bool enabled);
    void claimDone();

    bool closeAsked_ = false;
    bool spinning_ = false;
    engine::Node* panel_ = nullptr;
    engine::Node* buy_ = nullptr;
    engine::Node* offerText_ = nullptr;
    engine::Node* boughtText_ = nullptr;
    engine::Node* caption_ = nullptr;
    engine::Node* noMark_ = nullptr;
    engine::Node* marksPanel_ = nullptr;
    engine::Node* counter_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* leftWheel_ = nullptr;
    engine::Node* rightWheel_ = nullptr;
    std::array<engine::Node*, 2> leftLights_{}, rightLights_{};
    engine::Node* spin_ = nullptr;
    engine::Node* faceIdle_ = nullptr;
    engine::Node* faceBought_ = nullptr;
    engine::Node* fly_ = nullptr;
    engine::Node* close_ = nullptr;
    std::array<engine::Node*, 8> labels_{}, marks_{};
    engine::RefPtr<EventCountdownLabel> countdown_;
};

}  // namespace game
