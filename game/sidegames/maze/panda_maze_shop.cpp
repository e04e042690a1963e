// The panda maze goods shop, the pumpkin stash, their delivery popups and the purchase delivery.
#include "game/sidegames/maze/panda_maze_shop.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/store/coin_store_state.h"
#include "game/sidegames/maze/panda_maze_panel.h"
#include "game/sidegames/maze/panda_maze_play.h"
#include "game/sidegames/maze/panda_maze_popups.h"
#include "game/sidegames/maze/panda_maze_ui.h"

namespace game {

// Sells maze goods and the pumpkin stash and delivers what was bought. Buy buttons only send a
// message to Java; payPandaMazePurchases later looks for items marked as bought, clears the mark,
// stores the rewards and then shows a delivery popup. The claim buttons therefore grant nothing:
// they fly goods already stored, close and refresh the panel. The index here passes the pack
// number to the goods popup, whose init takes no arguments.
int PandaMazeGoodsPurchasedPopup::goodsPackIndex = 0;

namespace {

using namespace engine;

// The four packs use consecutive items, so pack 0 is item 66 and pack 3 is item 69.
constexpr int kFirstGoodsItem = 66;
// Either item delivers the same stash goods.
constexpr int kStashItemA = 70, kStashItemB = 71;

Vec2 worldOf(const Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

std::string mazeText(int id) { return localizedFromCatalog(kMazeCatalog, id); }

PopupFrame mazeFrame(int openTo = 20) {
    PopupFrame f;
    f.openTo = openTo;
    f.backdropAlpha = 220;
    return f;
}

// Shows the title picture for language index 0 and the text for the others.
void showTitle(Node* root, int textId) {
    if (!root) return;
    const bool picture = storedLanguageIndex() == 0;
    if (Node* p = root->findDescendantByName(poolString(5))) p->setVisible(picture);
    if (Node* t = root->findDescendantByName(poolString(6))) {
        t->setVisible(!picture);
        setTextFromString(t, mazeText(textId));
    }
}

// Flights of goods already stored: coins as the shower, other items one by one.
float flyStoredGoods(Node* parent, const std::vector<PandaMazeReward>& goods, const std::vector<Vec2>& from) {
    // Counts the goods handled, and the result is the time the caller should wait. Three goods
    // return 0.6 seconds, while the last flight starts at 0.4 at the latest; without a parent
    // nothing flies and the result is 0.
    int k = 0;
    for (std::size_t i = 0; i < goods.size() && parent; ++i) {
        const PandaMazeReward r = goods[i];
        // Positions arrive in world space and are converted here, so callers must not convert them
        // first. The fallback (640, 360) is a world position too.
        const Vec2 at = parent->convertToNodeSpace(i < from.size() ? from[i] : Vec2{640, 360});
        // Kind 21 flies as coins as well, but starts 145 units to the right of its slot position.
        if (r.kind == 21) {
            showCoinsShownFlight(parent, at + Vec2{145, 0}, {50, 680}, r.count);
        } else if (r.kind == kItemCoins) {
            showCoinsShownFlight(parent, at, {50, 680}, r.count);
        } else {
            // The delay follows the place in the list, coins included: an item after one coin
            // entry starts at 0.2 seconds. The reward is captured by value because the list may be
            // gone by then.
            runAfterDelay(parent, [parent, r, at] {
                playSoundEffect("thusactually");
                showItemShownFlight(r.kind, parent, at, {50, 680}, r.count, 0.5f, false);
            }, static_cast<float>(i) * 0.2f);
        }
        ++k;
    }
    return static_cast<float>(k) * 0.2f;
}

}  // namespace

// ---- goods shop ----

bool PandaMazeGhostlyGoodsPopup::init() {
    if (!Popup::init(poolString(kMazeGoodsScene), mazeFrame(50))) return false;
    Node* r = root();
    showTitle(r, 35);
    styleCloseButton(dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7))));
    // Packs 1 to 3 have numbered names and one shared info text, while the fourth has its own node
    // name and texts. A missing pack or buy button makes init fail.
    for (int k = 1; k <= 4; ++k) {
        Node* pack = r->findDescendantByName(k <= 3 ? poolStringWith(427, k) : poolString(325));
        if (!pack) return false;
        auto* buy = dynamic_cast<ui::Button*>(pack->findDescendantByName(poolString(15)));
        if (!buy) return false;
        buy->setTag(k);
        styleDeafButton(buy);
        // Tags start at 1 and the array at 0, so the button with tag 4 is stored at index 3.
        buy_[static_cast<std::size_t>(k - 1)] = buy;
        if (k <= 3) {
            if (Node* info = pack->findDescendantByName(poolString(1195))) setTextFromString(info->getChildByName(poolString(11)), mazeText(36));
        } else {
            setTextFromString(pack->findDescendantByName(poolString(2138)), mazeText(37));
            if (Node* info = pack->findDescendantByName(poolString(1195))) setTextFromString(info->getChildByName(poolString(3710)), mazeText(38));
        }
    }
    onTags({1, 2, 3, 4}, [](int tag) {
        playSoundEffect(kClickSound);
        // Tags 1 to 4 become messages 116 to 119. Nothing is granted here; the shop stays open and
        // delivery happens in payPandaMazePurchases.
        sendJavaMessage(115 + tag);
    });
    return true;
}

// ---- stash ----

bool PandaMazeStashPopup::init() {
    PopupFrame f = mazeFrame();
    f.closeFrom = 180;
    f.closeTo = 200;
    if (!Popup::init(poolString(kMazeStashScene), f)) return false;
    Node* r = root();
    showTitle(r, 40);
    setTextFromString(r->findDescendantByName(poolString(377)), mazeText(20));
    styleCloseButton(dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(7))));
    Node* picture = r->findDescendantByName(poolString(325));
    if (!picture) return false;
    if (Node* holder = picture->findDescendantByName(poolString(3736)))
        if (auto sk = SkeletonNode::create("wit_plwomen/oilhappy/panda_maze.skel", "wit_plwomen/oilhappy/panda_maze.atlas", 0.8f)) {
            sk->setAnimation(0, "idle", true);
            holder->addChild(sk.get());
        }
    mark_ = picture->findDescendantByName(poolString(3737));
    buy_ = dynamic_cast<ui::Button*>(picture->findDescendantByName(poolString(15)));
    if (!buy_) return false;
    buy_->setTag(1);
    styleDeafButton(buy_);
    price_ = buy_->getChildByName("Text");
    if (Node* bars = picture->findDescendantByName(poolString(3733))) bar_ = bars->findDescendantByName(poolString(229));
    // Captures nothing and reads the stash at the tap, so the request fits the current count even
    // if it changed while the popup was open. A request of 0 sends no message.
    bindButton(buy_, [](int) {
        playSoundEffect(kClickSound);
        if (const int request = pandaMazeStashRequest(pandaMazePumpkinStash())) sendJavaMessage(request);
    });
    // Waits for the opening, which ends at frame 20, and then loops frames 20 to 100 as the idle
    // animation.
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(20, 100, true);
    }, 1.0f / 3.0f);
    // Must follow the lookups above, since it fills the bar, mark, button and price they found.
    refreshPandaMazeStash();
    return true;
}

// Disables the close button before the closing frames start, so it takes no further taps; a second
// call returns at once.
void PandaMazeStashPopup::close() {
    if (isClosing()) return;
    if (auto* c = dynamic_cast<ui::Button*>(root()->findDescendantByName(poolString(7)))) c->setEnabled(false);
    Popup::close();
}

void PandaMazeStashPopup::refreshPandaMazeStash() {
    const int stash = pandaMazePumpkinStash();
    // Twelve pumpkins fill the bar, so 6 give 50 percent and 3 give 25.
    setBarPercent(bar_, static_cast<float>(stash) / 12.0f * 100.0f);
    // Buying opens at 6: with 5 the button is disabled and the mark hidden, with 6 both change
    // together.
    if (buy_) buy_->setEnabled(stash >= 6);
    if (mark_) mark_->setVisible(stash >= 6);
    setLabelText(price_, pandaMazeStashPrice(stash));
}

// ---- goods delivery ----

bool PandaMazeGoodsPurchasedPopup::init() {
    if (!Popup::init(poolString(kMazeGoodsDoneScene), mazeFrame())) return false;
    Node* r = root();
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(39));
    claim_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(44)));
    if (!claim_) return false;
    claim_->setTag(0);
    styleButton85(claim_);
    setTextFromId(claim_->getChildByName("Text"), 3);
    bindButton(claim_, [this](int) { claim(); });
    const int p = std::clamp(goodsPackIndex, 0, 3);
    // The scene holds all four pack layouts; just the chosen one stays visible and is kept for
    // claim to find its slots.
    for (int i = 0; i < 4; ++i) {
        Node* pack = r->findDescendantByName(poolStringWith(427, i + 1));
        if (pack) pack->setVisible(i == p);
        if (i == p) pack_ = pack;
    }
    if (!pack_) return false;
    const auto goods = pandaMazeGoodsPack(p);
    for (std::size_t j = 0; j < goods.size(); ++j) {
        const PandaMazeReward g = goods[j];
        Node* slot = pack_->findDescendantByName(poolStringWith(2036, static_cast<int>(j) + 1));
        auto icon = slot ? getItemIconNode(g.kind, g.count, 15, true) : nullptr;
        if (!icon) continue;
        // Packs 2 and 3 use slightly smaller icons. For kind 21 the 0.55 set further down replaces
        // this scale.
        if (p >= 2) icon->setScale(0.88f);
        if (Node* label = icon->getChildByName(poolString(99))) {
            label->setScale(1.1f);
            setLabelText(label, g.kind == kItemCoins ? formatThousands(g.count) : "X" + std::to_string(g.count));
            // Kind 21 shows its amount in a label of the pack instead of on the icon, so the
            // icon's label is hidden.
            if (g.kind == 21) label->setVisible(false);
        }
        if (g.kind == 21) {
            icon->setScale(0.55f);
            setLabelText(pack_->getChildByName(poolString(99)), formatThousands(g.count));
        }
        slot->addChild(icon.get());
    }
    return true;
}

// Shows goods that were stored before this popup opened, so closing without a claim would lose the
// flights but not the rewards.
void PandaMazeGoodsPurchasedPopup::claim() {
    if (isClosing() || !takeFirstTap(0)) return;
    claim_->setEnabled(false);
    const auto goods = pandaMazeGoodsPack(goodsPackIndex);
    std::vector<Vec2> from;
    // One world position per reward, in the same order as the goods, because flyStoredGoods
    // matches the two lists by index.
    for (std::size_t j = 0; j < goods.size(); ++j)
        from.push_back(worldOf(pack_->findDescendantByName(poolStringWith(2036, static_cast<int>(j) + 1))));
    const float wait = flyStoredGoods(getParent(), goods, from);
    // Waits as long as the flights need to start, 0.2 seconds for each reward, then closes and
    // refreshes after another 0.4167 seconds.
    runAfterDelay(this, [this] {
        Popup::close();
        Node* parent = getParent();
        runAfterDelay(parent, [parent] {
            if (auto* panel = findPandaMazePanel(parent)) panel->refreshPandaMazePanel();
            // The offer may still be open under the shop, and its ticket count has to show what
            // was just delivered.
            if (auto* offer = dynamic_cast<PandaMazeOfferPopup*>(parent->getChildByName(poolString(kMazeOfferName))))
                offer->refreshPandaMazeOffer();
        }, 0.4167f);
    }, wait);
}

// ---- stash delivery ----

bool PandaMazePumpkinCompletePopup::init() {
    if (!Popup::init(poolString(kMazeStashDoneScene), mazeFrame())) return false;
    Node* r = root();
    // Moves the left node left and the right node right by the same distance: with a shift of 40,
    // x 100 becomes 60 and x 900 becomes 940.
    const float d = static_cast<float>(layoutShiftX());
    if (Node* left = r->findDescendantByName(poolString(322))) left->setPositionX(left->getPositionX() - d);
    if (Node* right = r->findDescendantByName(poolString(694))) right->setPositionX(right->getPositionX() + d);
    setTextFromString(r->findDescendantByName(poolString(6)), mazeText(42));
    claim_ = dynamic_cast<ui::Button*>(r->findDescendantByName(poolString(44)));
    if (!claim_) return false;
    claim_->setTag(0);
    styleButton85(claim_);
    setTextFromId(claim_->getChildByName("Text"), 144);
    bindButton(claim_, [this](int) { claim(); });
    return true;
}

void PandaMazePumpkinCompletePopup::claim() {
    if (isClosing() || !takeFirstTap(0)) return;
    claim_->setEnabled(false);
    std::vector<Vec2> from;
    // Always adds three positions to keep the order; a missing slot or tool gives (0, 0) through
    // worldOf instead of shortening the list.
    for (int i = 1; i <= 3; ++i) {
        Node* slot = root()->findDescendantByName(poolStringWith(427, i));
        from.push_back(worldOf(slot ? slot->findDescendantByName("tool") : nullptr));
    }
    flyStoredGoods(getParent(), pandaMazeStashGoods(), from);
    // Uses a fixed 0.6 seconds, which equals the wait flyStoredGoods returns for three goods.
    runAfterDelay(this, [this] {
        Popup::close();
        Node* parent = getParent();
        runAfterDelay(parent, [parent] {
            if (auto* panel = findPandaMazePanel(parent)) panel->refreshPandaMazePanel();
        }, 0.7167f - 1.0f / 3.0f);
    }, 0.6f);
}

// ---- delivery ----

void payPandaMazePurchases(engine::Scene* scene) {
    // Checks each pack in turn, so several purchases waiting at once are all stored in one call.
    for (int k = 0; k < 4; ++k) {
        const int item = kFirstGoodsItem + k;
        if (!isItemBought(item)) continue;
        // Cleared before the goods are granted, so a later call finds no mark and cannot deliver
        // the same purchase again.
        markItemBought(item, false);
        // The goods go with the counter: the popup only shows and flies them.
        for (const auto& g : pandaMazeGoodsPack(k)) grantPandaMazeReward(g);
        // Without a scene the goods are still stored; only the popup and the refreshes are
        // skipped.
        if (!scene) continue;
        // Has to be set before create, because the popup's init reads it to pick the layout.
        PandaMazeGoodsPurchasedPopup::goodsPackIndex = k;
        if (auto done = Popup::create<PandaMazeGoodsPurchasedPopup>()) scene->addChild(done.get(), 0, kMazeGoodsDoneName);
        if (auto* panel = findPandaMazePanel(scene)) panel->refreshPandaMazePanel();
        if (auto* offer = dynamic_cast<PandaMazeOfferPopup*>(scene->getChildByName(poolString(kMazeOfferName))))
            offer->refreshPandaMazeOffer();
    }
    // Works like the packs above: clear the mark, store the goods, change the stash, then show the
    // result if there is a scene.
    for (int item : {kStashItemA, kStashItemB}) {
        if (!isItemBought(item)) continue;
        markItemBought(item, false);
        for (const auto& g : pandaMazeStashGoods()) grantPandaMazeReward(g);
        pandaMazeAddPumpkinStash(-1);
        if (!scene) continue;
        if (auto done = Popup::create<PandaMazePumpkinCompletePopup>()) scene->addChild(done.get(), 0, kMazeStashDoneName);
        // The stash popup may still be open, so its bar, mark, button and price are brought up to
        // the new count.
        if (auto* stash = dynamic_cast<PandaMazeStashPopup*>(scene->getChildByName(poolString(kMazeStashName))))
            stash->refreshPandaMazeStash();
        if (auto* panel = findPandaMazePanel(scene)) panel->refreshPandaMazePanel();
    }
}

}  // namespace game
