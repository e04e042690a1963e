// The item information popup "LayerMergeInfomation" with its chain rows, and the generator popup "LayerMergeInfomationBirth".
#pragma once

#include <string>

#include "game/app/popup.h"
#include "game/merge/items/merge_items.h"

namespace game {

// Display name of an item kind by the merge theme; empty for another theme.
std::string mergeItemName(int kind);
inline std::string mergeItemDisplayName(int kind) { return mergeItemName(kind); }
// "name lv.N".
std::string mergeItemCaption(int kind, int level);
// Product spacing of a chain row with count products.
float chainRowSpacing(int count);

// The right popup for the item (generator popup for kinds 26 to 28) on the merge popup parent at z.
engine::Node* openMergeItemInfo(MergeItemData item, int z);

class MergeInfoChainRow : public engine::Node {
public:
    static engine::RefPtr<MergeInfoChainRow> create();
    const char* typeName() const override { return "MergeInfoChainRow"; }
    void setRowItem(MergeItemData item);
    void refreshChainRow();
    void closeRowTip();
    bool tipOpen() const { return open_; }
    engine::Node* button() const { return button_; }
    engine::Node* productSlot(int i) const;
    engine::Node* tipPanel() const { return tip_; }

private:
    MergeInfoChainRow() = default;
    bool init();
    void onTouch();
    MergeItemData item_;
    bool open_ = false;
    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* tip_ = nullptr;
};

class MergeItemInfoPopup : public Popup {
public:
    const char* typeName() const override { return "MergeItemInfoPopup"; }
    bool init();
    void showItemChain(int kind, int level);
    engine::Node* cell(int n) const;
    MergeInfoChainRow* chainRow(int n) const;
};

class MergeGeneratorInfoPopup : public Popup {
public:
    const char* typeName() const override { return "MergeGeneratorInfoPopup"; }
    bool init();
    void showGeneratorInfo(int kind, int level);
    int selectedLevel() const { return level_; }
    engine::Node* productSlot(int i) const;
    engine::Node* tab(int i) const;

private:
    void refresh();
    int kind_ = 26, level_ = 1;
};

}  // namespace game
