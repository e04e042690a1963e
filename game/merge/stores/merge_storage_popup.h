// The storage popup "LayerMergeStorage" and its slots: take an item out, open its chain, buy a slot.
#pragma once

#include "game/app/popup.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace game {

class MergeStorageSlot : public engine::Node {
public:
    static engine::RefPtr<MergeStorageSlot> create();
    const char* typeName() const override { return "MergeStorageSlot"; }
    void setStorageSlotIndex(int index);
    int slotIndex() const { return index_; }
    void refreshStorageSlot();
    void buyStorageSlot();
    engine::ui::Button* slotButton() const { return slot_; }
    engine::ui::Button* buyButton() const { return buy_; }
    engine::ui::Button* infoButton() const { return info_; }
    engine::Node* itemImage() const { return image_; }
    engine::Node* priceText() const { return price_; }

private:
    MergeStorageSlot() = default;
    bool init();
    void onTouch(int tag);
    void takeOut();
    int index_ = 0;
    engine::ui::Button* slot_ = nullptr;
    engine::ui::Button* buy_ = nullptr;
    engine::ui::Button* info_ = nullptr;
    engine::Node* image_ = nullptr;
    engine::Node* price_ = nullptr;
};

class MergeStoragePopup : public Popup {
public:
    const char* typeName() const override { return "MergeStoragePopup"; }
    bool init();
    void refreshStoragePopup();
    engine::ui::ScrollView* scrollView() const { return view_; }
    MergeStorageSlot* slotAt(int index) const;

private:
    engine::ui::ScrollView* view_ = nullptr;
};

// Inner height of the slot view for the owned count.
float storageViewHeight(int count);

}  // namespace game
