// The super roulette's 10x offer (one paid spin of the wheel of ten times the prizes) and its quit question.
#pragma once
#include "game/app/popup.h"
#include "game/events/roulette/super_roulette_state.h"

namespace engine {
class Timeline;
}

namespace game {

class SuperRoulette10xPopup : public Popup {
public:
    const char* typeName() const override { return "SuperRoulette10xPopup"; }
    bool init();
    void close() override;  // the close button asks first
    // Shows a delivered 10x spin, already stored: the wheel turns to its slot, the list shows the prize.
    void spinSuperRoulette10x(const RouletteSpin& spin);
    // Closes the offer with the give-up frames.
    void giveUp();

    bool isSpinning() const { return spinning_; }
    bool isLeaving() const { return isClosing() || gaveUp_; }
    engine::Node* wheel() const { return wheel_; }
    engine::Node* buyButton() const { return buy_; }

private:
    friend class Popup;
    SuperRoulette10xPopup() = default;
    void onButton(int tag);
    void onOpened() override;

    engine::Node* wheel_ = nullptr;
    engine::Node* buy_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Timeline* lightTimeline_ = nullptr;
    bool spinning_ = false;
    bool gaveUp_ = false;
};

class SuperRouletteQuitPopup : public Popup {
public:
    const char* typeName() const override { return "SuperRouletteQuitPopup"; }
    bool init();

private:
    friend class Popup;
    SuperRouletteQuitPopup() = default;
    void onButton(int tag);
};

// Item 47's delivery on scene: the spin already stored, shown on the open offer or on a new one.
void showSuperRoulette10xDelivery(engine::Node* scene, const RouletteSpin& spin);

}  // namespace game
