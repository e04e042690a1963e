// The order icon "ItemOrderIcon", one order row and the order popup "LayerMergeOrder".
#pragma once

#include <cstddef>

#include "game/app/popup.h"
#include "game/merge/orders/merge_orders.h"

namespace game {

class MergeOrderIcon : public engine::Node {
public:
    static MergeOrderIcon* attachMergeOrderIcon(engine::Node* root, engine::Node* parent);
    const char* typeName() const override { return "MergeOrderIcon"; }
    void refreshMergeOrderIcon();
    engine::Node* root() const { return root_; }
    bool readyShown() const;

private:
    MergeOrderIcon() = default;
    void open();
    engine::Node* root_ = nullptr;    // kept by the parent
    engine::Node* parent_ = nullptr;  // the merge screen, which owns the icon
};

// One row: it holds the order's index in the list, never a pointer into it.
class MergeOrderItem : public engine::Node {
public:
    static MergeOrderItem* attachMergeOrderItem(engine::Node* rowNode);
    const char* typeName() const override { return "MergeOrderItem"; }
    void setMergeOrderItemOrder(int index);  // -1: none
    int orderIndex() const { return index_; }
    void refreshMergeOrderItem();
    engine::Node* row() const { return row_; }
    engine::Node* deliverButton() const { return deliver_; }
    engine::Node* countText(int i) const { return i == 0 ? count0_ : count1_; }
    // The row's reward flies to the screen's coin counter (already granted).
    void flyMergeOrderReward(const MergeOrderData& order);

private:
    MergeOrderItem() = default;
    engine::Node* row_ = nullptr;
    engine::Node* deliver_ = nullptr;
    engine::Node* count0_ = nullptr;
    engine::Node* count1_ = nullptr;
    engine::Node* reward_ = nullptr;
    int index_ = -1;
};

class MergeOrderPopup : public Popup {
public:
    const char* typeName() const override { return "MergeOrderPopup"; }
    bool init();
    void refreshMergeOrderPopup();
    void tickMergeOrderPopup();
    MergeOrderItem* row(int i) const;
    float contentHeight() const;

private:
    void onTouch(int tag);
    void deliver(int i);
    void refreshOrders();
};

}  // namespace game
