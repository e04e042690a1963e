// The bingo gift chain: five cards taken in order, the third one bought.
#include "game/events/bingo/bingo_gifts.h"

#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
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
#include "game/events/bingo/bingo_panel.h"
#include "game/events/bingo/bingo_state.h"
#include "game/events/bingo/bingo_ui.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Runs a popup of five gift cards, where the stored gift index says which one is next. init fills
// the cards and routes taps to onButton. A free card is stored by takeBingoGift and then animated
// by showTakenGift; the third sends a message to Java and stays pending until showTakenGift is
// called for it. refreshGiftChain redraws the cards from the stored index, and busy_ holds off
// taps and closing while a sequence runs.
engine::Vec2 worldOf(engine::Node* n) {
    if (!n || !n->getParent()) return {0, 0};
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Accepts null, so a scene node that isn't found is simply passed over.
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

// Fails when the panel, a card or a card's button is missing; other nodes are optional.
bool BingoRewardPopup::init() {
    PopupFrame frame;
    frame.openTo = 40;
    frame.closeFrom = 180;
    frame.closeTo = 200;
    frame.backdropAlpha = 220;
    if (!Popup::init(poolString(kBingoGiftScene), frame)) return false;
    engine::Node* main = child(poolString(3));
    engine::Node* panel = main ? main->getChildByName(poolString(4)) : nullptr;
    if (!panel) return false;
    closeButton_ = dynamic_cast<engine::ui::Button*>(panel->getChildByName(poolString(7)));
    styleCloseButton(closeButton_);
    if (engine::Node* left = panel->getChildByName("left")) {
        // Language index 0 shows the ready-made picture, all others the translated text in its
        // place.
        const bool picture = storedLanguageIndex() == 0;
        show(left->getChildByName(poolString(375)), picture);
        if (engine::Node* t = left->getChildByName(poolString(6))) {
            t->setVisible(!picture);
            setTextFromString(t, localizedFromCatalog(kBingoCatalog, 18));
        }
    }
    for (int c = 0; c < 5; ++c) {
        Card& card = cards_[static_cast<std::size_t>(c)];
        card.node = panel->findDescendantByName(poolStringWith(427, c + 1));
        if (!card.node) return false;
        if (auto t = engine::loadTimeline(poolString(c == 4 ? 5545 : 5546))) {
            card.node->runAction(t);
            t->gotoFrameAndPause(0);
            card.timeline = t.get();
        }
        engine::Node* inner = card.node->getChildByName("Node");
        show(card.node->findDescendantByName(poolString(5548)), c == 2);
        if (c == 2) show(card.node->findDescendantByName(poolString(5547)), false);
        if (engine::Node* markers = card.node->findDescendantByName(poolString(5549))) {
            // Cards 0 to 3 show just their own marker, c + 1; the last card shows none.
            for (int m = 1; m <= 4; ++m) show(markers->getChildByName(poolStringWith(5550, m)), c < 4 && m == c + 1);
        }
        engine::Node* group = inner ? inner->getChildByName(c == 1 ? "Node2" : "Node1") : nullptr;
        if (inner) show(inner->getChildByName(c == 1 ? "Node1" : "Node2"), false);
        const auto& rewards = bingoGiftRewards(c);
        int n = 0;
        for (const BingoReward& r : rewards) {
            // Entries with a negative item are empty. n counts only the filled ones, so icons and
            // labels leave no gaps; showTakenGift must skip the same way to find the matching
            // slots.
            if (r.item < 0 || !group) continue;
            ++n;
            engine::Node* slot = group->findDescendantByName(poolStringWith(433, n));
            card.slots[static_cast<std::size_t>(n - 1)] = slot;
            if (auto icon = getItemIconNode(r.item, r.count, 18, false)) {
                show(icon->getChildByName("Text"), false);
                // The last card's scale wins over the coin scale, whatever the item.
                icon->setScale(c == 4 ? 0.56f : r.item == kItemCoins ? 0.85f : 0.9f);
                if (slot) slot->addChild(icon.get());
            }
            std::string label = r.item == kItemCoins ? formatThousands(r.count) : std::string("x");
            if (r.item != kItemCoins) label += std::to_string(r.count);
            setLabelText(group->findDescendantByName(poolStringWith(5552, n)), label);
        }
        card.button = dynamic_cast<engine::ui::Button*>(card.node->findDescendantByName(poolString(15)));
        if (!card.button) return false;
        // Tags are one above the array index, so tag 3 in onButton is cards_[2].
        card.button->setTag(c + 1);
        styleButton85(card.button);
        card.lock = card.button->findDescendantByName("lock");
        if (c == 2) setLabelText(card.button->findDescendantByName(poolString(438)), "$6.99");
        else setTextFromId(card.button->findDescendantByName(poolString(438)), 322);
        card.taken = card.node->findDescendantByName("buyOk");
        card.frame = card.node->findDescendantByName("frame");
        card.glow = card.node->findDescendantByName(poolString(408));
    }
    onTags({1, 2, 3, 4, 5}, [this](int tag) { onButton(tag); });
    // Taps and closing wait for the opening: 0.6667 s is 40 frames at 60 a second, the openTo
    // value above. The idle loop starts at the same moment.
    busy_ = true;
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(45, 145, true);
        busy_ = false;
    }, 0.6667f);
    // Runs at once, so the cards show their right state during the opening; an enabled button
    // still does nothing while busy_ is set.
    refreshGiftChain();
    return true;
}

void BingoRewardPopup::close() {
    if (busy_ || isClosing()) return;
    // Keeps a second tap from reaching the button during the closing animation.
    if (closeButton_) closeButton_->setEnabled(false);
    Popup::close();
}

void BingoRewardPopup::onButton(int tag) {
    if (busy_) return;
    if (tag == 3) {
        // Pending until the delivery; the close stays open (a failed purchase never reports).
        if (purchasePending_) return;
        // Set before the message goes out, so the state is already in place when an answer comes.
        purchasePending_ = true;
        if (auto* b = cards_[2].button) b->setEnabled(false);
        playSoundEffect(kClickSound);
        sendJavaMessage(131);
        return;
    }
    if (tag < 1 || tag > 5) return;
    playSoundEffect(kClickSound);
    // The tag does not choose the gift: the stored index does.
    takeBingoGift();
}

// With index 2, cards 0 and 1 show as taken, card 2 has the frame and glow, and cards 3 and 4 are
// locked.
void BingoRewardPopup::refreshGiftChain() {
    const int g = std::clamp(bingoGiftIndex(), 0, 4);
    for (int c = 0; c < 5; ++c) {
        Card& card = cards_[static_cast<std::size_t>(c)];
        // While its purchase is pending the third card keeps its frame but can't be tapped again.
        const bool inLine = c == g && !(c == 2 && purchasePending_);
        if (card.button) {
            card.button->setEnabled(inLine);
            card.button->setVisible(true);
        }
        show(card.frame, c == g);
        show(card.glow, c == g);
        show(card.lock, c != g);
        // Cleared first for every card, then set again for those before the index, so a card that
        // is no longer taken loses its sign.
        show(card.taken, false);
        if (c < g) {
            if (card.timeline) card.timeline->gotoFrameAndPause(25);
            if (card.button) card.button->setVisible(false);
            show(card.taken, true);
        }
    }
}

void BingoRewardPopup::takeBingoGift() {
    // Read before the take, so a still names the card being taken when showTakenGift animates it.
    const int a = std::clamp(bingoGiftIndex(), 0, 4);
    if (a == kBingoBoughtGift) return;  // only its purchase moves the chain on
    busy_ = true;
    takeFreeBingoGift();
    showTakenGift(a, true);
}

void BingoRewardPopup::showTakenGift(int a, bool advanced) {
    // Must come before the refresh below, which keeps the third button disabled while this flag is
    // set.
    if (a == kBingoBoughtGift) purchasePending_ = false;
    // Without an advance there is nothing to animate: the cards are redrawn and busy_ is left as
    // it was.
    if (!advanced) {
        refreshGiftChain();
        return;
    }
    // Needed here too, since a bought gift does not pass through takeBingoGift.
    busy_ = true;
    using namespace engine;
    Card& card = cards_[static_cast<std::size_t>(std::clamp(a, 0, 4))];
    if (card.timeline) card.timeline->gotoFrameAndPlay(0, 20, false);
    Node* parent = getParent();
    int m = 0, i = 0;
    for (const BingoReward& r : bingoGiftRewards(a)) {
        if (r.item < 0) continue;
        Node* slot = card.slots[static_cast<std::size_t>(i)];
        if (parent) {
            // The flights run in the popup's parent, so the slot's world position is converted to
            // that node's space.
            const Vec2 from = parent->convertToNodeSpace(worldOf(slot));
            // Stored with the take: the flights only show it.
            if (r.item == kItemCoins) showCoinsShownFlight(parent, from, {45, 680}, r.count);
            else showGrantedFlight(r.item, r.count, parent, from, {45, 680}, {45, 620}, 0.1f + static_cast<float>(i) * 0.2f);
        }
        ++m;
        ++i;
    }
    for (Node* n : {card.frame, card.glow}) {
        if (!n) continue;
        // The opacity goes back to 255 after the hide, unseen, so a later show() brings the node
        // back fully visible.
        n->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.2f), Hide::create(), FadeTo::create(0.01f, 255)));
    }
    if (a == 4) {
        // Waits longer for more rewards: two give 1.5 + 0.4 = 1.9 s.
        runAfterDelay(this, [this] {
            refreshGiftChain();
            Card& first = cards_[1];
            show(first.frame, false);
            show(first.glow, false);
            runAfterDelay(this, [this] {
                show(cards_[1].frame, true);
                show(cards_[1].glow, true);
            }, 0.3f);
            for (int c = 0; c < 5; ++c) {
                Timeline* t = cards_[static_cast<std::size_t>(c)].timeline;
                if (!t) continue;
                // All cards hold frame 160 first, then start 0.07 s apart. The fifth starts at
                // 0.28 s, before busy_ ends at 0.5 s.
                t->gotoFrameAndPause(160);
                runAfterDelay(this, [t] { t->gotoFrameAndPlay(160, 195, false); }, 0.07f * static_cast<float>(c));
            }
            runAfterDelay(this, [this] { busy_ = false; }, 0.5f);
        }, 1.5f + static_cast<float>(m) * 0.2f);
        return;
    }
    const int next = std::clamp(a + 1, 0, 4);
    // Three nested steps follow the flights: the next card plays, its lock goes, then the chain is
    // redrawn. With three rewards they fall at 1.6, 1.85 and 2.1 s.
    runAfterDelay(this, [this, next] {
        Card& n = cards_[static_cast<std::size_t>(next)];
        if (n.timeline) n.timeline->gotoFrameAndPlay(80, 110, false);
        runAfterDelay(this, [this, next] {
            Card& nn = cards_[static_cast<std::size_t>(next)];
            // The button is enabled here, but onButton ignores taps until busy_ clears in the last
            // step.
            if (nn.button && !(next == 2 && purchasePending_)) nn.button->setEnabled(true);
            show(nn.lock, false);
            runAfterDelay(this, [this] {
                refreshGiftChain();
                // The event panel is looked up by name at this moment, and skipped when the parent
                // or panel isn't there.
                if (Node* p = getParent())
                    if (auto* panel = dynamic_cast<BingoEventPanel*>(p->getChildByName(poolString(kBingoPanelName))))
                        panel->refreshBingoPanel();
                busy_ = false;
            }, 0.25f);
        }, 0.25f);
    }, 1.0f + static_cast<float>(m) * 0.2f);
}

}  // namespace game
