// The treasure wheel's small popups: the rewards and buy offers, the help page and the complete popup.
#pragma once
#include "game/app/popup.h"

namespace game {

// Shown on the wheel popup's first close while no slot is won in the run; it can buy a spin.
class TreasureWheelRewardsPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureWheelRewardsPopup"; }
    bool init();

private:
    friend class Popup;
    TreasureWheelRewardsPopup() = default;
};

// Shown instead once a slot is won; closed by the purchase delivery.
class TreasureWheelBuyPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureWheelBuyPopup"; }
    bool init();
    void hideTreasureWheelBuyPopup() { close(); }

private:
    friend class Popup;
    TreasureWheelBuyPopup() = default;
};

class TreasureWheelHelpPopup : public Popup {
public:
    const char* typeName() const override { return "TreasureWheelHelpPopup"; }
    bool init();

private:
    friend class Popup;
    TreasureWheelHelpPopup() = default;
};

// Shows the prize the spin paid at its press; its close posts "treasure_wheel_claimed".
class TreasureWheelCompletePopup : public Popup {
public:
    const char* typeName() const override { return "TreasureWheelCompletePopup"; }
    bool init();
    void close() override;

private:
    friend class Popup;
    TreasureWheelCompletePopup() = default;
};

// Item 12 on scene: one more bought spin; the open wheel refreshes, the offers go.
void payTreasureWheelPurchase(engine::Node* scene);

}  // namespace game
