// The egg smash shop: the chain of offers, its rows, the take and the deliveries of the priced offers.
#pragma once
#include <array>
#include <vector>

#include "game/app/popup.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"

namespace engine {
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

struct EggShopOffer {
    int cents = 0;
    std::vector<EggReward> items;
};
// Offer i of the chain: the first 25 before the tail, then the last four looping.
EggShopOffer eggShopOffer(int i, bool tail);
EggShopOffer currentEggShopOffer(int row = 0);
// Java request of a price (0 for a free offer).
int eggShopRequest(int cents);
// Takes the first row: grants its goods and moves the chain on, in one step. Returns the goods.
std::vector<EggReward> takeEggShopOffer();

class EggSmashShopItem {
public:
    int offer = 0;
    bool active = false;
    engine::Node* node = nullptr;
    engine::ui::Button* take = nullptr;
    engine::Node* price = nullptr;
};

class EggSmashShopPopup : public Popup {
public:
    const char* typeName() const override { return "EggSmashShopPopup"; }
    bool init();
    void refreshEggSmashShopPopup();
    // The first row's goods (already stored) fly; then the chain slides on.
    void collectEggSmashShopItem(const std::vector<EggReward>& goods);
    const EggSmashShopItem& row(int i) const { return rows_[static_cast<std::size_t>(i < 0 ? 0 : i > 3 ? 3 : i)]; }

private:
    friend class Popup;
    EggSmashShopPopup() = default;
    void onTake(int row);
    std::array<EggSmashShopItem, 4> rows_{};
    std::array<engine::Vec2, 4> places_{};
    engine::Node* countdown_ = nullptr;
    engine::Node* cover_ = nullptr;
};

// The purchase check's part for items 62..65.
void payEggSmashPurchases(engine::Scene* scene);

}  // namespace game
