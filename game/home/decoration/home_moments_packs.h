// The home event's four paid moments packs: the offer, the delivery and the bought pack's popup.
#pragma once
#include "game/app/popup.h"
#include "game/home/decoration/home_event_tables.h"

namespace engine {
class Scene;
}

namespace game {

constexpr int kHomeMomentsPacks = 4;
constexpr int kHomeMomentsCoinKind = 21;  // an amount of coins
// Item j (0-based, 0..4) of pack p; nothing past the pack's used items or the table.
HomeReward homeMomentsItem(int pack, int j);
int homeMomentsItemCount(int pack);  // the used items: max(1, maxIndex); 0 for a pack out of range
// Stores pack p's goods (coins for kind 21, items otherwise).
void payHomeMomentsPack(int pack);
// The purchase check: flags 74 to 77 in order; each set flag is lowered, its pack paid in the same
// step and its own popup opened. Returns the packs delivered.
int deliverHomeMomentsPurchases(engine::Scene* scene);

class HomeMomentsOfferPopup : public Popup {
public:
    static engine::RefPtr<HomeMomentsOfferPopup> create();
    bool init();
    const char* typeName() const override { return "HomeMomentsOfferPopup"; }
    void onOfferButton(int tag);
    engine::Node* buyButton(int tag) const;  // 1..4
    engine::Node* closeButton() const { return close_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeMomentsOfferPopup() = default;
    engine::Node* panel_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* buttons_[4] = {};
};

class HomeMomentsCompletePopup : public Popup {
public:
    static int buyIndex;  // the pack being delivered; each popup keeps its own copy
    static engine::RefPtr<HomeMomentsCompletePopup> create();
    bool init();
    const char* typeName() const override { return "HomeMomentsCompletePopup"; }
    void onClaim();
    int pack() const { return pack_; }
    engine::Node* row() const { return row_; }
    engine::Node* claimButton() const { return claim_; }
    engine::Node* sceneRoot() const { return root(); }

private:
    friend class Popup;
    HomeMomentsCompletePopup() = default;
    engine::Node* panel_ = nullptr;
    engine::Node* row_ = nullptr;
    engine::Node* claim_ = nullptr;
    int pack_ = 1;
    bool claimed_ = false;
};

}  // namespace game
