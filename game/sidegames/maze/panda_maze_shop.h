// The panda maze goods shop, the pumpkin stash, their delivery popups and the purchase delivery.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace engine {
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class PandaMazeGhostlyGoodsPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeGhostlyGoodsPopup"; }
    bool init();
    engine::ui::Button* buyButton(int k) const { return buy_[static_cast<std::size_t>(k < 1 ? 0 : k > 4 ? 3 : k - 1)]; }

private:
    friend class Popup;
    PandaMazeGhostlyGoodsPopup() = default;
    std::array<engine::ui::Button*, 4> buy_{};
};

class PandaMazeStashPopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazeStashPopup"; }
    bool init();
    void close() override;
    void refreshPandaMazeStash();
    engine::ui::Button* buyButton() const { return buy_; }
    engine::Node* priceText() const { return price_; }
    engine::Node* readyMark() const { return mark_; }
    engine::Node* bar() const { return bar_; }

private:
    friend class Popup;
    PandaMazeStashPopup() = default;
    engine::ui::Button* buy_ = nullptr;
    engine::Node* price_ = nullptr;
    engine::Node* mark_ = nullptr;
    engine::Node* bar_ = nullptr;
};

// Shows a delivered ticket pack (stored at the delivery); its claim only flies it.
class PandaMazeGoodsPurchasedPopup : public Popup {
public:
    static int goodsPackIndex;
    const char* typeName() const override { return "PandaMazeGoodsPurchasedPopup"; }
    bool init();
    engine::ui::Button* claimButton() const { return claim_; }
    engine::Node* packLayout() const { return pack_; }

private:
    friend class Popup;
    PandaMazeGoodsPurchasedPopup() = default;
    void claim();
    engine::ui::Button* claim_ = nullptr;
    engine::Node* pack_ = nullptr;
};

// Shows the delivered stash goods (stored at the delivery); its claim only flies them.
class PandaMazePumpkinCompletePopup : public Popup {
public:
    const char* typeName() const override { return "PandaMazePumpkinCompletePopup"; }
    bool init();
    engine::ui::Button* claimButton() const { return claim_; }

private:
    friend class Popup;
    PandaMazePumpkinCompletePopup() = default;
    void claim();
    engine::ui::Button* claim_ = nullptr;
};

// The purchase check's part for items 66..71: stores the goods, empties the stash, opens the popup.
void payPandaMazePurchases(engine::Scene* scene);

}  // namespace game
