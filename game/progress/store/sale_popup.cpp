// The sale popups, their result popups and the sale purchase group.
#include "game/progress/store/sale_popup.h"

#include <array>

#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/store/sales_state.h"

namespace game {

// Builds the sale popups from one SaleOfferInfo row each, sends the purchase request when a buy
// button is tapped, and shows what a paid sale gave. initOffer does the shared work: it loads the
// scene, sets the texts and binds a single buy button if the row has a request. Payment is a
// separate step: paySalePurchase settles one pending sale, removes that sale's open popup and adds
// a result popup to the scene. The registrations at the end connect the popups to their layer ids,
// the purchase group and the automatic popup queue.
const SaleOfferInfo SalePopup::kInfo{"SalePopup", "LayerSale", 7, 2525, 65, 0, 2, 2, 1, 67};
// The last value is the request sent to buy, 50 plus the product item: 66 here stands for item 16.
const SaleOfferInfo SalePackPopup::kInfo{"SalePackPopup", "LayerSalePack", 8, 4334, 20, 5, 6, 2, 7, 66};
const SaleOfferInfo RushSalePopup::kInfo{"RushSalePopup", "LayerRushSale", 10, 1222, 20, 11, 12, 1, 7, 64};
const SaleOfferInfo FirstPurchaseSalePopup::kInfo{
    "FirstPurchaseSalePopup", "LayerFirstPurchaseSale", 11, 2491, 355, 9, 10, 1, 1, 63};
const SaleOfferInfo CoinsExtraSalePopup::kInfo{"CoinsExtraSalePopup", "LayerCoinsExtraSale", 21, 2504, 20, 42, -1, 0, 7, 98};
// Description -1 leaves that text out, and request -1 keeps initOffer from binding a buy button,
// as init binds four of its own.
const SaleOfferInfo BundleSalePopup::kInfo{"BundleSalePopup", "LayerBundleSale", 25, 6000, 20, 43, -1, 0, 1, -1};

namespace {

constexpr const char* kSalesTable = "fat_sales.csv";
constexpr const char* kPandaTable = "fat_panda_maze.csv";
constexpr int kDoneTitleTextId = 17;
constexpr int kOkTextId = 3;
constexpr int kResultZOrder = 10;
// Indexed by done kind and not sorted: kind 1 uses entry 2541, kind 5 uses 2543.
constexpr std::array<int, 6> kDoneSceneEntries{2539, 2541, 2545, 2547, 2549, 2543};

void setLabel(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(node)) b->setString(text);
}

// The picture title in language 0, the text title (from table or main texts) otherwise.
void showTitle(engine::Node* image, engine::Node* text, const std::string& title) {
    const bool picture = storedLanguageIndex() == 0;
    if (image) image->setVisible(picture);
    if (text) {
        setTextFromString(text, title);
        text->setVisible(!picture);
    }
}

void setButtonLabel(engine::ui::Button* button, const std::string& text) {
    if (!button) return;
    // A button may have no title renderer until a title is set, so an empty one is set first to
    // have something to write to.
    if (!button->getTitleRenderer()) button->setTitleText("");
    setTextFromString(button->getTitleRenderer(), text);
}

// Fills the route from T's kInfo, so the node name the popup is registered under is also the one
// paySalePurchase uses to find it again.
template <class T>
PopupLayerRoute saleRoute() {
    PopupLayerRoute r;
    r.layerId = T::kInfo.layerId;
    r.nodeName = [] { return std::string(T::kInfo.nodeName); };
    r.zOrder = 1;
    r.create = []() -> engine::RefPtr<engine::Node> { return Popup::create<T>(); };
    return r;
}

}  // namespace

// ---- the sale family ----

bool SaleOfferPopup::initOffer(const SaleOfferInfo& info) {
    info_ = &info;
    PopupFrame frame;
    frame.openTo = info.openTo;
    if (!Popup::init(poolString(info.sceneEntry), frame)) return false;
    // Its close asks the home scene for the next automatic popup, however it was opened.
    setQueued(true);
    if (auto* close = childAs<engine::ui::Button>("Panel_Main/Button_Close")) styleCloseButton(close);
    showTitle(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"),
              localizedFromCatalog(kSalesTable, info.titleId));
    if (info.descId >= 0)
        setTextFromStringArg(child("Panel_Main/Text_Desc"), localizedFromCatalog(kSalesTable, info.descId),
                             info.descLines);
    if (info.request >= 0) {
        auto* buy = childAs<engine::ui::Button>("Panel_Main/Button_Buy");
        // A row with a request but no buy button in its scene fails the whole init, while
        // BundleSalePopup just skips a missing button.
        if (!buy) return false;
        buy->setTag(kBuy);
        styleButton85(buy);
        setButtonLabel(buy, localizedFromCatalog(kSalesTable, info.buyLabelId));
        const int request = info.request;
        onTags({kBuy}, [this, request](int tag) { this->buy(tag, request); });
    }
    return true;
}

void SaleOfferPopup::buy(int tag, int request) {
    // Further taps on the same tag are ignored until releaseTap runs after kBuyTapHold, one
    // second, so a double tap sends one request.
    if (!takeFirstTap(tag)) return;
    playSoundEffect(kClickSound);
    sendJavaMessage(request);
    runAfterDelay(this, [this, tag] { releaseTap(tag); }, kBuyTapHold);
}

void FirstPurchaseSalePopup::onOpened() {
    // The opening runs to frame 355; from there frames 115 to 355 repeat, 240 frames or 4 seconds
    // at 60 per second. A closing popup is left alone so that the loop does not take over its
    // timeline.
    if (timeline() && !isClosing()) timeline()->gotoFrameAndPlay(kLoopFrom, kInfo.openTo, true);
}

bool BundleSalePopup::init() {
    if (!initOffer(kInfo)) return false;
    const std::string label = localizedFromCatalog(kSalesTable, kInfo.buyLabelId);
    for (int k = 1; k <= kBundleSaleCount; ++k) {
        const std::string path =
            k < kBundleSaleCount ? "Panel_Main/Node_Bundle" + std::to_string(k) + "/Button_Buy"
                                 : std::string("Panel_Main/Panel_Bundle4/Button_Buy");
        auto* buy = childAs<engine::ui::Button>(path);
        if (!buy) continue;
        buy->setTag(k);
        styleToggleButton(buy);
        setButtonLabel(buy, label);
    }
    setTextFromString(child("Panel_Main/Panel_Bundle4/Text_Info1"), localizedFromCatalog(kPandaTable, 37));
    setTextFromString(child("Panel_Main/Panel_Bundle4/Text_Info2"), localizedFromCatalog(kPandaTable, 38));
    // Tags 1 to 4 become requests 100 to 103, which are items 50 to 53 plus 50. Tag 1 equals kBuy,
    // but the two do not clash, as initOffer binds nothing when the request is -1.
    onTags({1, 2, 3, 4}, [this](int tag) { buy(tag, 99 + tag); });
    return true;
}

// ---- results ----

int saleDoneSceneEntry(int doneKind) {
    return doneKind >= 0 && doneKind < static_cast<int>(kDoneSceneEntries.size())
               ? kDoneSceneEntries[static_cast<std::size_t>(doneKind)]
               : -1;
}

bool SaleDonePopup::init(int doneKind) {
    const int entry = saleDoneSceneEntry(doneKind);
    if (entry < 0) {
        ENGINE_LOG_ERROR("sale done popup: kind %d out of range", doneKind);
        return false;
    }
    kind_ = doneKind;
    if (!Popup::init(poolString(entry))) return false;
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(0);
        styleButton85(ok);
        setTitleFromId(ok, kOkTextId);
        bindButton(ok, [this](int) { close(); });
    }
    showTitle(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), localizedString(kDoneTitleTextId));
    return true;
}

bool PurchaseRewardPopup::init(int bundle) {
    const int item = kFirstBundleSaleItem + bundle;
    const std::vector<SaleGoods> goods = saleProductGoods(item);
    if (bundle < 0 || bundle >= kBundleSaleCount || goods.empty()) {
        ENGINE_LOG_ERROR("purchase reward popup: bundle %d out of range", bundle);
        return false;
    }
    if (!Popup::init(poolString(kSceneEntry))) return false;
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(0);
        styleButton85(ok);
        setTitleFromId(ok, kOkTextId);
        bindButton(ok, [this](int) { close(); });
    }
    showTitle(child("Panel_Main/Image_Title"), child("Panel_Main/Text_Title"), localizedString(kDoneTitleTextId));

    // Bundle 3 has seven goods and takes the large panel; bundles 0 to 2 have four each. A goods
    // list of another size would still land in the four-slot panel.
    const bool wide = goods.size() == 7;
    engine::Node* four = child("Panel_Main/Panel_Slots4");
    engine::Node* seven = child("Panel_Main/Panel_Slots7");
    if (!four || !seven) return false;
    four->setVisible(!wide);
    seven->setVisible(wide);
    panel_ = wide ? seven : four;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        engine::Node* slot = engine::findChild(panel_, "Node_Slot" + std::to_string(i + 1));
        if (!slot) continue;
        // Coins must be the last entry of a goods list: the last slot is treated as coins whatever
        // its kind.
        const bool coins = i + 1 == goods.size();
        engine::RefPtr<engine::Node> icon = getItemIconNode(goods[i].kind, goods[i].count, 0, false);
        if (!icon) icon = engine::Node::create();
        icon->setScale(wide ? 0.7f : 0.8f);
        slot->addChild(icon.get(), 0, "item");
        engine::Node* count = icon->getChildByName("Text");
        if (count) {
            count->setPosition(count->getPosition() + engine::Vec2{30, 30});
            count->setScale(1.2f);
        }
        if (coins) {
            // The icon's own labels are hidden because the amount goes to Text_Coins instead,
            // 60000 for bundle 0, in thousands format.
            for (const auto& c : icon->getChildren())
                if (dynamic_cast<engine::ui::Text*>(c.get()) || dynamic_cast<engine::ui::TextBMFont*>(c.get()))
                    c->setVisible(false);
            setLabel(engine::findChild(panel_, "Text_Coins"), formatThousands(goods[i].count));
        }
    }
    return true;
}

// ---- the purchase group ----

void paySalePurchase(engine::Scene* scene) {
    // Payment comes first, so the goods are stored even if there is no scene to show a result on.
    const SalePayment paid = payNextSale();
    if (!paid || !scene) return;
    if (const PopupLayerRoute* route = popupLayerRoute(saleItemLayerId(paid.item))) {
        // Removed directly rather than through close(), so the paid offer is off the scene before
        // the result popup is added.
        if (engine::Node* open = scene->getChildByName(route->nodeName())) open->removeFromParent();
    }
    // Bundle sales carry done kind -1, which SaleDonePopup refuses, so the bundle number has to
    // decide first.
    if (paid.bundle >= 0) {
        if (auto popup = Popup::create<PurchaseRewardPopup>(paid.bundle))
            addPopupOnce(scene, popup.get(), PurchaseRewardPopup::kNodeName, kResultZOrder);
    } else if (auto popup = Popup::create<SaleDonePopup>(paid.doneKind)) {
        addPopupOnce(scene, popup.get(), SaleDonePopup::kNodeName, kResultZOrder);
    }
}

namespace {
const bool kRegistered = [] {
    registerPopupLayer(saleRoute<SalePopup>());
    registerPopupLayer(saleRoute<SalePackPopup>());
    registerPopupLayer(saleRoute<RushSalePopup>());
    registerPopupLayer(saleRoute<FirstPurchaseSalePopup>());
    registerPopupLayer(saleRoute<CoinsExtraSalePopup>());
    registerPopupLayer(saleRoute<BundleSalePopup>());
    registerPurchaseGroup(kPurchaseSales, "sales", paySalePurchase);
    // showCurrentSale marks the sale as shown, so salesCanShow turns false afterwards and the
    // automatic popup comes at most once per rotation.
    registerPopupCandidate(PopupQueueSlot::Sales, "sales", [](const PopupQueueContext&) {
        if (!salesCanShow()) return false;
        showCurrentSale();
        return true;
    });
    return true;
}();
}  // namespace

}  // namespace game
