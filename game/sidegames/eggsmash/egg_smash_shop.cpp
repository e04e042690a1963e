// The egg smash shop: the chain of offers, its rows, the take and the deliveries of the priced offers.
#include "game/sidegames/eggsmash/egg_smash_shop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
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
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/eggsmash/egg_smash_screen.h"
#include "game/sidegames/eggsmash/egg_smash_ui.h"

namespace game {

namespace {

using namespace engine;

// Offers form a chain: a stored position picks the first of four visible rows, and taking that row
// grants its goods and moves the position on. A free row is taken at the tap, while a priced row
// only sends a request to Java and is taken once payEggSmashPurchases finds a bought item. In both
// cases goods and position are stored before the animation starts, so the popup merely shows a
// take that has already happened.
struct Row {
    // Price in cents; 0 makes the offer free.
    int cents;
    std::vector<EggReward> items;
};
// Table order is the chain order, and rows are addressed by index. Inserting or removing one
// shifts kTailStart and the limit of 22 in takeEggShopOffer.
const std::vector<Row>& rewards() {
    static const std::vector<Row> r{
        {0, {{53, 5}}},
        {0, {{11, 1000}}},
        {0, {{2, 1}}},
        {199, {{1, 1}}},
        {0, {{2, 2}, {11, 8000}, {53, 20}}},
        {0, {{3, 1}}},
        {0, {{53, 5}}},
        {199, {{11, 10000}}},
        {0, {{2, 3}, {1, 1}, {53, 15}}},
        {0, {{4, 1}, {53, 10}}},
        {0, {{2, 2}, {11, 12000}, {53, 30}}},
        {0, {{53, 10}}},
        {0, {{5, 1}}},
        {299, {{11, 15000}}},
        {0, {{2, 3}, {1, 1}, {53, 25}}},
        {0, {{6, 1}, {53, 15}}},
        {0, {{11, 3000}}},
        {499, {{0, 2}}},
        {0, {{2, 4}, {11, 20000}, {53, 40}}},
        {0, {{53, 15}, {11, 4000}}},
        {0, {{3, 2}}},
        {699, {{11, 30000}}},
        {0, {{53, 40}, {2, 4}, {0, 1}, {1, 1}}},
        {0, {{4, 2}, {53, 20}}},
        {0, {{11, 5000}}},
    };
    return r;
}

constexpr int kFirstShopItem = 62;
constexpr int kTailStart = 21;

// Coins have their own counter and bypass the item inventory. Kind 0 is a real item, so only
// negative kinds are dropped.
void grantGood(const EggReward& r) {
    if (r.kind < 0 || r.count <= 0) return;
    if (r.kind == kItemCoins) addCoins(r.count);
    else addItemCount(r.kind, r.count);
}

Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

}  // namespace

// Negative indexes count as 0. In the tail, the index cycles over table rows 21 to 24: index 1
// gives 21 + 1 % 4 = 22, and index 4 gives row 21 again.
EggShopOffer eggShopOffer(int i, bool tail) {
    const auto& r = rewards();
    const int n = std::max(i, 0);
    const Row& row = tail ? r[static_cast<std::size_t>(kTailStart + n % 4)] : r[static_cast<std::size_t>(n % 25)];
    return {row.cents, row.items};
}

EggShopOffer currentEggShopOffer(int row) { return eggShopOffer(eggShopPosition() + row, eggShopInTail()); }

// Each price in the rewards table needs a case here, otherwise its button would send request 0.
int eggShopRequest(int cents) {
    switch (cents) {
    case 199: return 112;
    case 299: return 113;
    case 499: return 114;
    case 699: return 115;
    default: return 0;
    }
}

std::vector<EggReward> takeEggShopOffer() {
    // Copied before the position moves, because afterwards the same call would return the next
    // offer.
    const EggShopOffer offer = currentEggShopOffer();
    for (const auto& g : offer.items) grantGood(g);
    advanceEggShopPosition();
    // Taking row 21 brings the position to 22, which switches to the tail at position 1. That is
    // table row 21 + 1 = 22, so the chain goes on without a jump.
    if (eggShopPosition() >= 22) {
        setEggShopInTail(true);
        setEggShopPosition(1);
    }
    return offer.items;
}

bool EggSmashShopPopup::init() {
    PopupFrame f;
    f.openTo = 20;
    f.backdropAlpha = 220;
    if (!Popup::init(poolString(kEggShopScene), f)) return false;
    Node* r = root();
    setTextFromId(r->findDescendantByName(poolString(6)), 686);
    styleCloseButton(dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7))));
    countdown_ = r->findDescendantByName("Text_Countdown");
    cover_ = r->findDescendantByName(poolString(418));
    if (cover_) cover_->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        EggSmashShopItem& row = rows_[static_cast<std::size_t>(i)];
        row.node = r->findDescendantByName("Node_Row" + std::to_string(i + 1));
        // Later code uses the row node and its take button without checks, so a scene lacking
        // either one fails here.
        if (!row.node) return false;
        // Resting places are recorded before anything slides; refresh and the slide both rely on
        // them.
        places_[static_cast<std::size_t>(i)] = row.node->getPosition();
        row.take = dynamic_cast<ui::Button*>(row.node->findDescendantByName("Button_Take"));
        row.price = row.node->findDescendantByName("Text_Price");
        if (!row.take) return false;
        row.take->setTag(10 + i);
        bindButton(row.take, [this, i](int) { onTake(i); });
        if (auto t = loadTimeline(poolString(kEggShopScene))) row.node->runAction(t);
    }
    schedule([this](float) { setLabelText(countdown_, formatDuration(std::max(0, eggSmashTimeLeft()))); }, 1.0f, "countdown");
    // The schedule runs once a second, so the label is also filled now.
    setLabelText(countdown_, formatDuration(std::max(0, eggSmashTimeLeft())));
    refreshEggSmashShopPopup();
    return true;
}

// Puts the rows back at their resting places and redraws them from the stored position. This also
// ends a slide: if offers 5 to 8 were shown, 6 to 8 have moved up one place, and the redraw shows
// 6 to 9 with the first three unmoved to the eye.
void EggSmashShopPopup::refreshEggSmashShopPopup() {
    for (int i = 0; i < 4; ++i) {
        EggSmashShopItem& row = rows_[static_cast<std::size_t>(i)];
        row.node->setPosition(places_[static_cast<std::size_t>(i)]);
        row.offer = eggShopPosition() + i;
        row.active = i == 0;
        const EggShopOffer offer = currentEggShopOffer(i);
        if (offer.cents > 0) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(offer.cents) / 100.0);
            setLabelText(row.price, buf);
        } else {
            setTextFromString(row.price, localizedFromCatalog(kEggTreasureCatalog, 22));
        }
        // Only the top row can be taken; this also re-enables the button that
        // collectEggSmashShopItem disabled.
        row.take->setEnabled(row.active);
        const int n = static_cast<int>(offer.items.size());
        for (int k = 1; k <= 4; ++k) {
            Node* layout = row.node->findDescendantByName("Node_Items" + std::to_string(k));
            if (!layout) continue;
            // Layout k has k places, so only the one matching the number of goods is shown. More
            // than four goods would show none.
            layout->setVisible(k == n);
            for (int j = 0; j < k; ++j) {
                Node* place = layout->findDescendantByName("Node_Item" + std::to_string(j + 1));
                if (!place) continue;
                place->removeAllChildren();
                // Hidden layouts are emptied too, but stop here: j stays within the offer's items
                // only when k equals n.
                if (k != n) continue;
                const EggReward& g = offer.items[static_cast<std::size_t>(j)];
                if (auto icon = getItemIconNode(g.kind, g.count, 15, false)) {
                    if (Node* c = icon->getChildByName(poolString(99))) c->setScale(1.15f);
                    place->addChild(icon.get());
                }
            }
        }
        if (Timeline* t = timelineOf(row.node)) t->gotoFrameAndPause(row.active ? 87 : 0);
    }
}

void EggSmashShopPopup::onTake(int i) {
    // The enabled check ignores taps while an earlier take is still being animated.
    if (i != 0 || isClosing() || !rows_[0].take->isEnabled()) return;
    const EggShopOffer offer = currentEggShopOffer();
    if (offer.cents > 0) {
        playSoundEffect(kClickSound);
        sendJavaMessage(eggShopRequest(offer.cents));
        return;
    }
    collectEggSmashShopItem(takeEggShopOffer());
}

// Grants nothing itself, so callers must have run takeEggShopOffer first. Until the final refresh
// the rows still show the old offers.
void EggSmashShopPopup::collectEggSmashShopItem(const std::vector<EggReward>& goods) {
    playSoundEffect("glassIsLan_ano_northern");
    rows_[0].take->setEnabled(false);
    if (cover_) cover_->setVisible(true);
    Node* parent = getParent();
    const Vec2 from = worldOf(rows_[0].node);
    // Without a parent the flights are skipped, but the slide and refresh still run.
    for (std::size_t i = 0; i < goods.size() && parent; ++i) {
        const EggReward g = goods[i];
        const Vec2 at = parent->convertToNodeSpace(from);
        if (g.kind == kItemCoins) showCoinsShownFlight(parent, at, {40, 675}, g.count);
        else showItemShownFlight(g.kind, parent, at, {40, 675}, g.count, 0.5f, false);
    }
    runAfterDelay(this, [this] {
        if (cover_) cover_->setVisible(false);
        // The tickets were stored at the take; only their label on the egg screen waits until now.
        if (auto* screen = findEggSmashLayer(getParent())) setLabelText(screen->ticketText(), std::to_string(eggTickets()));
        Node* first = rows_[0].node;
        first->runAction(MoveBy::create(1.0f / 3.0f, {-200, 0}));
        for (int k = 1; k < 4; ++k)
            rows_[static_cast<std::size_t>(k)].node->runAction(MoveTo::create(1.0f / 3.0f, places_[static_cast<std::size_t>(k - 1)]));
        playSoundEffect("wonder_deal_unlock");
        if (Timeline* t = timelineOf(rows_[1].node)) t->gotoFrameAndPlay(0, 87, false);
        // The delay equals the slide's duration, so the rows are reset just as they arrive.
        runAfterDelay(this, [this] { refreshEggSmashShopPopup(); }, 1.0f / 3.0f);
    }, 1.35f);
}

void payEggSmashPurchases(engine::Scene* scene) {
    for (int k = 0; k < 4; ++k) {
        const int item = kFirstShopItem + k;
        if (!isItemBought(item)) continue;
        // Cleared before granting, so a later check does not pay the same purchase again.
        markItemBought(item, false);
        // The first row's goods and the chain's move are stored with the delivery, shop open or not.
        const auto goods = takeEggShopOffer();
        auto* shop = scene ? dynamic_cast<EggSmashShopPopup*>(scene->getChildByName(poolString(kEggShopName))) : nullptr;
        // An open shop updates the ticket label at the end of its animation; otherwise the egg
        // screen's label is set at once.
        if (shop) shop->collectEggSmashShopItem(goods);
        else if (auto* screen = findEggSmashLayer(scene)) setLabelText(screen->ticketText(), std::to_string(eggTickets()));
    }
}

}  // namespace game
