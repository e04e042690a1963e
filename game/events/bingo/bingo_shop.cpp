// The bingo shop, its purchase-complete popup and the deliveries of its packs.
#include "game/events/bingo/bingo_shop.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/bingo/bingo_board.h"
#include "game/events/bingo/bingo_gifts.h"
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/store/coin_store_state.h"

namespace game {

// Sells three ticket packs and shows what was delivered. A buy button only sends a message to the
// Java side; goods are granted when payBingoShopPurchases() or payBingoGiftPurchase() finds an
// item marked as bought. The pack delivery then refreshes whichever bingo panels are open and puts
// up a purchase-complete popup, whose claim plays flights without granting anything. buyIndex
// carries the pack, 0 to 2, to that popup, so it has to be set before the popup is created, since
// init() reads it.
int BingoShopTagPopup::buyIndex = 0;

namespace {

void showTitle(engine::Node* area, int textId) {
    if (!area) return;
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = area->getChildByName(poolString(5))) p->setVisible(picture);
    if (engine::Node* t = area->getChildByName(poolString(6))) {
        t->setVisible(!picture);
        // The text is set even while the picture is the one shown; only visibility depends on the
        // language.
        setTextFromString(t, localizedFromCatalog(kBingoCatalog, textId));
    }
}

engine::Vec2 worldOf(engine::Node* n) {
    // A slot that was not found counts as {0, 0}, so a flight still has a starting point.
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

}  // namespace

// ---- shop ----

bool BingoShopPopup::init() {
    PopupFrame frame;
    frame.openTo = 50;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kBingoShopScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    if (!main) return false;
    const auto visible = engine::Director::instance().getVisibleSize();
    // The background is drawn for 1386 x 768 and is only ever enlarged. Taking the larger ratio
    // covers both directions: at 1600 x 900 the ratios are 1.154 and 1.172, so it scales by 1.172
    // and the width overhangs slightly.
    if (visible.width > 1386 || visible.height > 768) {
        if (engine::Node* bg = main->getChildByName(poolString(317)))
            bg->setScale(std::max(visible.width / 1386.0f, visible.height / 768.0f));
    }
    engine::Node* shop = main->getChildByName(poolString(4));
    if (!shop) return false;
    showTitle(shop, 19);
    closeButton_ = dynamic_cast<engine::ui::Button*>(shop->getChildByName(poolString(7)));
    styleCloseButton(closeButton_);
    for (int p = 0; p < 3; ++p) {
        engine::Node* pack = shop->findDescendantByName(poolStringWith(427, p + 1));
        // A missing pack fails the whole shop, while a missing reward slot or buy button is
        // tolerated, which is why buy_ entries are tested for null before use.
        if (!pack) return false;
        const auto& rewards = bingoShopRewards(p);
        for (int i = 0; i < 4; ++i) {
            const BingoReward& r = rewards[static_cast<std::size_t>(i)];
            engine::Node* slot = pack->findDescendantByName(poolStringWith(433, i + 1));
            // Unused entries of a reward row carry item -1. Item 0 is a real reward, so the test
            // has to be for below zero.
            if (r.item < 0 || !slot) continue;
            if (auto icon = getItemIconNode(r.item, r.count, 18, false)) {
                icon->setScale(i == 0 ? 1.0f : 0.6f);
                if (engine::Node* t = icon->getChildByName("Text")) t->setScale(1.1f);
                slot->addChild(icon.get());
            }
        }
        buy_[static_cast<std::size_t>(p)] = dynamic_cast<engine::ui::Button*>(pack->findDescendantByName(poolString(15)));
        if (auto* b = buy_[static_cast<std::size_t>(p)]) {
            // Tags run from 1 to 3, one above the pack index, and have to match the list given to
            // onTags() below.
            b->setTag(p + 1);
            styleButton85(b);
        }
        if (p > 0) {
            if (engine::Node* more = pack->findDescendantByName("more"))
                setTextFromString(more->getChildByName(poolString(5522)), localizedFromCatalog(kBingoCatalog, 20));
        } else {
            // Only pack 0 has a purchase limit, so only its button carries two looks, one for
            // buying and one for the limit, which refreshBingoShopLimit() switches.
            setTextFromString(pack->findDescendantByName(poolString(377)), localizedFromCatalog(kBingoCatalog, 12) + ": 1");
            if (auto* b = buy_[0]) {
                buyLook_ = poolDescendant(b, 647);
                limitLook_ = poolDescendant(b, 1104);
            }
        }
    }
    onTags({1, 2, 3}, [this](int tag) { onButton(tag); });
    refreshBingoShopLimit();
    return true;
}

void BingoShopPopup::onButton(int tag) {
    if (tag < 1 || tag > 3) return;
    playSoundEffect(kClickSound);
    // Tags 1 to 3 become messages 128 to 130. Nothing is granted or disabled here; the pack
    // arrives through payBingoShopPurchases().
    sendJavaMessage(127 + tag);
}

void BingoShopPopup::close() {
    // Disabling the close button and the base close happen once, however often close() is called.
    if (isClosing()) return;
    if (closeButton_) closeButton_->setEnabled(false);
    Popup::close();
}

void BingoShopPopup::refreshBingoShopLimit() {
    // Both looks are hidden first, then exactly one is shown again, so the result does not depend
    // on the earlier state. init() calls this for the first display and the delivery calls it
    // again, because buying pack 0 starts the limit.
    if (buyLook_) buyLook_->setVisible(false);
    if (limitLook_) limitLook_->setVisible(false);
    const bool limited = refreshBingoShopLimitRule();
    if (limited) {
        if (limitLook_) limitLook_->setVisible(true);
    } else if (buyLook_) {
        buyLook_->setVisible(true);
    }
    if (buy_[0]) buy_[0]->setEnabled(!limited);
}

// ---- purchase complete ----

bool BingoShopTagPopup::init() {
    PopupFrame frame;
    frame.openTo = 20;
    if (!Popup::init(poolString(kBingoShopTagScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    engine::Node* box = main ? main->getChildByName(poolString(4)) : nullptr;
    if (!box) return false;
    claim_ = dynamic_cast<engine::ui::Button*>(box->getChildByName(poolString(44)));
    if (!claim_) return false;
    claim_->setTag(0);
    styleButton85(claim_);
    setTextFromId(claim_->getChildByName("Text"), 3);
    bindButton(claim_, [this](int) { claim(); });
    if (engine::Node* title = box->getChildByName(poolString(5))) setTextFromId(title->getChildByName("Text"), 17);
    const int p = std::clamp(buyIndex, 0, 2);
    for (int i = 0; i < 3; ++i) {
        engine::Node* pack = box->findDescendantByName(poolStringWith(427, i + 1));
        if (pack) pack->setVisible(i == p);
        // Only the bought pack stays visible. Its node is kept because claim() looks up the same
        // slots in it as starting points for the flights.
        if (i == p) pack_ = pack;
    }
    if (!pack_) return false;
    const auto& rewards = bingoShopRewards(p);
    for (int j = 0; j < 4; ++j) {
        const BingoReward& r = rewards[static_cast<std::size_t>(j)];
        engine::Node* slot = pack_->findDescendantByName(poolStringWith(2036, j + 1));
        if (r.item < 0 || !slot) continue;
        const bool coins = r.item == kItemCoins;
        // Coins get icon 21 in place of their own item icon, and their count is written to the
        // pack's label, so the icon's label is hidden. Other items keep the count on the icon.
        auto icon = getItemIconNode(coins ? 21 : r.item, r.count, 5, true);
        if (!icon) continue;
        if (engine::Node* label = icon->getChildByName(poolString(99))) {
            label->setScale(1.0f);
            if (coins) label->setVisible(false);
        }
        icon->setScale(coins ? 0.54f : 0.76f);
        slot->addChild(icon.get());
        if (coins) setLabelText(pack_->getChildByName(poolString(99)), formatThousands(r.count));
    }
    return true;
}

void BingoShopTagPopup::claim() {
    // The button is disabled on the first claim and tested here, so further taps start no second
    // set of flights.
    if (!claim_ || !claim_->isEnabled()) return;
    claim_->setEnabled(false);
    engine::Node* parent = getParent();
    const int p = std::clamp(buyIndex, 0, 2);
    int k = 0;
    // Paid at the delivery: the flights only show the pack.
    const auto& rewards = bingoShopRewards(p);
    for (int j = 0; j < 4 && parent; ++j) {
        const BingoReward& r = rewards[static_cast<std::size_t>(j)];
        if (r.item < 0) continue;
        engine::Node* slot = pack_->findDescendantByName(poolStringWith(2036, j + 1));
        const engine::Vec2 from = parent->convertToNodeSpace(worldOf(slot));
        if (r.item == kItemCoins) {
            showCoinsShownFlight(parent, from, {45, 680}, r.count);
            continue;
        }
        // k spaces the flights 0.2 apart and counts only entries that are not coins. With item 11
        // as the coins, pack 2 has three others, which get 0.3, 0.5 and 0.7. Pack 0 holds a single
        // entry, so k stays 0 and it gets 0.1.
        if (p > 0) ++k;
        showGrantedFlight(r.item, r.count, parent, from, {45, 680}, {45, 680}, 0.1f + static_cast<float>(k) * 0.2f);
    }
    // Pause between hiding the popup and refreshing the panels, so the counters change after the
    // flights have had their time. It grows with k: three staggered flights give 1.5 + 0.6 + 0.1 =
    // 2.2 seconds.
    const float wait = p == 0 ? 1.4f : 1.5f + static_cast<float>(k) * 0.2f + 0.1f;
    using namespace engine;
    // Hide, not removal, follows the closing frames: the popup has to stay in the scene to run the
    // refresh step and find its parent. Removing it earlier would leave the panels with old ticket
    // counts.
    runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this] {
            playSoundEffect("glassIsLan_cop_parser");
            if (timeline()) timeline()->gotoFrameAndPlay(80, 100, false);
        }),
        DelayTime::create(1.0f / 3.0f), Hide::create(), DelayTime::create(wait), CallFunc::create([this] {
            Node* scene = getParent();
            if (!scene) return;
            // Both panels are found by name and may be closed; the cast gives null then and the
            // refresh is skipped.
            if (auto* panel = dynamic_cast<BingoEventPanel*>(scene->getChildByName(poolString(kBingoPanelName))))
                panel->refreshBingoPanel();
            if (auto* board = dynamic_cast<BingoBoardPanel*>(scene->getChildByName(poolString(kBingoBoardName))))
                board->refreshBoardTickets();
        }),
        DelayTime::create(0.1f), RemoveSelf::create()));
}

// ---- deliveries ----

void payBingoShopPurchases(engine::Scene* scene) {
    // Each pack is checked by itself, so several purchases waiting together are all delivered in
    // one call.
    for (int p = 0; p < 3; ++p) {
        const int item = kBingoShopFirstItem + p;
        if (!isItemBought(item)) continue;
        // The mark is cleared before the goods are granted, so a later call does not pay the same
        // purchase again.
        markItemBought(item, false);
        // The goods go with the counter: a popup that never shows or closes early loses nothing.
        deliverBingoShopPack(p);
        // A null scene only skips the display; the pack has been paid by now.
        if (!scene) continue;
        if (auto* shop = dynamic_cast<BingoShopPopup*>(scene->getChildByName(poolString(kBingoShopName))))
            shop->refreshBingoShopLimit();
        if (auto* panel = dynamic_cast<BingoEventPanel*>(scene->getChildByName(poolString(kBingoPanelName))))
            panel->refreshBingoPanel();
        if (auto* board = dynamic_cast<BingoBoardPanel*>(scene->getChildByName(poolString(kBingoBoardName))))
            board->refreshBoardTickets();
        // Has to precede create(), whose init() picks the pack to show from it.
        BingoShopTagPopup::buyIndex = p;
        if (auto done = Popup::create<BingoShopTagPopup>()) scene->addChild(done.get(), 0, kBingoShopCompleteName);
    }
}

void payBingoGiftPurchase(engine::Scene* scene) {
    if (!isItemBought(kBingoGiftItem)) return;
    markItemBought(kBingoGiftItem, false);
    auto* gifts = scene ? dynamic_cast<BingoRewardPopup*>(scene->getChildByName(poolString(kBingoGiftName))) : nullptr;
    // Paid whether the chain is open or not: closed, the paid card would be lost.
    const bool inLine = bingoGiftIndex() == kBingoBoughtGift;
    deliverBingoGiftCard();
    if (gifts) gifts->showTakenGift(kBingoBoughtGift, inLine);
}

}  // namespace game
