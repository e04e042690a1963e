// The farm level-up popup: pays the level's coins and cash and unlocks its product.
#pragma once
#include "game/app/popup.h"

namespace game {

// A screen that holds back the end of a delivery while the level-up popup shows (the orders board).
class FarmOrderDeliveryTarget {
public:
    virtual ~FarmOrderDeliveryTarget() = default;
    virtual void finishFarmOrderDelivery() = 0;
};

class FarmLevelRewardPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_drop.csb";
    static constexpr const char* kNodeName = "FarmLayerLevelUp";
    bool init();
    const char* typeName() const override { return "FarmLevelRewardPopup"; }

private:
    void onOk();
};

// Adds the popup to the running home scene at depth 1; with no home scene the level pays at once.
void openFarmLevelRewardPopup();

}  // namespace game
