// The exclusive offer: the popup of sale kind 2, one product (item 15) for real money.
#pragma once
#include "game/app/popup.h"

namespace game {

class ExclusiveOfferPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "popup/exclusive_offer.csb";
    static constexpr const char* kNodeName = "LayerExclusiveOffer";
    static constexpr int kLayerId = 9;
    static constexpr int kRequest = 65;
    static constexpr float kBuyTapHold = 1.0f;
    enum Tag { kClose = 0, kBuy = 1 };

    bool init();
    const char* typeName() const override { return "ExclusiveOfferPopup"; }

private:
    void buy(int tag);
};

}  // namespace game
