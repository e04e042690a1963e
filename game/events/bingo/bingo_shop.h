// The bingo shop, its purchase-complete popup and the deliveries of its packs.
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

class BingoShopPopup : public Popup {
public:
    const char* typeName() const override { return "BingoShopPopup"; }
    bool init();
    void close() override;
    void refreshBingoShopLimit();
    engine::ui::Button* buyButton(int pack) const { return buy_[static_cast<std::size_t>(pack < 0 ? 0 : pack > 2 ? 2 : pack)]; }

private:
    friend class Popup;
    BingoShopPopup() = default;
    void onButton(int tag);
    std::array<engine::ui::Button*, 3> buy_{nullptr, nullptr, nullptr};
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* buyLook_ = nullptr;
    engine::Node* limitLook_ = nullptr;
};

// Shows a delivered pack (stored at the delivery); its claim only flies it.
class BingoShopTagPopup : public Popup {
public:
    static int buyIndex;
    const char* typeName() const override { return "BingoShopTagPopup"; }
    bool init();
    void claim();
    engine::ui::Button* claimButton() const { return claim_; }

private:
    friend class Popup;
    BingoShopTagPopup() = default;
    engine::ui::Button* claim_ = nullptr;
    engine::Node* pack_ = nullptr;
};

// The purchase handler's parts: packs 78..80, then the gift card 81.
void payBingoShopPurchases(engine::Scene* scene);
void payBingoGiftPurchase(engine::Scene* scene);

}  // namespace game
