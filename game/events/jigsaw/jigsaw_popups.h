// The jigsaw popups: roll reward, convert notice, dice shop, delivered pack and help.
#pragma once
#include "game/app/popup.h"
#include "game/events/jigsaw/jigsaw_state.h"

namespace game {

// What a roll paid (already stored); its button places the piece or flies the item.
class JigsawRewardPopup : public Popup {
public:
    const char* typeName() const override { return "JigsawRewardPopup"; }
    bool init(const JigsawRoll& roll);
    void claim();
    // From the claim to the removal: 1/3 s, +1.5 s for a piece, +5 s when it reached a milestone.
    float removalDelay() const;

private:
    friend class Popup;
    JigsawRewardPopup() = default;
    JigsawRoll roll_;
    bool claimed_ = false;
};

// Once, when the last page is complete: its 2,000 coins were stored with the roll; they fly here.
class JigsawConvertPopup : public Popup {
public:
    const char* typeName() const override { return "JigsawConvertPopup"; }
    bool init();

private:
    friend class Popup;
    JigsawConvertPopup() = default;
};

// Three dice packs; buy button b sends Java message 86 + b and the shop stays.
class JigsawShopPopup : public Popup {
public:
    const char* typeName() const override { return "JigsawShopPopup"; }
    bool init();

private:
    friend class Popup;
    JigsawShopPopup() = default;
};

// Shows a pack the purchase delivery already granted.
class JigsawPackDeliveredPopup : public Popup {
public:
    const char* typeName() const override { return "JigsawPackDeliveredPopup"; }
    bool init(int pack);
    int buyIndex() const { return buyIndex_; }

private:
    friend class Popup;
    JigsawPackDeliveredPopup() = default;
    int buyIndex_ = 0;
};

class JigsawHelpPopup : public Popup {
public:
    const char* typeName() const override { return "JigsawHelpPopup"; }
    bool init();

private:
    friend class Popup;
    JigsawHelpPopup() = default;
};

// The purchase group of items 37..39: each pending pack is granted as its counter drops, then its
// popup shows it; the open panel refreshes and, when there were no dice, plays its dice-out.
int payJigsawPurchases(engine::Scene* scene);

}  // namespace game
