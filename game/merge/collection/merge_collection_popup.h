// The collection popup "LayerMergeSet", its chests and the collection icon "ItemSetIcon".
#pragma once

#include "game/app/popup.h"

namespace game {

// Scroll content height by the current build.
float collectionContentHeight(int build);

// Declares a popup whose cells and chests are looked up by chain and level, a chest node that can
// redraw itself, and an icon that works on a layout its caller has already loaded.
class MergeCollectionChestItem : public engine::Node {
public:
    static engine::RefPtr<MergeCollectionChestItem> create(int chain, int level);
    const char* typeName() const override { return "MergeCollectionChestItem"; }
    void refreshChest();
    engine::Node* button() const { return button_; }

private:
    MergeCollectionChestItem() = default;
    void claim();
    int chain_ = 0, level_ = 0;
    engine::RefPtr<engine::Node> root_;
    // A plain pointer that holds no reference of its own, unlike root_; it is null until it is
    // set.
    engine::Node* button_ = nullptr;
};

class MergeCollectionPopup : public Popup {
public:
    const char* typeName() const override { return "MergeCollectionPopup"; }
    bool init();
    void refreshCollection();
    engine::Node* cell(int chain, int level) const;
    MergeCollectionChestItem* chest(int chain, int level) const;
};

class MergeCollectionIcon : public engine::Node {
public:
    // The event screen passes the loaded icon layout as root, already added to its slot, and
    // itself as parent.
    static MergeCollectionIcon* attachCollectionIcon(engine::Node* root, engine::Node* parent);
    const char* typeName() const override { return "MergeCollectionIcon"; }
    void refreshCollectionIcon();
    engine::Node* root() const { return root_; }

private:
    MergeCollectionIcon() = default;
    engine::Node* root_ = nullptr;
    engine::Node* parent_ = nullptr;
};

}  // namespace game
