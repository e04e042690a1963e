// The wish wheel panel: the bonus wheel and its lights, the spin, the bonus and the pack's buy button.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/events/wishwheel/wish_wheel_state.h"

namespace engine {
class Timeline;
}

namespace game {

class WishWheelPanel : public Popup {
public:
    const char* typeName() const override { return "WishWheelPanel"; }
    bool init();
    void close() override;

    void refreshWishWheelPanel();
    // The spin is stored at the press (tickets, count, best bonus); the sequence only shows it.
    void spinWishWheel();
    void showWishWheelBurst();

    bool isSpinning() const { return spinning_; }
    const WishSpin& lastSpin() const { return spin_; }
    engine::Node* wheel() const { return wheel_; }
    engine::Node* spinButton() const { return spin_button_; }
    engine::Node* buyButton() const { return buy_; }
    engine::Node* closeButton() const { return close_; }
    engine::Node* ticketText() const { return tickets_; }
    engine::Node* bonusText() const { return bonus_; }
    engine::Node* readyState() const { return ready_; }
    engine::Node* shortState() const { return short_; }
    engine::Node* flag() const { return flag_; }
    engine::Node* countText(int entry) const { return counts_[static_cast<std::size_t>(entry < 0 ? 0 : entry > 4 ? 4 : entry)]; }
    engine::Node* burstParent() const { return burstOrigin_ ? burstOrigin_->getParent() : nullptr; }

private:
    friend class Popup;
    WishWheelPanel() = default;
    void onButton(int tag);
    void setButtonsEnabled(bool on);
    void afterStop();
    void popAt(float seconds);
    void finishSpin();

    engine::Node* wheel_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Node* burstOrigin_ = nullptr;
    engine::Node* flag_ = nullptr;
    engine::Node* spin_button_ = nullptr;
    engine::Node* ready_ = nullptr;
    engine::Node* short_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* rewardBox_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* bonus_ = nullptr;
    engine::Node* badgeLabel_ = nullptr;
    engine::Timeline* glowTimeline_ = nullptr;
    engine::Node* buy_ = nullptr;
    engine::Node* close_ = nullptr;
    std::array<engine::Node*, kWishWheelPackEntries> counts_{};
    WishSpin spin_;
    bool spinning_ = false;
};

// Adds a panel to home under pool entry 5206 unless one is open; the panel or null.
WishWheelPanel* openWishWheelPanel(engine::Node* home);

}  // namespace game
