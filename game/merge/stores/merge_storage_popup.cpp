// The storage popup "LayerMergeStorage" and its slots.
#include "game/merge/stores/merge_storage_popup.h"

#include "engine/actions/actions.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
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
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage.h"

namespace game {
namespace {

// Shows the storage as a scroll view of slot nodes, six to a row, each acting on its own index. A
// slot holds only that index and its child nodes; items, prices and the owned count come from the
// storage functions. Taking an item out offers it to the board first and empties the slot only if
// the board accepts it. Buying a slot raises the owned count, and the notification that follows
// makes the popup reload, resize the view and add the next slot for sale.
enum SlotTag { kSlotButton = 0, kBuyButton = 1, kInfoButton = 2 };

PopupFrame storageFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    return f;
}

// Grey while pressed, white again on release or cancel; acts on release only.
void bindSlotButton(engine::ui::Button* button, std::function<void(int)> onRelease) {
    // The buy and info buttons may be missing from the scene, so null is let through here.
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener([button, fn = std::move(onRelease)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using T = engine::ui::Widget::TouchEventType;
        if (type == T::Began) button->setColor({180, 180, 180});
        else button->setColor({255, 255, 255});
        if (type == T::Ended) fn(button->getTag());
    });
}

}  // namespace

float storageViewHeight(int count) {
    // Sized for the owned slots plus the one for sale. 17 owned fill three rows with it and keep
    // 430; 18 push it to a fourth row and give 395 + (3 - 2) * 129 = 524, and 24 give 653.
    return count < 18 ? 430.0f : 395.0f + static_cast<float>(count / 6 - 2) * 129.0f;
}

// ---- slot ----

engine::RefPtr<MergeStorageSlot> MergeStorageSlot::create() {
    engine::RefPtr<MergeStorageSlot> s(new MergeStorageSlot());
    // When init() fails, the reference goes out of scope here and frees the half-built node.
    if (!s->init()) return nullptr;
    return s;
}

bool MergeStorageSlot::init() {
    auto loaded = engine::loadSceneWithTimeline(
        poolString(mergeSeason() == 1 ? kPoolMergeStorageSlotSeaside : kPoolMergeStorageSlot));
    if (!loaded) return false;
    addChild(loaded.root);
    loaded.timeline->gotoFrameAndPause(0);
    slot_ = dynamic_cast<engine::ui::Button*>(engine::findChild(loaded.root.get(), "Button_Slot"));
    // The slot button is the one child that must exist, since the others are searched for beneath
    // it and later code uses it unchecked.
    if (!slot_) {
        ENGINE_LOG_ERROR("missing child Button_Slot in the storage slot");
        return false;
    }
    buy_ = dynamic_cast<engine::ui::Button*>(engine::findChild(slot_, "Button_Buy"));
    info_ = dynamic_cast<engine::ui::Button*>(engine::findChild(slot_, "Button_Info"));
    image_ = engine::findChild(slot_, "Image_Item");
    if (buy_) {
        styleButton41(buy_);
        price_ = engine::findChild(buy_, "Text");
        setTextFromIdArg(engine::findChild(buy_, "Text_Label"), 422, 2);
    }
    // One handler serves all three buttons and tells them apart by these tags.
    slot_->setTag(kSlotButton);
    if (buy_) buy_->setTag(kBuyButton);
    if (info_) info_->setTag(kInfoButton);
    for (auto* b : {slot_, buy_, info_}) bindSlotButton(b, [this](int tag) { onTouch(tag); });
    return true;
}

void MergeStorageSlot::setStorageSlotIndex(int index) {
    index_ = index;
    refreshStorageSlot();
}

void MergeStorageSlot::refreshStorageSlot() {
    const int count = storageSlotCount();
    // Below the owned count the slot shows its item or stands empty; from the count on it shows
    // its price and the buy button.
    if (index_ < count) {
        if (buy_) buy_->setVisible(false);
        const StoredMergeItem item = storedItemAt(index_);
        const bool holds = item.kind != 0;
        if (info_) info_->setVisible(holds);
        if (image_) {
            image_->setVisible(holds);
            if (holds) setNodePicture(image_, mergeItemPictureName(item.kind, item.level));
        }
        // An owned slot without an item does not react to taps.
        slot_->setEnabled(holds);
        return;
    }
    if (buy_) buy_->setVisible(true);
    if (image_) image_->setVisible(false);
    if (info_) info_->setVisible(false);
    setTextFromString(price_, formatThousands(storageSlotPrice(index_)));
}

void MergeStorageSlot::onTouch(int tag) {
    // Checked at each touch, because a purchase turns the same node from a slot for sale into an
    // owned one.
    const bool owned = index_ < storageSlotCount();
    switch (tag) {
    case kSlotButton:
        if (owned) takeOut();
        else buyStorageSlot();
        break;
    case kBuyButton: buyStorageSlot(); break;
    case kInfoButton: {
        const StoredMergeItem item = storedItemAt(index_);
        if (item.kind != 0) openMergeItemInfo({item.kind, item.level}, 1);
        break;
    }
    default: break;
    }
}

void MergeStorageSlot::takeOut() {
    // A copy, so the values stay usable after the slot has been cleared.
    const StoredMergeItem item = storedItemAt(index_);
    if (item.kind == 0) return;
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // The slot empties in the same step that puts the item on the board.
    if (!board || !board->addItemWithState(item.kind, item.level, item.birthCount, item.birthRefreshEndTime,
                                           item.isPutIn != 0, item.putInCount0, item.putInCount1)) {
        // With no board, or one that does not take the item, the player gets a tip and the item
        // stays in storage.
        showMergeTip(localizedString(423));
        return;
    }
    playSoundEffect("eatcrime");
    // Clears and saves the slot only after the board has taken the item, then saves the board, so
    // both records reflect the move.
    clearStorageSlot(index_);
    board->saveBoard();
    if (!image_) {
        refreshStorageSlot();
        return;
    }
    // The slot is already empty while its picture shrinks for 0.3 seconds, so it is disabled until
    // the redraw.
    slot_->setEnabled(false);
    image_->stopAllActions();
    image_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.0f), engine::CallFunc::create([this] {
                                                   // The shrink ends at scale 0; without this reset the
                                                   // next item shown in the slot would be invisible.
                                                   image_->setScale(0.7f);
                                                   refreshStorageSlot();
                                               })));
}

void MergeStorageSlot::buyStorageSlot() {
    switch (buyStorageSlotAt(index_)) {
    case StorageBuyResult::Bought:
        playSoundEffect(kClickSound);
        // The popup has already answered the count change, but it only moves existing slots, so
        // this one must redraw itself to drop its price.
        refreshStorageSlot();
        break;
    case StorageBuyResult::CoinsShort: engine::Notifications::instance().post("show_coins_store"); break;
    case StorageBuyResult::NotForSale: break;
    }
}

// ---- popup ----

bool MergeStoragePopup::init() {
    if (!Popup::init(poolString(mergeSeason() == 1 ? kPoolMergeStorageSeaside : kPoolMergeStorage), storageFrame()))
        return false;
    if (auto* close = childAs<engine::ui::Button>("Panel_Bg/Button_Close")) styleCloseButton(close);
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* title = find("Text_Title")) {
        setTextFromId(title, 420);
        title->setVisible(!picture);
    }
    if (engine::Node* title = find("Image_Title")) title->setVisible(picture);
    setTextFromId(find("Text_Info"), 421);
    view_ = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Slots"));
    if (!view_) {
        ENGINE_LOG_ERROR("missing child ScrollView_Slots in the storage popup");
        return false;
    }
    view_->setScrollBarWidth(0);
    // Clears whatever the scene placed in the view, so that it holds only the slots made here,
    // named by index.
    view_->removeAllChildren();
    refreshStoragePopup();
    observe("merge_storage_count_changed", [this](engine::Ref*) { refreshStoragePopup(); });
    return true;
}

MergeStorageSlot* MergeStoragePopup::slotAt(int index) const {
    // Slots are found by name, the index as text; a missing one gives null, which tells the
    // refresh to create it.
    return view_ ? dynamic_cast<MergeStorageSlot*>(view_->getChildByName(std::to_string(index))) : nullptr;
}

void MergeStoragePopup::refreshStoragePopup() {
    // Loads before any slot draws, because the slots read the list in memory.
    loadStorage();
    const int count = storageSlotCount();
    const float h = storageViewHeight(count);
    view_->setInnerContainerSize({800, h});
    // Every owned slot and the one for sale; none for sale once all 100 are owned.
    const int shown = storageSlotForSale(count) ? count + 1 : count;
    for (int i = 0; i < shown; ++i) {
        auto* slot = slotAt(i);
        // Existing slots are kept and only moved, so a refresh does not cut off a running take-out
        // animation.
        if (!slot) {
            auto made = MergeStorageSlot::create();
            if (!made) continue;
            made->setStorageSlotIndex(i);
            view_->addChild(made, 0, std::to_string(i));
            slot = made.get();
        }
        // Positions count up from the bottom, so a taller view shifts every slot and all are
        // placed again. Index 7 is column 1, row 1: x = 199.5, and y = 231 at height 430.
        slot->setPosition(70 + static_cast<float>(i % 6) * 129.5f, h - 70 - static_cast<float>(i / 6) * 129);
    }
}

}  // namespace game
