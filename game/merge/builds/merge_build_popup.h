// The build popup "LayerMergeBuild" (version 1) and the build icon "ItemMergeBuildIcon" on the merge screen.
#pragma once

#include "game/app/popup.h"
#include "game/merge/items/merge_items.h"

namespace game {

// x of ready entry k among n (y = 0).
float readyEntryX(int k, int n);

class MergeBuildPopup : public Popup {
public:
    const char* typeName() const override { return "MergeBuildPopup"; }
    bool init();
    void refreshBuildPopup();
    void selectBuild(int n, bool withRescan);
    void tagSlotNodes();
    void layoutReadyItems();
    engine::Node* panel(int build) const;
    engine::Node* readyRow() const;
    engine::Node* slotNode(int tag) const;
    int shownBuild() const { return shown_; }

private:
    void onTouch(int tag);
    void onEntryTap(engine::Node* entry);
    void moveEntries();
    int shown_ = 0;
};

class MergeBuildIcon : public engine::Node {
public:
    static MergeBuildIcon* attachBuildIcon(engine::Node* root, engine::Node* parent);
    const char* typeName() const override { return "MergeBuildIcon"; }
    void refreshBuildIcon();
    engine::Node* root() const { return root_; }

private:
    MergeBuildIcon() = default;
    void onFinish();
    void announceIslandTarget();
    void open();
    engine::Node* root_ = nullptr;
    engine::Node* parent_ = nullptr;
};

}  // namespace game
