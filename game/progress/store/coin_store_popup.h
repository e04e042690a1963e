// The coin store popup (coin packs, bundles, the welcome pack card) and the bundle result popup.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/progress/store/coin_store_state.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

namespace game {

class CoinStorePopup : public Popup {
public:
    static constexpr const char* kNodeName = "LayerStoreCoins";
    enum Tag { kClose = 0, kWelcomeBuy = 12, kTabCoins = 15, kTabBundles = 16 };
    // Child names of the store's scene file.
    static constexpr const char* kCoinsPage = "Panel_Main/Panel_Coins";
    static constexpr const char* kBundlesPage = "Panel_Main/Panel_Bundles";
    static constexpr const char* kBundleList = "Panel_Main/Panel_Bundles/ScrollView_Bundles";
    static constexpr const char* kWelcomeFrame = "Node_WelcomeFrame";  // inside the list
    static constexpr const char* kWelcomeCard = "Node_WelcomeFrame/Node_WelcomeCard";
    static constexpr float kBundleShift = 200.0f;
    static constexpr float kBuyTapHold = 1.0f;  // a second tap within this does not ask again

    bool init();
    const char* typeName() const override { return "CoinStorePopup"; }

    bool showsCoinsPage() const;
    engine::ui::ScrollView* bundleList() const { return list_; }
    engine::Node* welcomeFrame() const { return welcomeFrame_; }
    engine::Node* welcomeCard() const { return welcomeCard_; }
    engine::Node* bundleNode(int j) const;  // 0..4
    engine::ui::Button* closeButton() const { return close_; }

private:
    void showPage(bool coins);
    void onButton(int tag);
    void buy(int tag, int request);
    void bringWelcomePackIn();

    engine::Node* coinsPage_ = nullptr;
    engine::Node* bundlesPage_ = nullptr;
    engine::Node* coinsMark_ = nullptr;
    engine::Node* bundlesMark_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    engine::Node* welcomeFrame_ = nullptr;
    engine::Node* welcomeCard_ = nullptr;
    std::array<engine::Node*, kBundleCount> bundles_{};
};

// Lists what a bundle gave: the coin amount and the eight item slots of the bundle kinds.
class PurchaseCompletePopup : public Popup {
public:
    static constexpr int kSceneEntry = 4375;
    enum Tag { kOk = 1 };
    bool init();
    void showPurchasedItems(int coins, const std::array<int, kBundleSlotCount>& counts);
    engine::Node* slot(int i) const;  // 0..7
    const char* typeName() const override { return "PurchaseCompletePopup"; }
};

// The notice of a paid coin pack, on the themed scene file.
std::string coinPackNoticeSceneFile();
std::string coinStoreSceneFile();

// The purchase groups of this store (on the scene): one coin pack, then one bundle per pass.
void payCoinPackPurchase(engine::Scene* scene);
void payBundlePurchase(engine::Scene* scene);

}  // namespace game
