// The home event's shop: one bought pack that unlocks two free ones, and the bought pack's popup.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace engine {
class Scene;
}

namespace game {

// How pack k (1..3) shows, from slots 4, 5 and 6 of the record.
struct HomeShopPackLook {
    bool enabled = false;  // its button takes taps
    bool open = false;     // open to buy or claim
    bool done = false;     // bought or claimed
    bool locked = false;   // packs 2 and 3 before pack 1 is bought
};
HomeShopPackLook homeShopPackLook(int pack);
enum class HomeShopClaim { Refused, Claimed, ClaimedAndReset };
// Pack 2 or 3 after pack 1 was bought: its slot set; the second claim clears the cycle. Saved.
HomeShopClaim claimHomeShopPack(int pack);
// The purchase check: flag 73 of the coin store pays pack 1 into the record and the inventory in
// one step, then shows the popup that flies what was paid. False when nothing was bought.
bool deliverHomeShopPurchase(engine::Scene* scene);

class HomeShopPopup : public Popup {
public:
    enum Tag { kClose = 0, kPack1 = 1, kPack2 = 2, kPack3 = 3 };
    static engine::RefPtr<HomeShopPopup> create();
    bool init();
    const char* typeName() const override { return "HomeShopPopup"; }
    void refreshHomeShop();
    void playShopRefreshAnimation();
    void onShopButton(int tag);
    engine::Node* packButton(int pack) const;  // 1..3
    engine::Node* packLock(int pack) const;
    engine::Node* closeButton() const { return close_; }
    engine::Node* sceneRoot() const { return root(); }
    static bool shaking(int pack);  // 2 or 3

private:
    friend class Popup;
    HomeShopPopup() = default;
    void shakeLock(int pack);
    void claim(int pack);
    void settle(float seconds);
    engine::Node* panel_ = nullptr;
    engine::Node* close_ = nullptr;
    std::array<engine::Node*, 3> cards_{};
    std::array<engine::Node*, 3> buttons_{};
};

class HomeShopCompletePopup : public Popup {
public:
    static engine::RefPtr<HomeShopCompletePopup> create();
    bool init();
    const char* typeName() const override { return "HomeShopCompletePopup"; }
    void onClaim();
    engine::Node* claimButton() const { return claim_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeShopCompletePopup() = default;
    engine::Node* panel_ = nullptr;
    engine::Node* claim_ = nullptr;
    bool claimed_ = false;
};

}  // namespace game
