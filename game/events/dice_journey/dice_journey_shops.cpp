// The dice journey's two shops and the three popups of a delivered pack.
#include "game/events/dice_journey/dice_journey_shops.h"

#include <string>

#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/dice_journey/dice_journey_board.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Sells the journey's packs and delivers the bought ones. The two shops share initShop, and their
// buy buttons only send a purchase request. Delivery is separate: payDiceJourneyPurchases grants
// each pending pack, lowers its counter and opens a popup that just shows the goods. showGoods
// draws a pack for the shop rows and the delivery popups alike, from the same journeyPack entry
// that the grant uses.
constexpr const char* kTable = "fat_asia_journey.csv";
// Product tags 1 to 3 are added to these bases, so the extra shop sends requests 90 to 92 and the
// super dice shop 93 to 95.
constexpr int kSuperRequestBase = 92, kExtraRequestBase = 89;
constexpr int kSuperDiceItem = 32;
std::string text(int id) { return localizedFromCatalog(kTable, id); }

// The pack's goods as glowing icons, one per slot (dice last).
void showGoods(engine::Node* parent, const std::vector<engine::Node*>& slots, int item, float scale) {
    // An item outside the pack range gives an empty pack, and then no icon is drawn.
    const JourneyPack pack = journeyPack(item);
    std::vector<JourneyReward> goods;
    for (const auto& r : pack.items)
        if (r.kind >= 0) goods.push_back(r);
    // Dice are kept apart from the pack's items, so they are added as one more good at the end.
    if (pack.dice > 0) goods.push_back({kSuperDiceItem, pack.dice});
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Goods without a slot of their own go straight into the parent.
        engine::Node* slot = i < slots.size() ? slots[i] : parent;
        if (!slot) continue;
        if (auto icon = getItemGlowNode(goods[i].kind, goods[i].count, 0, true, false, 1.0f)) {
            icon->setScale(scale);
            // Icons sharing the parent stand 60 apart: three goods land at -60, 0 and 60.
            if (slot == parent) icon->setPositionX(-60.0f + 60.0f * static_cast<float>(i));
            slot->addChild(icon.get());
        }
    }
}

void refreshBoard() {
    if (DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current())) board->refreshDiceJourney();
}

template <class T>
void openShop(const char* name) {
    HomeScene* home = HomeScene::current();
    // The name serves as the lock: a shop already on the home scene is not opened a second time.
    if (!home || home->getChildByName(name)) return;
    if (auto shop = Popup::create<T>()) home->addChild(shop.get(), 4, name);
}

}  // namespace

bool DiceJourneyShopPopup::initShop(int sceneEntry, int bodyText, int requestBase) {
    // Has to be set for requestFor(), which the buy buttons call later with their tag.
    requestBase_ = requestBase;
    if (!Popup::init(poolString(sceneEntry))) return false;
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = child("Panel_Main/Image_Title")) p->setVisible(picture);
    if (engine::Node* t = child("Panel_Main/Text_Title")) {
        t->setVisible(!picture);
        setTextFromString(t, text(0));
    }
    setTextFromString(child("Panel_Main/Text_Body"), text(bodyText));
    setTextFromString(child("Panel_Main/Text_Note"), text(6));
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    for (int i = 0; i < 3; ++i) {
        engine::Node* row = child("Panel_Main/" + poolString(6641) + std::to_string(i));
        // A missing row or buy button fails the whole shop, unlike the titles and the close
        // button, which may be absent.
        if (!row) return false;
        const int tag = kFirst + i;
        // Requests 90..95 are 50 + the pack's item.
        showGoods(row->getChildByName("Node_Items"), {}, requestBase + tag - kJourneyPackRequestBase, 0.55f);
        auto* buy = dynamic_cast<engine::ui::Button*>(row->getChildByName("Button_Buy"));
        if (!buy) return false;
        // The tag is what the click handler gets back and turns into a request, so it must match
        // the pack drawn in this row.
        buy->setTag(tag);
        styleDeafButton(buy);
        setTextFromString(buy->getChildByName("Text"), text(45));
        bindButton(buy, [this](int t) {
            playSoundEffect(kClickSound);
            // Nothing is granted here; the pack arrives through payDiceJourneyPurchases once its
            // item counts as bought.
            sendJavaMessage(requestFor(t));
        });
    }
    return true;
}

// Refreshes the board on the first call only; while the popup is already closing, further calls
// skip it.
void DiceJourneyShopPopup::close() {
    if (!isClosing()) refreshBoard();
    Popup::close();
}

bool DiceJourneySuperDiceShopPopup::init() { return initShop(6638, 7, kSuperRequestBase); }
bool DiceJourneyExtraShopPopup::init() { return initShop(6639, 5, kExtraRequestBase); }

// Shared by the three delivery popups. It grants nothing, so building one again does not pay the
// pack twice.
bool DiceJourneyPackPopup::initPack(int item, int captionText) {
    item_ = item;
    if (!Popup::init(poolString(6640))) return false;
    setTextFromString(child("Panel_Main/Text_Title"), text(62));
    setTextFromString(child("Panel_Main/Text_Caption"), text(captionText));
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        styleButton85(ok);
        setTextFromId(ok->getChildByName("Text"), 48);
    }
    std::vector<engine::Node*> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(child("Panel_Main/Node_Slot" + std::to_string(i)));
    showGoods(root(), slots, item, 0.55f);
    // Hidden by default; DiceJourneyDiceCompletePopup shows it again after this while the super
    // pack runs.
    if (engine::Node* offer = child("Panel_Main/Image_Offer")) offer->setVisible(false);
    return true;
}

bool DiceJourneySuperDiceOfferPopup::init(int item) { return initPack(item, 21); }
bool DiceJourneyCoinsCompletePopup::init(int item) { return initPack(item, 20); }
bool DiceJourneyDiceCompletePopup::init(int item) {
    if (!initPack(item, 32)) return false;
    if (engine::Node* offer = child("Panel_Main/Image_Offer")) offer->setVisible(superPackSecondsLeft() > 0);
    return true;
}

void openJourneySuperDiceShop() { openShop<DiceJourneySuperDiceShopPopup>(kJourneySuperShopName); }
void openJourneyExtraShop() { openShop<DiceJourneyExtraShopPopup>(kJourneyExtraShopName); }

void openJourneyNoDiceShop() {
    DiceJourneyPanel* board = findDiceJourneyPanel(HomeScene::current());
    // Without a board on the home scene the super dice shop opens.
    if (board && board->extraShopMarkShown()) openJourneyExtraShop();
    else openJourneySuperDiceShop();
}

int payDiceJourneyPurchases(engine::Scene* scene) {
    int paid = 0;
    bool extra = false;
    for (int item = kJourneyFirstPackItem; item <= kJourneyLastPackItem; ++item) {
        // A loop, since the same pack may have been bought several times before delivery.
        while (isItemBought(item)) {
            // Lowered before the grant, and each turn depends on it: the loop ends when no bought
            // copy is left.
            markItemBought(item, false);
            // The goods go with the counter; the popup is handed the pack and only shows it.
            if (!journeyGrantPack(item)) break;
            ++paid;
            const JourneyPackPopup kind = journeyPack(item).popup;
            extra = extra || kind == JourneyPackPopup::CoinsComplete;
            // Without a scene the pack is still granted and counted; just its popup is left out.
            if (!scene) continue;
            engine::RefPtr<Popup> popup;
            if (kind == JourneyPackPopup::SuperDiceOffer) popup = Popup::create<DiceJourneySuperDiceOfferPopup>(item);
            else if (kind == JourneyPackPopup::CoinsComplete) popup = Popup::create<DiceJourneyCoinsCompletePopup>(item);
            else popup = Popup::create<DiceJourneyDiceCompletePopup>(item);
            if (popup) scene->addChild(popup.get(), 5, kJourneyPackName);
        }
    }
    // The board is refreshed once after all packs, not once per pack, and the coin pop also comes
    // once however many extra packs were paid.
    if (paid > 0 && scene)
        if (DiceJourneyPanel* board = findDiceJourneyPanel(scene)) {
            board->refreshDiceJourney();
            if (extra) board->popJourneyCoins();
        }
    return paid;
}

}  // namespace game
