// The ruby market popup, its buying rules and the purchase-complete popup.
#include "game/merge/stores/merge_ruby_market_popup.h"

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/popups/merge_info_popups.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/stores/merge_stores.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"

namespace game {
namespace {

// Draws the market's offers, sells them for rubies or coins and redraws the slots after each sale.
// A touch arrives as a tag whose range picks item information, a paid refresh or a purchase. The
// popup keeps a copy of the offers it last drew, and buy() compares it with the current ones
// before anything is charged. The two charging functions know nothing of the popup, so the caller
// redraws after they succeed. A one-second tick updates the countdown and redraws once the refill
// time has changed.
enum Tag { kClose = 0, kInfoFirst = 1, kRefresh = 9, kBuyFirst = 10 };

PopupFrame marketFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    return f;
}

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

// Stock counts too: a slot drawn with 2 left that now holds 1 is a different offer, so the tap
// redraws it instead of selling it.
bool sameOffer(const RubyMarketOffer& a, const RubyMarketOffer& b) {
    return a.kind == b.kind && a.level == b.level && a.stock == b.stock && a.pricePercent == b.pricePercent &&
           a.currency == b.currency && a.basePrice == b.basePrice;
}

}  // namespace

std::string rubyOfferBadge(const RubyMarketOffer& offer) {
    // The stored percent is the part the player pays, so 70 gives "30". Below 1 there is no
    // discount, and the slot then shows the base price.
    return offer.pricePercent < 1 ? std::string() : std::to_string(100 - offer.pricePercent);
}

// Every refusal returns before anything is charged or queued, so a failed call leaves balances,
// queue and stock as they were. Each currency checks its own balance first; a balance equal to the
// price is enough.
RubyBuyResult buyRubyMarketOffer(const RubyMarketOffer& offer) {
    if (offer.stock < 1 || offer.kind == 0) return RubyBuyResult::NotForSale;
    const int price = rubyOfferPrice(offer);
    switch (offer.currency) {
    case 2:
        if (mergeRubyCount() < price) return RubyBuyResult::RubiesShort;
        addMergeRubies(-price);
        break;
    case 1:
        if (getCoins() < price) return RubyBuyResult::CoinsShort;
        addCoins(-price);
        break;
    // A free offer skips the charge but still goes through the queue and the stock below.
    case 0: break;
    // An unknown currency must stop here, or the item would be queued unpaid.
    default: return RubyBuyResult::NotForSale;
    }
    // Reached only once the offer is paid for or free. The item goes to a queue, not straight to
    // the board, and the offer is marked by kind and level, not by its slot number.
    queueMergeItemToAdd(offer.kind, offer.level);
    markRubyMarketBought(offer.kind, offer.level);
    return RubyBuyResult::Bought;
}

bool refreshRubyMarketForRubies() {
    // Exactly 20 rubies is enough and leaves 0; with 19 the offers stay as they are.
    if (mergeRubyCount() < kRubyMarketRefreshCost) return false;
    addMergeRubies(-kRubyMarketRefreshCost);
    regenerateRubyMarket();
    return true;
}

// ---- popup ----

bool MergeRubyMarketPopup::init() {
    if (!Popup::init(poolString(kPoolMergeRubyMarket), marketFrame())) return false;
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(1));
    // Language index 0 has its title as a picture; the others use the text node, so just one of
    // the two shows.
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* p = find("Image_Title")) p->setVisible(picture);
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    if (auto* refresh = dynamic_cast<engine::ui::Button*>(find("Button_Refresh"))) styleButton41(refresh);
    for (int k = 0; k < kRubyMarketOffers; ++k) {
        engine::Node* s = slot(k);
        if (!s) continue;
        if (engine::Node* sold = s->getChildByName("Image_SoldOut")) setTextFromString(sold->getChildByName("Text"), fatMerge(98));
        if (auto* buy = dynamic_cast<engine::ui::Button*>(s->getChildByName("Button_Buy"))) {
            styleButton41(buy);
            setTextFromString(buy->getChildByName("Text_Free"), fatMerge(2));
        }
    }
    // Tags 1 to 8 open information, 9 refreshes and 10 to 17 buy. The ranges adjoin, so a
    // different number of offers means changing this list, kRefresh and kBuyFirst together.
    std::initializer_list<int> tags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    onTags(tags, [this](int tag) { onTouch(tag); });
    refreshRubyMarket();
    schedule([this](float) { rubyMarketTick(); }, 1.0f, "market_tick");
    // Called once by hand so that the countdown is filled in at opening and does not wait for the
    // scheduled tick.
    rubyMarketTick();
    observe("guide_taped", [](engine::Ref*) {
        if (TutorialGuideLayer* guide = TutorialGuideLayer::shared()) guide->showMergeGuideText52();
    });
    if (TutorialGuideLayer* guide = TutorialGuideLayer::shared()) guide->showMergeGuideText51();
    return true;
}

engine::Node* MergeRubyMarketPopup::slot(int k) const { return find(poolString(kPoolMergeMarketSlotPrefix) + std::to_string(k)); }

void MergeRubyMarketPopup::refreshRubyMarket() {
    const auto offers = rubyMarketEntries();
    // A list that is too short leaves the last drawing and its copy in place. shownRefill_ stays
    // old as well, so after a refill the tick tries again each second.
    if (offers.size() < static_cast<std::size_t>(kRubyMarketOffers)) return;
    // Later taps are checked against this copy, so it has to change together with what is drawn.
    shown_ = offers;
    shownRefill_ = getMergeConfig(kMergeMarketRefreshSlot);
    for (int i = 0; i < kRubyMarketOffers; ++i) {
        engine::Node* s = slot(i);
        if (!s) continue;
        const RubyMarketOffer& o = offers[static_cast<std::size_t>(i)];
        setTextFromString(s->getChildByName("Text_Caption"), mergeItemCaption(o.kind, o.level));
        setNodePicture(s->getChildByName("Image_Item"), mergeItemPictureName(o.kind, o.level));
        engine::Node* sold = s->getChildByName("Image_SoldOut");
        engine::Node* buy = s->getChildByName("Button_Buy");
        engine::Node* stock = s->getChildByName("Text_Stock");
        engine::Node* badge = s->getChildByName("Image_Discount");
        engine::Node* price = buy ? buy->getChildByName("Text_Price") : nullptr;
        // Three looks follow: sold out hides the button, stock and badge; no discount shows the
        // base price; a discount shows the badge and the reduced price.
        const bool soldOut = o.stock < 1;
        if (sold) sold->setVisible(soldOut);
        if (buy) buy->setVisible(!soldOut);
        if (stock) stock->setVisible(!soldOut);
        if (soldOut) {
            if (badge) badge->setVisible(false);
        } else if (o.pricePercent < 1) {
            if (badge) badge->setVisible(false);
            setTextFromString(price, std::to_string(o.basePrice));
        } else {
            if (badge) {
                badge->setVisible(true);
                setTextFromString(badge->getChildByName("Text"), rubyOfferBadge(o) + "%\nOFF");
            }
            setTextFromString(price, std::to_string(rubyOfferPrice(o)));
        }
        setTextFromString(stock, std::to_string(o.stock) + " " + fatMerge(3));
        // With an unknown currency the marks below keep their last state, and buyRubyMarketOffer()
        // refuses such an offer.
        if (!buy || o.currency < 0 || o.currency > 2) continue;
        engine::Node* free = buy->getChildByName("Text_Free");
        engine::Node* coin = buy->getChildByName("Image_Coin");
        engine::Node* ruby = buy->getChildByName("Image_Ruby");
        if (free) free->setVisible(o.currency == 0);
        if (coin) coin->setVisible(o.currency == 1);
        if (ruby) ruby->setVisible(o.currency == 2);
        if (price) price->setVisible(o.currency != 0);
    }
}

void MergeRubyMarketPopup::rubyMarketTick() {
    const int s = rubyMarketSecondsLeft();
    if (engine::Node* refresh = find("Button_Refresh")) setTextFromString(refresh->getChildByName("Text"), formatDurationCompact(s));
    // The countdown restarts from the next boundary: a changed refill time means new offers.
    if (getMergeConfig(kMergeMarketRefreshSlot) != shownRefill_) refreshRubyMarket();
}

void MergeRubyMarketPopup::onTouch(int tag) {
    if (tag >= kInfoFirst && tag < kInfoFirst + kRubyMarketOffers) {
        // Tag 3 is the third slot, index 2. The bounds check matters because shown_ stays empty
        // until a full list has been drawn.
        const std::size_t i = static_cast<std::size_t>(tag - kInfoFirst);
        if (i < shown_.size()) {
            engine::Node* parent = getParent();
            // One information popup at a time: a second tap while it is open does nothing.
            if (!parent || parent->getChildByName("LayerMergeInfomation")) return;
            if (auto popup = Popup::create<MergeItemInfoPopup>()) {
                parent->addChild(popup, 1, "LayerMergeInfomation");
                popup->showItemChain(shown_[i].kind, shown_[i].level);
            }
        }
        return;
    }
    if (tag == kRefresh) {
        playSoundEffect(kClickSound);
        // Too few rubies opens the ruby store on top of this popup, unless it is already there.
        // buy() hangs the store on the parent instead.
        if (!refreshRubyMarketForRubies()) {
            if (!getChildByName("LayerMergeStore"))
                if (auto store = createMergeStorePopup()) addChild(store, 0, "LayerMergeStore");
            return;
        }
        refreshRubyMarket();
        return;
    }
    if (tag >= kBuyFirst && tag < kBuyFirst + kRubyMarketOffers) buy(tag - kBuyFirst);
}

void MergeRubyMarketPopup::buy(int e) {
    playSoundEffect(kClickSound);
    // Read again at the tap, since the offers can change between two ticks.
    const auto now = rubyMarketEntries();
    const std::size_t i = static_cast<std::size_t>(e);
    // Only the offer the player sees is sold: offers renewed since the last draw are shown first.
    if (i >= shown_.size() || i >= now.size() || !sameOffer(shown_[i], now[i])) {
        refreshRubyMarket();
        return;
    }
    const RubyMarketOffer offer = now[i];
    switch (buyRubyMarketOffer(offer)) {
    case RubyBuyResult::RubiesShort:
        if (engine::Node* parent = getParent(); parent && !parent->getChildByName("LayerMergeStore"))
            if (auto store = createMergeStorePopup()) parent->addChild(store, 0, "LayerMergeStore");
        return;
    case RubyBuyResult::CoinsShort: engine::Notifications::instance().post("show_coins_store"); return;
    case RubyBuyResult::NotForSale: return;
    case RubyBuyResult::Bought: break;
    }
    if (engine::Node* parent = getParent()) {
        if (auto done = Popup::create<MergeRubyMarketCompletePopup>()) {
            if (!parent->getChildByName("LayerMergeRubyMarketComplete")) parent->addChild(done, 0, "LayerMergeRubyMarketComplete");
            done->setBoughtItem(offer.kind, offer.level);
        }
    }
    // Redraws the lowered stock and renews shown_. Without it the next tap on this slot would fail
    // the comparison and only redraw.
    refreshRubyMarket();
}

void MergeRubyMarketPopup::close() {
    // A second call during closing would set up the delayed step below twice.
    if (isClosing()) return;
    Popup::close();
    // Items bought here wait for the board: offer them as the market goes.
    runAfterDelay(this, [] {
        // The board is looked up when the delay ends, not when the market closes, because it may
        // be gone by then.
        if (MergeBoardPanel* board = MergeBoardPanel::instance()) {
            board->showStartGuide();
            board->openPlateAddItemPopup();
        }
    }, 0.3f);
}

// ---- purchase complete ----

bool MergeRubyMarketCompletePopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_ano_northern";
    if (!Popup::init(poolString(kPoolMergeRubyMarketComplete), f)) return false;
    setTextFromString(find("Text_Title"), localizedFromCatalog("fat_merge.csv", 99));
    return true;
}

void MergeRubyMarketCompletePopup::setBoughtItem(int kind, int level) {
    setNodePicture(find("Image_Item"), mergeItemPictureName(kind, level));
}

}  // namespace game
