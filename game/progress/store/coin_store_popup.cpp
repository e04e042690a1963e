// The coin store popup, the bundle result popup and the payment of coin packs and bundles.
#include "game/progress/store/coin_store_popup.h"

#include "engine/actions/actions.h"
#include "engine/nodes/scene.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"

namespace game {
namespace {

constexpr int kTabCoinsTextId = 14;
constexpr int kTabBundlesTextId = 18;
constexpr int kWelcomeTitleTextId = 416;
// A row id in fat_sales.csv, not in the main text table that the title's id belongs to.
constexpr int kWelcomeDescSalesId = 45;
constexpr int kDoneTitleTextId = 17;
constexpr int kOkTextId = 3;
constexpr int kResultZOrder = 10;
const engine::Size kShiftedListInner{1527, 403};
constexpr float kWelcomeListStartX = 750;
constexpr float kWelcomeCardStartY = 660;
const engine::Vec2 kWelcomeCardPlace{105, 220};

// Covers both text node types that can carry a label here; null or another type is ignored.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(node)) b->setString(text);
}

// Accepts null, so optional nodes can be switched without a check at each call.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

}  // namespace

std::string coinStoreSceneFile() {
    return themedSceneFile("glassIsLan_empl_end_to_end.csb",
                           {"transitive/flus_care.csb", "yip/trav_longest.csb", "neighbour/trav_knapsack.csb",
                            "everyone/ole_factory.csb", "finalization/nest_neck.csb", "boss/nest_write_ahead.csb"});
}

std::string coinPackNoticeSceneFile() {
    return themedSceneFile("glassIsLan_empl_sell.csb",
                           {"transitive/flus_placeholder.csb", "yip/trav_member.csb", "neighbour/trav_look.csb",
                            "everyone/ole_multiply.csb", "finalization/nest_key.csb", "boss/nest_praise.csb"});
}

// ---- CoinStorePopup ----

bool CoinStorePopup::init() {
    PopupFrame frame;
    frame.openTo = 35;
    if (!Popup::init(coinStoreSceneFile(), frame)) return false;
    coinsPage_ = child(kCoinsPage);
    bundlesPage_ = child(kBundlesPage);
    list_ = childAs<engine::ui::ScrollView>(kBundleList);
    close_ = childAs<engine::ui::Button>("Panel_Main/Button_Close");
    auto* tabCoins = childAs<engine::ui::Button>("Panel_Main/Button_TabCoins");
    auto* tabBundles = childAs<engine::ui::Button>("Panel_Main/Button_TabBundles");
    coinsMark_ = child("Panel_Main/Image_TabCoinsMark");
    bundlesMark_ = child("Panel_Main/Image_TabBundlesMark");
    // Only the two pages and the bundle list are required. The other nodes may be absent and are
    // tested where they are used. The list must be known before the welcome nodes are looked up
    // inside it.
    if (!coinsPage_ || !bundlesPage_ || !list_) return false;
    welcomeFrame_ = engine::findChild(list_, kWelcomeFrame);
    welcomeCard_ = engine::findChild(list_, kWelcomeCard);

    showPage(true);
    setTitleFromId(tabCoins, kTabCoinsTextId);
    setTitleFromId(tabBundles, kTabBundlesTextId);
    if (tabCoins) tabCoins->setTag(kTabCoins);
    if (tabBundles) tabBundles->setTag(kTabBundles);

    // The pack number k starts at 1 and serves three ends: the node's name, the price and amount
    // lookups, and the button's tag, which onButton later passes on as the item to buy.
    for (int k = 1; k <= kCoinPackCount; ++k) {
        engine::Node* pack = engine::findChild(coinsPage_, "Node_Pack" + std::to_string(k));
        if (!pack) continue;
        if (auto* buy = dynamic_cast<engine::ui::Button*>(engine::findChild(pack, "Button_Buy"))) {
            buy->setTag(k);
            buy->setTitleText(coinPackPriceLabel(k));
        }
        setLabel(engine::findChild(pack, "Text_Coins"), formatThousands(storeCoinAmount(k)));
        show(engine::findChild(pack, "Image_Marker"), false);
    }

    list_->setScrollBarWidth(0);
    for (int j = 0; j < kBundleCount; ++j) {
        engine::Node* bundle = engine::findChild(list_, "Node_Bundle" + std::to_string(j + 1));
        // Stored even when null, so the index stays equal to the bundle's number; loops over
        // bundles_ therefore test each entry.
        bundles_[static_cast<std::size_t>(j)] = bundle;
        if (!bundle) continue;
        if (auto* buy = dynamic_cast<engine::ui::Button*>(engine::findChild(bundle, "Button_Buy")))
            buy->setTag(kFirstBundleItem + j);
    }
    if (close_) close_->setTag(kClose);

    if (welcomeCard_) {
        setTextFromId(engine::findChild(welcomeCard_, "Text_Title"), kWelcomeTitleTextId);
        setTextFromString(engine::findChild(welcomeCard_, "Text_Desc"),
                          localizedFromCatalog("fat_sales.csv", kWelcomeDescSalesId));
        if (auto* buy = dynamic_cast<engine::ui::Button*>(engine::findChild(welcomeCard_, "Button_Buy"))) {
            buy->setTag(kWelcomeBuy);
            styleToggleButton(buy);
        }
    }
    // Hidden by default; only the two welcome cases at the end of init show it again.
    show(welcomeFrame_, false);

    // Lists the tags routed to onButton. A new pack or bundle needs its tag here as well as in the
    // range test of onButton.
    onTags({kTabCoins, kTabBundles, kWelcomeBuy, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
           [this](int tag) { onButton(tag); });

    // The two cases end in the same list layout. The first moves the pack in with an animation,
    // the second finds it already in the store and sets the widened list and shifted bundles
    // directly.
    if (takeShowWelcomePack()) {
        bringWelcomePackIn();
    } else if (welcomePackStage() == kWelcomePackInStore) {
        show(welcomeFrame_, true);
        list_->setInnerContainerSize(kShiftedListInner);
        for (engine::Node* b : bundles_)
            if (b) b->setPositionX(b->getPositionX() + kBundleShift);
    }
    return true;
}

// Plays the welcome pack's entrance: the list scrolls back, the card drops into its place, then
// the bundles move aside for it. It opens the bundles page first, since init left the coins page
// showing.
void CoinStorePopup::bringWelcomePackIn() {
    showPage(false);
    show(welcomeFrame_, true);
    // Closing is held off until the sequence below ends, 1.0 + 0.5 + 0.4 = 1.9 seconds later.
    // Every path through this method must enable the button again.
    if (close_) close_->setEnabled(false);
    // The list is put off its start at x 750 with its height kept, so the scroll to 0 percent has
    // a distance to travel.
    list_->setInnerContainerPosition({kWelcomeListStartX, list_->getInnerContainerPosition().y});
    list_->scrollToPercentHorizontal(0, 5.0f, true);
    if (welcomeCard_) {
        // Only y is set, to 660; the later MoveTo brings the card to (105, 220), so any difference
        // in x is closed during the same half second.
        welcomeCard_->setPositionY(kWelcomeCardStartY);
        // The callbacks hold this reference, so the popup stays alive for as long as the pending
        // action does.
        engine::RefPtr<CoinStorePopup> self(this);
        welcomeCard_->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::MoveTo::create(0.5f, kWelcomeCardPlace),
            engine::CallFunc::create([self] {
                // The inner area is widened before the bundles move, so their shifted places lie
                // within the scrollable size.
                self->list_->setInnerContainerSize(kShiftedListInner);
                for (engine::Node* b : self->bundles_)
                    if (b) b->runAction(engine::MoveBy::create(0.4f, {kBundleShift, 0}));
            }),
            engine::DelayTime::create(0.4f), engine::CallFunc::create([self] {
                if (self->close_) self->close_->setEnabled(true);
            })));
    } else if (close_) {
        // Without a card no sequence runs to enable the button, so it is done here.
        close_->setEnabled(true);
    }
    // Set as soon as the entrance starts, not when it ends. A store built after this point takes
    // the direct layout in init if the entrance is not requested again.
    setWelcomePackStage(kWelcomePackInStore);
}

// Page and mark change together, so exactly one tab looks selected.
void CoinStorePopup::showPage(bool coins) {
    show(coinsPage_, coins);
    show(coinsMark_, coins);
    show(bundlesPage_, !coins);
    show(bundlesMark_, !coins);
}

bool CoinStorePopup::showsCoinsPage() const { return coinsPage_ && coinsPage_->isVisible(); }

engine::Node* CoinStorePopup::bundleNode(int j) const {
    return j >= 0 && j < kBundleCount ? bundles_[static_cast<std::size_t>(j)] : nullptr;
}

void CoinStorePopup::onButton(int tag) {
    playSoundEffect(kClickSound);
    switch (tag) {
    case kTabCoins: showPage(true); break;
    case kTabBundles: showPage(false); break;
    // The welcome button's tag is not an item number, unlike those of packs and bundles, so the
    // item is named separately. The tag still goes along as the key of the tap guard.
    case kWelcomeBuy: buy(tag, purchaseRequest(kWelcomePackItem)); break;
    default:
        // The range runs from the first coin pack to the last bundle, where the tag is the item
        // number; any other tag only plays the click.
        if (tag >= 1 && tag <= kFirstBundleItem + kBundleCount - 1) buy(tag, purchaseRequest(tag));
        break;
    }
}

// Only sends the request. Nothing is paid here; goods are handed out by the payment functions
// registered at the end.
void CoinStorePopup::buy(int tag, int request) {
    // One request per tap burst: the Java part's billing dialog takes a moment to cover the store.
    if (!takeFirstTap(tag)) return;
    sendJavaMessage(request);
    // The hold is kept per tag, so one button's hold does not use up another's. Without the
    // release, the button would refuse later taps.
    runAfterDelay(this, [this, tag] { releaseTap(tag); }, kBuyTapHold);
}

// ---- PurchaseCompletePopup ----

bool PurchaseCompletePopup::init() {
    if (!Popup::init(poolString(kSceneEntry))) return false;
    setTextFromId(child("Panel_Main/Text_Title"), kDoneTitleTextId);
    if (auto* ok = childAs<engine::ui::Button>("Panel_Main/Button_Ok")) {
        ok->setTag(kOk);
        styleButton85(ok);
        setTitleFromId(ok, kOkTextId);
    }
    onTags({kOk}, [this](int) { close(); });
    return true;
}

// Maps index 0 to Node_Slot1 and so on; an index out of range gives null.
engine::Node* PurchaseCompletePopup::slot(int i) const {
    if (i < 0 || i >= kBundleSlotCount) return nullptr;
    return child("Panel_Main/Node_Slot" + std::to_string(i + 1));
}

// Expects counts in the order of the slots. A count of 3 shows as x3, and a slot with a count of 0
// is hidden, so the popup lists only what was in the bundle.
void PurchaseCompletePopup::showPurchasedItems(int coins, const std::array<int, kBundleSlotCount>& counts) {
    setLabel(child("Panel_Main/Text_Coins"), formatThousands(coins));
    for (int i = 0; i < kBundleSlotCount; ++i) {
        engine::Node* s = slot(i);
        if (!s) continue;
        const int n = counts[static_cast<std::size_t>(i)];
        setLabel(engine::findChild(s, "Text_Count"), "x" + std::to_string(n));
        s->setVisible(n > 0);
    }
}

// ---- payment ----

void payCoinPackPurchase(engine::Scene* scene) {
    // The payout is taken before the scene is looked at, so a missing scene costs the player the
    // notice but not the coins. An empty payout shows nothing.
    const StorePayout paid = payNextCoinPack();
    if (!paid || !scene) return;
    auto notice = initNoticePopup(coinPackNoticeSceneFile(), kDoneTitleTextId, kDoneTitleTextId, kOkTextId);
    // The message is the amount, set below.
    if (!notice) return;  // the coins are already stored
    notice->setMessage(std::to_string(paid.coins), 1.0f);
    scene->addChild(notice.get(), kResultZOrder);
}

void payBundlePurchase(engine::Scene* scene) {
    // Pays first and shows afterwards, in the same order as for coin packs: failing to build the
    // popup must not undo or delay the payout.
    const StorePayout paid = payNextBundle();
    if (!paid || !scene) return;
    auto popup = Popup::create<PurchaseCompletePopup>();
    if (!popup) return;  // the goods are already stored
    scene->addChild(popup.get(), kResultZOrder);
    popup->showPurchasedItems(paid.coins, paid.counts);
}

namespace {
// Runs during static initialization, which connects the store and both payment groups without a
// call from elsewhere. The returned true only gives the constant a value.
const bool kRegistered = [] {
    setCoinStoreFactory([]() -> engine::RefPtr<engine::Node> { return Popup::create<CoinStorePopup>(); });
    registerPurchaseGroup(kPurchaseCoinPacks, "coin packs", payCoinPackPurchase);
    registerPurchaseGroup(kPurchaseBundles, "bundles", payBundlePurchase);
    return true;
}();
}  // namespace

}  // namespace game
