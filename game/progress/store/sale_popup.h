// The sale popup family, the sale done popup, the bundle sale result popup and the sale purchase check.
#pragma once
#include <string>

#include "game/app/popup.h"

namespace game {

// One member of the sale family: where it comes from and what it sells.
struct SaleOfferInfo {
    const char* typeName;
    const char* nodeName;  // the name the home scene adds it under
    int layerId;
    int sceneEntry;        // string-pool entry of the scene file
    int openTo;
    int titleId, descId, descLines;  // "fat_sales.csv"; descId -1: none
    int buyLabelId;
    int request;           // -1: the bundle sale's four buttons send 99 + tag
};

class SaleOfferPopup : public Popup {
public:
    enum Tag { kClose = 0, kBuy = 1 };
    static constexpr float kBuyTapHold = 1.0f;
    const SaleOfferInfo& info() const { return *info_; }
    const char* typeName() const override { return info_ ? info_->typeName : "SaleOfferPopup"; }

protected:
    bool initOffer(const SaleOfferInfo& info);
    void buy(int tag, int request);
    const SaleOfferInfo* info_ = nullptr;
};

class SalePopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    bool init() { return initOffer(kInfo); }
};
class SalePackPopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    bool init() { return initOffer(kInfo); }
};
class RushSalePopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    bool init() { return initOffer(kInfo); }
};
class FirstPurchaseSalePopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    static constexpr int kLoopFrom = 115;
    bool init() { return initOffer(kInfo); }

protected:
    void onOpened() override;  // from 355/60 s on, frames 115..355 loop
};
class CoinsExtraSalePopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    bool init() { return initOffer(kInfo); }
};
class BundleSalePopup : public SaleOfferPopup {
public:
    static const SaleOfferInfo kInfo;
    bool init();
};

// The thank-you popup of sale kinds 0..5.
class SaleDonePopup : public Popup {
public:
    static constexpr const char* kNodeName = "LayerPurchaseComplete";
    bool init(int doneKind);
    int doneKind() const { return kind_; }
    const char* typeName() const override { return "SaleDonePopup"; }

private:
    int kind_ = 0;
};

// What bundle sale b (0..3) gave; the goods were stored when the purchase was paid.
class PurchaseRewardPopup : public Popup {
public:
    static constexpr const char* kNodeName = "LayerNewYearSpecialsComplete";
    static constexpr int kSceneEntry = 6019;
    bool init(int bundle);
    engine::Node* panel() const { return panel_; }
    const char* typeName() const override { return "PurchaseRewardPopup"; }

private:
    engine::Node* panel_ = nullptr;
};

// Scene-file pool entry of a done-popup kind, or -1.
int saleDoneSceneEntry(int doneKind);
// The sale purchase group: one sale product per pass, its open popup closed, its result shown.
void paySalePurchase(engine::Scene* scene);

}  // namespace game
