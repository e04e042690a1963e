// The dice dash's sale, pack-delivered and help popups.
#pragma once
#include "game/app/popup.h"

namespace game {

// Three dice packs for real money; a buy sends Java message 70 + pack and stays open.
class DiceDashSalePopup : public Popup {
public:
    static constexpr int kCloseTag = 4;
    const char* typeName() const override { return "DiceDashSalePopup"; }
    bool init();

private:
    friend class Popup;
    DiceDashSalePopup() = default;
    void onButton(int tag);
};

// Shows a pack the purchase dispatch already granted; OK announces the dice and the daily gift.
class DiceDashPackDeliveredPopup : public Popup {
public:
    const char* typeName() const override { return "DiceDashPackDeliveredPopup"; }
    bool init();
    void show(int pack);
    int shownPack() const { return pack_; }

private:
    friend class Popup;
    DiceDashPackDeliveredPopup() = default;
    void onOk();
    int pack_ = -1;
};

class DiceDashHelpPopup : public Popup {
public:
    const char* typeName() const override { return "DiceDashHelpPopup"; }
    bool init();

private:
    friend class Popup;
    DiceDashHelpPopup() = default;
};

// The purchase dispatch's group: every pending pack (store purchases 20..22) is granted as its
// counter is lowered, then shown by a delivery popup at z 3 on the scene. The packs paid.
int payDiceDashPurchases(engine::Scene* scene);

}  // namespace game
