// The dice journey's two shops and the three popups of a delivered pack.
#pragma once
#include "game/app/popup.h"
#include "game/events/dice_journey/dice_journey_state.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kJourneySuperShopName = "LayerAsiaJourneyShopSuperDice";
inline constexpr const char* kJourneyExtraShopName = "LayerAsiaJourneyShopExtra";
inline constexpr const char* kJourneyPackName = "LayerAsiaJourneyPackDelivered";

// Three products; a product tag sends the purchase request, the shop stays open.
class DiceJourneyShopPopup : public Popup {
public:
    enum Tag { kClose = 0, kFirst = 1, kLast = 3 };
    const char* typeName() const override { return "DiceJourneyShopPopup"; }
    // The request a product tag sends.
    int requestFor(int tag) const { return requestBase_ + tag; }
    void close() override;

protected:
    bool initShop(int sceneEntry, int bodyText, int requestBase);

private:
    int requestBase_ = 0;
};

class DiceJourneySuperDiceShopPopup : public DiceJourneyShopPopup {
public:
    const char* typeName() const override { return "DiceJourneySuperDiceShopPopup"; }
    bool init();
};
class DiceJourneyExtraShopPopup : public DiceJourneyShopPopup {
public:
    const char* typeName() const override { return "DiceJourneyExtraShopPopup"; }
    bool init();
};

// Shows a delivered pack, already granted; any button closes.
class DiceJourneyPackPopup : public Popup {
public:
    int item() const { return item_; }

protected:
    bool initPack(int item, int captionText);

private:
    int item_ = 0;
};
class DiceJourneySuperDiceOfferPopup : public DiceJourneyPackPopup {
public:
    const char* typeName() const override { return "DiceJourneySuperDiceOfferPopup"; }
    bool init(int item);
};
class DiceJourneyCoinsCompletePopup : public DiceJourneyPackPopup {
public:
    const char* typeName() const override { return "DiceJourneyCoinsCompletePopup"; }
    bool init(int item);
};
class DiceJourneyDiceCompletePopup : public DiceJourneyPackPopup {
public:
    const char* typeName() const override { return "DiceJourneyDiceCompletePopup"; }
    bool init(int item);
};

// Opens a shop on the home scene (one of each at a time).
void openJourneySuperDiceShop();
void openJourneyExtraShop();
// Without dice: the extra shop while the board's extra-shop mark shows, else the super dice shop.
void openJourneyNoDiceShop();

// The delivery of the journey packs: each pending item is granted as its counter is lowered and
// handed to its popup; then the board is refreshed (and pops its coins after an extra pack).
int payDiceJourneyPurchases(engine::Scene* scene);

}  // namespace game
