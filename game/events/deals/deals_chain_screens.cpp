// The deals chain's panel with its seven items, the home icon and the bought deal's popup.
#include "game/events/deals/deals_chain_screens.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/layer.h"
#include "engine/platform/log.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/java_bridge.h"
#include "game/app/node_helpers.h"
#include "game/app/packed_record.h"
#include "game/app/screen_metrics.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/deals/deals_chain_state.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/store/coin_store_state.h"

namespace game {
namespace {

// Shows the deals chain as a row of items of which only the first can be taken, and moves the row
// on once its deal is gone. A free deal is granted at the tap; a paid one only sends a request,
// and deliverDealsChainPurchase later pays it and shows a popup whose button moves the panel on.
// The stored chain position decides what is shown: the animation merely slides nodes, and
// refreshDealsChain then refills the items from that position. Rewards are therefore granted
// before anything moves, and a closed panel loses none.
constexpr const char* kTexts = "fat_treasure_wheel.csv";
constexpr int kPaidTap = 100;
constexpr engine::Vec2 kCoinCounter{45, 680};

// Passes null through, so lookups can be nested and only the last result needs a check.
engine::Node* under(const engine::Node* root, int entry) {
    return root ? root->getChildByName(poolString(entry)) : nullptr;
}

// A node of that name anywhere below root.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    // The search goes depth first and tests a child before its descendants, so the first match in
    // that order wins. The root's own name is not tested.
    if (!root) return nullptr;
    for (const auto& c : root->getChildren()) {
        if (c->getName() == name) return c.get();
        if (engine::Node* n = findNamed(c.get(), name)) return n;
    }
    return nullptr;
}

// A price of 0 reads as a catalog text instead of an amount; 499 cents become "$4.99".
std::string priceText(int cents) {
    if (cents == 0) return localizedFromCatalog(kTexts, 22);
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(cents) / 100.0);
    return text;
}

// Picks among the layout groups Node1, Node2 and Node4: two rewards give index 1, four or more
// give 2, and any other count gives 0.
int groupIndex(int count) { return count >= 4 ? 2 : count == 2 ? 1 : 0; }

engine::RefPtr<engine::Node> veil(engine::Node* holder) {
    const auto& size = holder->getContentSize();
    auto dim = engine::LayerColor::create({0, 0, 0, 170}, size.width, size.height);
    // The anchor point has to count here: with it ignored, the position would set the layer's
    // corner and the veil would sit off centre. Alpha 170 of 255 darkens by about two thirds.
    dim->setIgnoreAnchorPointForPosition(false);
    dim->setAnchorPoint({0.5f, 0.5f});
    dim->setPosition(size.width / 2, size.height / 2);
    dim->setScale(1.2f);
    return dim;
}

}  // namespace

// The item works on nodes that already lie in the layout's slot. A missing face, group or button
// leaves a null member, which the later methods test before use.
void DealsChainItem::bindDealsChainItem(engine::Node* slot, engine::Node* panel) {
    if (panel) panel->addChild(this, 0, "WonderDealsItem");
    slot_ = slot;
    if (!slot_) return;
    if (auto tl = engine::loadTimeline(poolString(4494))) {
        slot_->runAction(tl);
        tl->gotoFrameAndPause(0);
        timeline_ = tl.get();
    }
    // Face 0 is the locked look and face 1 the open one. Only the open face has a take button, and
    // its price label lies inside that button instead of directly under the face.
    const int faceEntries[2] = {4495, 4504};
    for (int f = 0; f < 2; ++f) {
        Face& face = faces_[static_cast<std::size_t>(f)];
        face.root = under(under(slot_, faceEntries[f]), 4496);
        if (!face.root) continue;
        const char* groups[3] = {"Node1", "Node2", "Node4"};
        for (int g = 0; g < 3; ++g) face.groups[static_cast<std::size_t>(g)] = face.root->getChildByName(groups[g]);
        if (f == 0) {
            face.price = under(face.root, 438);
        } else {
            take_ = dynamic_cast<engine::ui::Button*>(under(face.root, 15));
            if (take_) {
                take_->setTag(0);
                styleButton85(take_);
                face.price = under(under(take_, 647), 438);
            }
        }
    }
}

// Safe to repeat on the same item: it sets visibility, price and icons again in full, which lets
// the row be refilled instead of rebuilt.
void DealsChainItem::showDeal(int deal, bool open) {
    deal_ = deal;
    open_ = open;
    // The open deal shows the face with its take button; the locked ones the other.
    if (faces_[0].root) faces_[0].root->getParent()->setVisible(!open);
    if (faces_[1].root) faces_[1].root->getParent()->setVisible(open);
    if (take_) take_->setEnabled(open);
    const auto rewards = dealRewards(deal);
    for (Face& face : faces_) {
        setLabelText(face.price, priceText(dealPrice(deal)));
        // An item is reused for deal after deal, so the old group must go first: a deal with four
        // rewards may be followed by one with a single reward.
        for (engine::Node* g : face.groups)
            if (g) g->setVisible(false);
        engine::Node* group = face.groups[static_cast<std::size_t>(groupIndex(static_cast<int>(rewards.size())))];
        if (!group) continue;
        group->setVisible(true);
        for (std::size_t k = 0; k < rewards.size(); ++k) {
            engine::Node* place = group->getChildByName(poolStringWith(433, static_cast<int>(k)));
            if (!place) continue;
            // Without this, each refresh would stack another icon on the same place.
            place->removeAllChildren();
            if (auto icon = getItemIconNode(rewards[k].first, rewards[k].second, 5, true)) place->addChild(icon.get());
        }
    }
}

// Keeps one entry per reward, null where the layout lacks the place, so index k here always
// matches reward k. It goes by the deal the item shows, not by the stored position.
std::vector<engine::Node*> DealsChainItem::rewardPlaces() const {
    std::vector<engine::Node*> out;
    const auto rewards = dealRewards(deal_);
    engine::Node* group = faces_[1].groups[static_cast<std::size_t>(groupIndex(static_cast<int>(rewards.size())))];
    for (std::size_t k = 0; k < rewards.size(); ++k)
        out.push_back(group ? group->getChildByName(poolStringWith(433, static_cast<int>(k))) : nullptr);
    return out;
}

// Fails when a node the panel cannot work without is missing: the list, one of the slots or the
// close button. Missing decoration and titles are skipped.
bool DealsChainPanel::init() {
    PopupFrame frame;
    frame.openTo = 55;
    frame.closeFrom = 188;
    frame.closeTo = 211;
    // The closing part runs from frame 188 to 211, 23 frames, which at 60 frames a second is this
    // 0.3833 s. Change the two together, or the panel goes too early or lingers.
    frame.removeDelay = 0.3833f;
    if (!Popup::init(poolString(4467), frame)) return false;
    if (engine::Node* shade = under(root(), 418)) {
        shade->addChild(veil(shade).get(), -1);
        shade->setVisible(false);
    }
    if (layoutShiftX() > 0)
        if (engine::Node* bg = under(under(root(), 3), 317)) bg->setScale(1.2f);
    engine::Node* box = under(root(), 8);
    engine::Node* frameNode = under(box, 730);
    if (engine::Node* title = under(frameNode, 1455)) {
        // Language index 0 has a drawn title; the others get the catalog text.
        const bool picture = storedLanguageIndex() == 0;
        if (engine::Node* p = under(title, 375)) p->setVisible(picture);
        if (engine::Node* t = under(title, 6)) {
            t->setVisible(!picture);
            setTextFromString(t, localizedFromCatalog(kTexts, 21));
        }
    }
    engine::Node* listHolder = under(frameNode, 1635);
    auto* list = dynamic_cast<engine::ui::ScrollView*>(under(listHolder, 426));
    if (!list) return false;
    list->setScrollBarWidth(0);
    const int position = dealsChainPosition();
    for (int i = 0; i < kDealsChainSlots; ++i) {
        engine::Node* slot = findNamed(list, poolStringWith(4480, i));
        if (!slot) return false;
        // The layout's places are recorded before anything moves. moveDealsChainOn uses them as
        // its targets and puts the slots back on them.
        slotPositions_[static_cast<std::size_t>(i)] = slot->getPosition();
        auto item = DealsChainItem::create();
        item->bindDealsChainItem(slot, this);
        // The sum is made in 64 bits and then clamped, so a position near the int limit cannot
        // overflow. At position 5, slot 0 shows deal 5 as the open one and slot 3 shows deal 8
        // locked.
        item->showDeal(clampToInt32(std::int64_t{position} + i), i == 0);
        if (item->takeButton()) bindButton(item->takeButton(), [this](int) { onDealTaken(); });
        items_[static_cast<std::size_t>(i)] = item;
    }
    setTextFromString(under(listHolder, 377), localizedFromCatalog(kTexts, 23));
    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(under(under(box, 4482), 21), this, "device/attack/thre_bearborn.csb");
    // Set once by hand, because the timer's first call comes only after a second.
    countdown_->updateCountdownLabel(dealsChainTimeLeft());
    schedule([this](float) { countdown_->updateCountdownLabel(dealsChainTimeLeft()); }, 1.0f, "deals_chain_countdown");
    close_ = dynamic_cast<engine::ui::Button*>(under(box, 7));
    if (!close_) return false;
    close_->setTag(0);
    styleCloseButton(close_);
    refreshDealsChain();
    return true;
}

void DealsChainPanel::refreshDealsChain() {
    const int position = dealsChainPosition();
    for (int i = 0; i < kDealsChainSlots; ++i)
        items_[static_cast<std::size_t>(i)]->showDeal(clampToInt32(std::int64_t{position} + i), i == 0);
    // Lifts the block that a paid request put on further taps, so the deal now in front can be
    // bought.
    releaseTap(kPaidTap);
}

void DealsChainPanel::onDealTaken() {
    DealsChainItem* open = items_[0].get();
    if (moving_ || isClosing() || !open->isOpen()) return;
    const int deal = open->deal();
    // A panel that lags behind ignores the tap: if it still shows deal 4 while the stored position
    // is 5, going on would act on a deal the player does not see.
    if (deal != dealsChainPosition()) return;
    playSoundEffect(kClickSound);
    if (dealPrice(deal) != 0) {
        // One request until the delivery refreshes the panel.
        if (!takeFirstTap(kPaidTap)) return;
        // The request has to be recorded before the message goes out, because the delivery pays
        // nothing while no deal is requested.
        requestDeal(deal);
        sendJavaMessage(kDealsChainRequest);
        return;
    }
    // moving_ is not set until the icons have flown, so the button itself must be shut during that
    // time. showDeal enables it again.
    open->takeButton()->setEnabled(false);
    const auto places = open->rewardPlaces();
    const auto granted = takeFreeDeal();
    // The rewards are stored; the icons only show them.
    for (std::size_t d = 0; d < granted.size(); ++d) {
        auto icon = getItemIconNode(granted[d].first, granted[d].second, 0, true);
        if (!icon) continue;
        engine::Node* place = d < places.size() ? places[d] : nullptr;
        // With no place to start from, the icon begins at 640, 360 instead of being left out.
        const engine::Vec2 from = place ? place->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        icon->setScale(0.6f);
        icon->setPosition(convertToNodeSpace(from));
        addChild(icon.get(), 50);
        // Spreads the icons 150 apart around x = 640: a single one lands at 640, two at 565 and
        // 715, four at 415, 565, 715 and 865.
        const float x = 640.0f + 150.0f * (static_cast<float>(d) - (static_cast<float>(granted.size()) - 1) / 2);
        const engine::Vec2 listAt = convertToNodeSpace({x, 300});
        const engine::Vec2 counter = convertToNodeSpace(kCoinCounter);
        icon->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(0.8f, listAt, 150, 1), engine::ScaleTo::create(0.8f, 0.8f)),
            engine::DelayTime::create(0.5f), engine::CallFunc::create([] { playSoundEffect("thusactually"); }),
            engine::Spawn::create(engine::BezierTo::create(0.6f, listAt + engine::Vec2{0, 200}, counter + engine::Vec2{200, 0}, counter),
                                  engine::ScaleTo::create(0.6f, 0.5f)),
            engine::RemoveSelf::create()));
    }
    // The jump of 0.8 s, the wait of 0.5 s and the curve of 0.6 s add up to this 1.9 s, so the row
    // starts to move as the icons vanish. A change to one of them needs the same change here.
    runAfterDelay(this, [this] { moveDealsChainOn(); }, 1.9f);
}

// Slides the row one place to the left, plays the unlock of the new first item and then refills
// the row. While moving_ is set, further calls and taps are dropped, so two moves cannot overlap.
void DealsChainPanel::moveDealsChainOn() {
    if (moving_) return;
    moving_ = true;
    engine::Node* first = items_[0]->slot();
    engine::Timeline* firstTl = items_[0]->timeline();
    const engine::Vec2 last = slotPositions_[kDealsChainSlots - 1];
    // The first slot leaves to the left in 25 frames of 1/60 s and then jumps to the last place.
    // That is shorter than the next slot's 29 frames, so it is gone before its place is taken.
    first->runAction(engine::Sequence::create(engine::MoveBy::create(0.4167f, {-200, 0}),
                                              engine::CallFunc::create([first, firstTl, last] {
                                                  first->setPosition(last);
                                                  if (firstTl) firstTl->gotoFrameAndPause(0);
                                              })));
    for (int k = 1; k < kDealsChainSlots; ++k) {
        DealsChainItem* item = items_[static_cast<std::size_t>(k)].get();
        if (item->timeline()) item->timeline()->gotoFrameAndPlay(0, 55, false);
        if (item->takeButton()) item->takeButton()->setEnabled(false);
        // Each later slot takes two frames more: slot 1 needs 29/60 s, slot 2 31/60 s and slot 3
        // 33/60 s, so the row closes up one after another.
        const float seconds = static_cast<float>(27 + 2 * k) / 60.0f;
        auto move = engine::MoveTo::create(seconds, slotPositions_[static_cast<std::size_t>(k - 1)]);
        // Only the slot that becomes the first carries the follow-up, so the unlock and the final
        // refill run once per move.
        if (k != 1) {
            item->slot()->runAction(move);
            continue;
        }
        item->slot()->runAction(engine::Sequence::create(move, engine::CallFunc::create([this, item] {
            playSoundEffect("wonder_deal_unlock");
            if (item->timeline()) item->timeline()->gotoFrameAndPlay(58, 137, false);
            // The unlock part, frames 58 to 137, is 79 frames, or 1.3167 s at 60 a second; the
            // refill waits until it has played.
            runAfterDelay(this, [this] {
                for (int i = 0; i < kDealsChainSlots; ++i) {
                    DealsChainItem* it = items_[static_cast<std::size_t>(i)].get();
                    // items_ is never reordered. Each slot returns to its own place and the refill
                    // gives it the next deal, so the picture stays the same while items_[0]
                    // remains the open one.
                    it->slot()->setPosition(slotPositions_[static_cast<std::size_t>(i)]);
                    if (it->timeline()) it->timeline()->gotoFrameAndPause(0);
                }
                moving_ = false;
                refreshDealsChain();
            }, 1.3167f);
        })));
    }
}

// Draws at most four rewards, at the nodes Item1 to Item4. It only displays: the caller has paid
// them before the popup is made, so a failed init costs the player nothing but the view.
bool DealsChainCompletePopup::init(const std::vector<std::pair<int, int>>& granted) {
    if (!Popup::init(poolString(4485))) return false;
    engine::Node* panel = under(root(), 3);
    if (!panel) return false;
    for (std::size_t k = 0; k < granted.size() && k < 4; ++k) {
        engine::Node* at = panel->getChildByName("Item" + std::to_string(k + 1));
        if (!at) continue;
        if (auto icon = getItemIconNode(granted[k].first, granted[k].second, 0, true)) {
            icon->setScale(0.58f);
            icon->setPosition(at->getPosition() + engine::Vec2{0, 8});
            panel->addChild(icon.get());
        }
    }
    auto* ok = dynamic_cast<engine::ui::Button*>(under(panel, 44));
    if (!ok) return false;
    ok->setTag(0);
    styleButton85(ok);
    bindButton(ok, [this](int) {
        if (isClosing()) return;
        // Fetched before closing and held by the callback, which runs when the popup may no longer
        // have a parent to ask.
        engine::RefPtr<engine::Node> parent(getParent());
        setOnClosed([parent] {
            if (!parent) return;
            // Three cases follow: with no panel one is opened; a panel still on deal 4 while the
            // chain stands at 5 slides on; one that is already up to date is only refilled, which
            // also frees the paid tap.
            auto* panel = dynamic_cast<DealsChainPanel*>(parent->getChildByName(poolString(kDealsChainPanelName)));
            // A panel made now already shows the chain as stored.
            if (!panel) openDealsChainPanel(parent.get());
            else if (panel->item(0)->deal() < dealsChainPosition()) panel->moveDealsChainOn();
            else panel->refreshDealsChain();
        });
        close();
    });
    return true;
}

// Returns null if the icon's layout cannot be set up. The animated light is an extra, and its
// absence leaves a working icon.
engine::RefPtr<DealsChainEventIcon> DealsChainEventIcon::create() {
    engine::RefPtr<DealsChainEventIcon> icon(new DealsChainEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(4512);
    spec.timeLeft = [] { return static_cast<std::int64_t>(dealsChainTimeLeft()); };
    spec.window = kDealsChainWindow;
    spec.loopTo = 90;
    // The icon, the home queue and the bought deal's popup all look the panel up by this same
    // name, which keeps them from opening a second one.
    spec.screenName = poolString(kDealsChainPanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<DealsChainPanel>(); };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    if (engine::Node* holder = under(icon->button(), 58)) {
        if (auto light = engine::SkeletonNode::create("wit_plwomen/wit_nut/wonder_deals_light.skel",
                                                     "wit_plwomen/wit_nut/wonder_deals_light.atlas", 1)) {
            light->setPosition(0, 0);
            light->setAnimation(0, "animation", true);
            holder->addChild(light.get(), 0, "light");
        }
    }
    return icon;
}

// Gives back the panel that is already open, if there is one, so repeated calls are harmless. The
// result is a plain pointer owned by the parent; it is null without a parent, or when the panel
// cannot be built or added.
DealsChainPanel* openDealsChainPanel(engine::Node* parent) {
    if (!parent) return nullptr;
    const std::string name = poolString(kDealsChainPanelName);
    if (auto* open = dynamic_cast<DealsChainPanel*>(parent->getChildByName(name))) return open;
    auto panel = Popup::create<DealsChainPanel>();
    if (!panel || !addPopupOnce(parent, panel.get(), name, 0)) return nullptr;
    return panel.get();
}

namespace {
std::atomic<bool> gUnmatchedReportLogged{false};
const bool kUnmatchedReset = [] {
    // Clears the flag when the process state is reset, so the next run can log the message once
    // more.
    engine::addResetHook("deals chain unmatched report", [] { gUnmatchedReportLogged = false; });
    return true;
}();
}  // namespace

// Does nothing unless the item is reported as bought. The checks come before the counter is
// lowered, so a report that cannot be matched yet is still there at the next call.
void deliverDealsChainPurchase(engine::Scene* scene) {
    if (!isItemBought(kDealsChainBoughtItem)) return;
    // A report with no requested deal stays counted: lowering it for nothing would lose what the
    // player paid. Said once a run; the next requested deal takes it.
    if (!dealsChainPurchasePending()) {
        if (!gUnmatchedReportLogged.exchange(true))
            ENGINE_LOG_WARN("deals chain: item 46 reported with no requested deal; left for the next request");
        return;
    }
    markItemBought(kDealsChainBoughtItem, false);
    const auto granted = payDealsChainPurchase();
    // The payout is complete at this point; without a scene only the popup is left out.
    if (granted.empty() || !scene) return;
    if (auto popup = Popup::create<DealsChainCompletePopup>(granted)) scene->addChild(popup.get(), 20, kDealsChainCompleteName);
}

}  // namespace game
