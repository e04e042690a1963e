// The one-time welcome pack (product item 49): its offer rule, payment and its two popups.
#pragma once
#include "game/app/popup.h"
#include "game/app/popup_routing.h"

namespace game {

constexpr int kWelcomePackCoins = 25000;
constexpr int kWelcomePackExtraCards = 2;
constexpr int kWelcomePackMinLevel = 8;  // offered above level 7

// Never brought into the store and the player level is above 7.
bool welcomePackCanShow();
// The home queue's candidate: nothing shown yet, entry kind 0, the scene's level at least 10 and
// welcomePackCanShow(); opens layer 26 into the home. True when it opened.
bool offerWelcomePack(const PopupQueueContext& context);
// The purchase group of item 49: lowers its counter, stores "WelcomePack" 2 and the goods, shows the done popup.
void payWelcomePackPurchase(engine::Scene* scene);

// Advertises the pack; buy opens the coin store with the pack's card brought into view.
class WelcomePackPopup : public Popup {
public:
    static constexpr int kNodeEntry = 5281;
    enum Tag { kClose = 0, kBuy = 1 };
    bool init();
    // Once buy was tapped the popup leaves on its own road (to the store), not through close.
    void close() override;
    const char* typeName() const override { return "WelcomePackPopup"; }

private:
    void onBuy();
    bool buying_ = false;
};

class WelcomePackDonePopup : public Popup {
public:
    static constexpr const char* kNodeName = "LayerWelcomePackComplete";
    static constexpr int kSceneEntry = 2374;
    enum Tag { kOk = 1 };
    bool init();
    const char* typeName() const override { return "WelcomePackDonePopup"; }
};

}  // namespace game
