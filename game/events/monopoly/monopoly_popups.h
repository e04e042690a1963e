// The monopoly board's popups: help, pack shop, delivered pack, gift box and the reward after a building.
#pragma once
#include <array>
#include <vector>

#include "game/app/popup.h"
#include "game/events/monopoly/monopoly_state.h"

namespace game {

class MonopolyHelpPopup : public Popup {
public:
    const char* typeName() const override { return "MonopolyHelpPopup"; }
    bool init();

private:
    friend class Popup;
    MonopolyHelpPopup() = default;
};

// Three packs; buy tag p + 1 sends Java message 138 + tag.
class MonopolyPackShopPopup : public Popup {
public:
    const char* typeName() const override { return "MonopolyPackShopPopup"; }
    bool init();
    int iconCount(int pack) const;

private:
    friend class Popup;
    MonopolyPackShopPopup() = default;
};

// Shows a pack the purchase dispatch already granted.
class MonopolyPackDeliveredPopup : public Popup {
public:
    const char* typeName() const override { return "MonopolyPackDeliveredPopup"; }
    bool init();
    void show(int pack);
    int shownPack() const { return pack_; }

private:
    friend class Popup;
    MonopolyPackDeliveredPopup() = default;
    int pack_ = -1;
};

// Four boxes, three to open, stored from the landing; the claim pays the open ones at once.
class MonopolyGiftBoxPopup : public Popup {
public:
    static constexpr int kClaimTag = 5;
    const char* typeName() const override { return "MonopolyGiftBoxPopup"; }
    bool init();
    // Opens box k (0..3) as its touch does; false when it cannot open.
    bool openBox(int k);
    void claim();
    int openCount() const { return open_; }
    const std::vector<MonopolyGoods>& boxes() const { return boxes_; }

private:
    friend class Popup;
    MonopolyGiftBoxPopup() = default;
    void showBoxOpen(int k);
    std::vector<MonopolyGoods> boxes_;
    std::array<bool, 4> opened_{};
    int open_ = 0;
    bool claimed_ = false;
};

// The reward after a building: already paid with it; the claim flies it and finishes the building.
class MonopolyRewardItemsPopup : public Popup {
public:
    const char* typeName() const override { return "MonopolyRewardItemsPopup"; }
    bool init(std::vector<MonopolyGoods> rewards);

private:
    friend class Popup;
    MonopolyRewardItemsPopup() = default;
    void claim();
    std::vector<MonopolyGoods> rewards_;
};

// The purchase group of items 89..91: grants each pending pack, adds its popup, finishes the building.
int payMonopolyPurchases(engine::Scene* scene);

}  // namespace game
