// The order icon, the order rows and the order popup: delivery, the paid refresh and the window tick.
#include "game/merge/orders/merge_order_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/stores/merge_storage.h"
#include "game/merge/stores/merge_stores.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_icon.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_flight.h"

namespace game {
namespace {

// Shows the merge orders and pays them out. The icon opens the popup, whose rows each hold an
// index into the shared order list and redraw from it; deliverMergeOrder makes the game change
// first, and the popup then refreshes the rows and plays the reward flight. A one-second tick
// follows the order window and brings in new orders when it ends, and board changes trigger a
// recount. Wherever mergeOrderSecondsLeft returns a negative value, generateMergeOrders has to
// follow, because that call has already started the new window.
enum Tag { kClose = 0, kRefresh = 1, kFirstRow = 2 };

std::string fatMerge(int id) { return localizedFromCatalog("fat_merge.csv", id); }

// Board items plus stored ones of a kind and level.
int available(MergeItemData item) {
    int n = 0;
    if (MergeBoardPanel* board = MergeBoardPanel::instance())
        for (int r = 0; r < kMergeRows; ++r)
            for (int c = 0; c < kMergeColumns; ++c) {
                const MergeBoardItem* i = board->itemAt(c, r);
                n += i->item() == item && !i->inBubble();
            }
    loadStorage();
    const int owned = storageSlotCount();
    // The last test keeps an empty request (kind 0) from matching stored slots of kind 0.
    for (int s = 0; s < owned; ++s) n += storedItemAt(s).kind == item.kind && storedItemAt(s).level == item.level && item.kind != 0;
    return n;
}

bool takeOne(MergeItemData item) {
    MergeBoardPanel* board = MergeBoardPanel::instance();
    return (board && board->removeFirstItem(item.kind, item.level)) || removeStoredItem(item.kind, item.level);
}

// The coin counter's place is used when the screen is a popup that has one, else a fixed point;
// both shift 84 left, so the fallback ends at (896, 670).
engine::Vec2 rewardTarget(engine::Node* screen) {
    engine::Node* coins = nullptr;
    if (auto* popup = dynamic_cast<Popup*>(screen); popup && popup->root())
        coins = engine::findChild(popup->root(), "Node_Top/Node_CoinCounter");
    const engine::Vec2 at = coins ? coins->convertToWorldSpace({0, 0}) : engine::Vec2{980, 670};
    return {at.x - 84, at.y};
}

}  // namespace

OrderDelivery deliverMergeOrder(std::size_t index) {
    // The per-order counts are run-time values and may be stale, and ready() below relies on them.
    countMergeOrderItems();
    auto& list = mergeOrderList();
    if (index >= list.size()) return OrderDelivery::ItemsMissing;
    // A copy, so later changes to the list can't alter what is taken and paid.
    const MergeOrderData order = list[index];
    const MergeItemData first(order.firstType, order.firstLevel), second(order.secondType, order.secondLevel);
    // ready() needs one of each on the board, but a single item fills both counts when the two
    // wishes are equal. An order for kind 3 level 7 twice with one such item counts 1 and 1, so
    // available() must also find 2; the second may lie in storage.
    if (!order.ready() || available(first) < (first == second ? 2 : 1) || available(second) < 1)
        return OrderDelivery::ItemsMissing;
    const bool chest = order.rewardItem >= 35 && order.rewardItem <= 37;
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // Asked before any item is taken, so a full board refuses the order with nothing spent.
    // Without a board panel a chest order is refused as well.
    if (chest && (!board || !board->hasRoomForItems(order.rewardCount))) return OrderDelivery::NoRoom;
    if (!takeOne(first) || !takeOne(second)) {
        ENGINE_LOG_ERROR("merge orders: an item of order %d was not found", static_cast<int>(index));
        countMergeOrderItems();
        return OrderDelivery::ItemsMissing;
    }
    // The reward is stored with the removal; the flight only shows it.
    if (chest) {
        // 35, 36 and 37 become board kinds 23, 24 and 25.
        for (int i = 0; i < order.rewardCount; ++i) board->addBoardItem(order.rewardItem - 12, 4, 1.0f);
    } else {
        addItemCount(order.rewardItem, order.rewardCount);
    }
    countMergeOrderItems();
    return OrderDelivery::Delivered;
}

// ---- icon ----

MergeOrderIcon* MergeOrderIcon::attachMergeOrderIcon(engine::Node* root, engine::Node* parent) {
    if (!root || !parent) return nullptr;
    engine::RefPtr<MergeOrderIcon> icon(new MergeOrderIcon());
    icon->root_ = root;
    icon->parent_ = parent;
    if (engine::Timeline* t = engine::timelineOf(root)) t->gotoFrameAndPlay(0, t->getDuration(), true);
    parent->addChild(icon, 0, "ItemOrderIcon");
    // The button belongs to root, not to the icon, so the icon has to live as long as the button
    // can be pressed.
    bindMergeButton(dynamic_cast<engine::ui::Button*>(engine::findChild(root, "Button")), [p = icon.get()] { p->open(); });
    setTextFromString(engine::findChild(root, "Text"), fatMerge(95));
    icon->observe("merge_plate_data_change", [p = icon.get()](engine::Ref*) { p->refreshMergeOrderIcon(); });
    icon->refreshMergeOrderIcon();
    return icon.get();
}

bool MergeOrderIcon::readyShown() const {
    engine::Node* ready = engine::findChild(root_, "Image_Ready");
    return ready && ready->isVisible();
}

// Loading comes first, since it may replace the orders the count runs over. With mergeOrderCount()
// at 0 the icon is locked: button disabled, lock shown, ready mark hidden, no guide.
void MergeOrderIcon::refreshMergeOrderIcon() {
    loadMergeOrders();
    const bool ready = countMergeOrderItems();
    const bool open = mergeOrderCount() > 0;
    auto* button = dynamic_cast<engine::ui::Button*>(engine::findChild(root_, "Button"));
    if (button) button->setEnabled(open);
    if (engine::Node* lock = engine::findChild(root_, "Image_Lock")) lock->setVisible(!open);
    if (engine::Node* mark = engine::findChild(root_, "Image_Ready")) mark->setVisible(open && ready);
    if (!open) return;
    // Drops a guide still waiting, so a burst of refreshes shows it once, 0.9 seconds after the
    // last.
    stopActionByTag(71);
    auto guide = engine::Sequence::create(engine::DelayTime::create(0.9f), engine::CallFunc::create([this] {
                                              if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeOrderIconGuide(root_);
                                          }));
    guide->setTag(71);
    runAction(guide);
}

void MergeOrderIcon::open() {
    playSoundEffect(kClickSound);
    if (parent_->getChildByName("LayerMergeOrder")) return;
    if (auto popup = Popup::create<MergeOrderPopup>()) parent_->addChild(popup, 100, "LayerMergeOrder");
}

// ---- row ----

MergeOrderItem* MergeOrderItem::attachMergeOrderItem(engine::Node* rowNode) {
    if (!rowNode) return nullptr;
    engine::RefPtr<MergeOrderItem> item(new MergeOrderItem());
    item->row_ = rowNode;
    rowNode->addChild(item, 0, "MergeOrderItem");
    item->deliver_ = rowNode->getChildByName("Button_Deliver");
    if (auto* b = dynamic_cast<engine::ui::Button*>(item->deliver_)) styleButton41(b);
    item->count0_ = rowNode->getChildByName("Text_Count1");
    item->count1_ = rowNode->getChildByName("Text_Count2");
    item->reward_ = rowNode->getChildByName("Node_Reward");
    item->setMergeOrderItemOrder(-1);
    return item.get();
}

void MergeOrderItem::setMergeOrderItemOrder(int index) {
    index_ = index;
    refreshMergeOrderItem();
}

void MergeOrderItem::refreshMergeOrderItem() {
    const auto& list = mergeOrderList();
    // -1 or an index past the end hides the row, which covers a list that shrank.
    const bool has = index_ >= 0 && static_cast<std::size_t>(index_) < list.size();
    row_->setVisible(has);
    if (!has) return;
    const MergeOrderData& o = list[static_cast<std::size_t>(index_)];
    const std::pair<engine::Node*, int> counts[] = {{count0_, o.firstOnBoard}, {count1_, o.secondOnBoard}};
    // Red at 0 on the board, blue from 1 up; stored items aren't in these numbers.
    for (const auto& [text, n] : counts) {
        setTextFromString(text, std::to_string(n));
        if (auto* t = dynamic_cast<engine::ui::Text*>(text)) t->setTextColor(n < 1 ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{0, 65, 255, 255});
    }
    if (deliver_) setTextFromString(deliver_->getChildByName("Text"), fatMerge(o.ready() ? 437 : 443));
    setNodePicture(row_->getChildByName("Image_Item1"), mergeItemPictureName(o.firstType, o.firstLevel));
    setNodePicture(row_->getChildByName("Image_Item2"), mergeItemPictureName(o.secondType, o.secondLevel));
    if (reward_) {
        // A refresh runs many times on the same row, so the old icon goes before the new one
        // comes.
        reward_->removeAllChildren();
        if (auto icon = getItemIconNode(o.rewardItem, o.rewardCount, 15, true)) reward_->addChild(icon);
    }
}

// Item 11 goes through the coin flight and every other item through the general one; without a
// merge screen or reward node nothing flies, and the reward stays granted.
void MergeOrderItem::flyMergeOrderReward(const MergeOrderData& order) {
    engine::Node* screen = mergePopupParent();
    if (!screen || !reward_) return;
    const engine::Vec2 start = reward_->convertToWorldSpace({0, 0});
    const engine::Vec2 target = rewardTarget(screen);
    if (order.rewardItem == 11) showCoinsShownFlight(screen, start, target, order.rewardCount);
    else showItemShownFlight(order.rewardItem, screen, start, target, order.rewardCount, 0.3f, true);
}

// ---- popup ----

bool MergeOrderPopup::init() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    if (!Popup::init(poolString(kPoolMergeOrder), f)) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    if (auto* refresh = dynamic_cast<engine::ui::Button*>(find("Button_Refresh"))) {
        styleDeafButton(refresh);
        setTextFromString(refresh->getChildByName("Text"), fatMerge(442));
    }
    setTextFromString(find("Text_1"), fatMerge(439));
    setTextFromString(find("Text_2"), fatMerge(441));
    engine::Node* title = find("Text_Title");
    setTextFromString(title, fatMerge(440));
    const bool picture = storedLanguageIndex() == 0;
    if (title) title->setVisible(!picture);
    if (engine::Node* p = find("Image_Title")) p->setVisible(picture);
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Orders"))) view->setScrollBarWidth(0);
    for (int i = 0; i < kMergeOrderMax; ++i) {
        MergeOrderItem* item = MergeOrderItem::attachMergeOrderItem(find(poolString(kPoolMergeOrderRowPrefix) + std::to_string(i)));
        // Row i gets tag 2 + i, so rows 0 to 6 use 2 to 8. The list given to onTags below spells
        // these out and must grow with kMergeOrderMax.
        if (item && item->deliverButton()) item->deliverButton()->setTag(kFirstRow + i);
    }
    onTags({kRefresh, 2, 3, 4, 5, 6, 7, 8}, [this](int tag) { onTouch(tag); });
    loadMergeOrders();
    schedule([this](float) { tickMergeOrderPopup(); }, 1.0f, "order_tick");
    refreshMergeOrderPopup();
    // The board changed, not the list: recount and redraw the rows, leaving height and scroll
    // position alone.
    observe("merge_plate_data_change", [this](engine::Ref*) {
        countMergeOrderItems();
        refreshOrders();
    });
    runAfterDelay(this, [this] {
        // Row 1 is the one whose order generateMergeOrders fills with a chest reward.
        if (TutorialGuideLayer* g = TutorialGuideLayer::shared()) g->showMergeOrderItemGuide(row(1) ? row(1)->row() : nullptr);
    }, 0.333f);
    return true;
}

MergeOrderItem* MergeOrderPopup::row(int i) const {
    engine::Node* node = find(poolString(kPoolMergeOrderRowPrefix) + std::to_string(i));
    return node ? dynamic_cast<MergeOrderItem*>(node->getChildByName("MergeOrderItem")) : nullptr;
}

float MergeOrderPopup::contentHeight() const {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Orders"));
    return view ? view->getInnerContainerSize().height : 0;
}

void MergeOrderPopup::refreshOrders() {
    const int size = static_cast<int>(mergeOrderList().size());
    for (int i = 0; i < kMergeOrderMax; ++i)
        if (MergeOrderItem* r = row(i)) r->setMergeOrderItemOrder(i < size ? i : -1);
}

void MergeOrderPopup::refreshMergeOrderPopup() {
    if (auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Orders"))) {
        engine::Node* r0 = row(0) ? row(0)->row() : nullptr;
        engine::Node* r1 = row(1) ? row(1)->row() : nullptr;
        // Row spacing is measured from the scene's first two rows. Three orders take a height of
        // 625; with a step of 150, five orders need 625 + 2 * 150 = 925.
        const float step = r0 && r1 ? std::fabs(r1->getPositionY() - r0->getPositionY()) : 0;
        // Never below 0, whatever the order count; the rows keep their distance from the top.
        const float h = std::max(0.0f, 625 + static_cast<float>(mergeOrderCount() - 3) * step);
        const float grow = h - view->getInnerContainerSize().height;
        view->setInnerContainerSize({view->getInnerContainerSize().width, h});
        // Positions count from the bottom, so the rows rise by the growth to stay level with the
        // top; from 625 to 925 each moves up 300.
        for (int i = 0; i < kMergeOrderMax; ++i)
            if (MergeOrderItem* r = row(i)) r->row()->setPositionY(r->row()->getPositionY() + grow);
        view->jumpToTop();
    }
    refreshOrders();
    const std::int64_t t = mergeOrderSecondsLeft();
    // A new window has just begun, so the next query gives a positive time; the tick then fills in
    // the countdown text.
    if (t < 0) {
        generateMergeOrders();
        refreshOrders();
    } else {
        setTextFromString(find("Text_Time"), formatDuration(t));
    }
}

void MergeOrderPopup::tickMergeOrderPopup() {
    const std::int64_t t = mergeOrderSecondsLeft();
    if (t < 0) {
        generateMergeOrders();
        // The full refresh is needed because a new set may hold a different number of orders; it
        // also asks for the time again and writes the new countdown.
        refreshMergeOrderPopup();
    } else {
        setTextFromString(find("Text_Time"), formatDuration(t));
    }
}

void MergeOrderPopup::onTouch(int tag) {
    playSoundEffect(kClickSound);
    if (tag == kRefresh) {
        // Locks the button until the release 0.5 seconds later, so a double tap can't pay twice.
        if (!takeFirstTap(kRefresh)) return;
        if (getCoins() < kMergeOrderRefreshCost) {
            engine::Node* screen = mergePopupParent();
            if (screen && !screen->getChildByName("LayerMergeStore"))
                if (auto store = createMergeStorePopup()) screen->addChild(store, 110, "LayerMergeStore");
        } else {
            addCoins(-kMergeOrderRefreshCost);
            // A paid refresh swaps the orders but leaves "merge_order_end" alone, so the countdown
            // runs on.
            generateMergeOrders();
            refreshMergeOrderPopup();
        }
        runAfterDelay(this, [this] { releaseTap(kRefresh); }, 0.5f);
        return;
    }
    if (tag >= kFirstRow && tag < kFirstRow + kMergeOrderMax) deliver(tag - kFirstRow);
}

void MergeOrderPopup::deliver(int i) {
    if (!takeFirstTap(kFirstRow + i)) return;
    const auto& list = mergeOrderList();
    // Copied before delivery for the flight afterwards; an index past the end gives an empty
    // order, and deliverMergeOrder then reports ItemsMissing.
    const MergeOrderData order = static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : MergeOrderData{};
    switch (deliverMergeOrder(static_cast<std::size_t>(i))) {
    case OrderDelivery::ItemsMissing:
        playSoundEffect("glassIsLan_cop_parser");
        close();
        return;
    case OrderDelivery::NoRoom:
        showMergeTip(fatMerge(423));
        // Nothing was taken, so the row may be tapped again at once.
        releaseTap(kFirstRow + i);
        return;
    case OrderDelivery::Delivered: break;
    }
    refreshOrders();
    if (MergeOrderItem* r = row(i)) r->flyMergeOrderReward(order);
    // Keeps the row locked for a second, so a quick second tap can't deliver again.
    runAfterDelay(this, [this, i] { releaseTap(kFirstRow + i); }, 1.0f);
}

}  // namespace game
