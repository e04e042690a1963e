// The widgets beside the merge board: storage, waiting items, rubies, ruby market, tips and group mark.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class MergeBoardItem;

// Opens a merge popup under its node name above the merge screen; a popup no issue has built yet
// logs and opens nothing. Returns whether one opened.
using MergePopupCreator = std::function<engine::RefPtr<engine::Node>()>;
bool registerMergePopup(const std::string& nodeName, MergePopupCreator create);
bool openMergePopup(const std::string& nodeName);
// Where merge popups go: the merge screen while it is up, else the running scene.
void setMergePopupParentSource(std::function<engine::Node*()> source);
engine::Node* mergePopupParent();
// Adds popup to the merge popup parent under name at z, unless one of that name is there.
bool addMergePopup(engine::Node* popup, const std::string& nodeName, int z);

// Stores the text and posts "show_tips".
void showMergeTip(const std::string& text);
const std::string& mergeTipText();

// The drop point lies strictly within 70 units of the button's centre on both axes.
bool mergeStorageSquareHolds(engine::Vec2 local);
// The queued item the plate button shows: number q - 1 - f (0 when f >= q), or -1 (hidden) when none waits.
int mergePlateShownItem(int queued, int freeCells);

// A widget bound to a node of the merge screen: keeps it and its timeline.
class MergeSideWidget : public engine::Node {
public:
    engine::Node* sceneNode() const { return node_; }
    engine::Timeline* timeline() const;

protected:
    bool bindTo(engine::Node* node);
    engine::Node* part(const char* path) const;
    engine::Node* node_ = nullptr;  // the widget is its child
};

class MergeStorageButton : public MergeSideWidget {
public:
    static MergeStorageButton* bind(engine::Node* node);
    static MergeStorageButton* current();
    ~MergeStorageButton() override;
    const char* typeName() const override { return "MergeStorageButton"; }
    // A board item dropped outside the grid: stored when the point lies in the square and a slot is free.
    bool acceptDrop(engine::Vec2 world, const MergeBoardItem& item);
    void itemDragged(engine::Vec2 world);
    // Draws the eye to the button (no room on the board).
    void point();
    void refreshLabel();

private:
    MergeStorageButton() = default;
};

class MergePlateAddItemButton : public MergeSideWidget {
public:
    static MergePlateAddItemButton* bind(engine::Node* node);
    const char* typeName() const override { return "MergePlateAddItemButton"; }
    void refresh();
    int shownItem() const { return shown_; }

private:
    MergePlateAddItemButton() = default;
    void onTap();
    int shown_ = -1;
};

class MergeRubyCounter : public MergeSideWidget {
public:
    static MergeRubyCounter* bind(engine::Node* node);
    const char* typeName() const override { return "MergeRubyCounter"; }
    void refresh();

private:
    MergeRubyCounter() = default;
};

class MergeRubyMarketButton : public MergeSideWidget {
public:
    static MergeRubyMarketButton* bind(engine::Node* node);
    const char* typeName() const override { return "MergeRubyMarketButton"; }

private:
    MergeRubyMarketButton() = default;
};

class MergeTipsBar : public MergeSideWidget {
public:
    static MergeTipsBar* bind(engine::Node* node);
    const char* typeName() const override { return "MergeTipsBar"; }
    void show();

private:
    MergeTipsBar() = default;
};

class MergeTipsBubble : public MergeSideWidget {
public:
    static MergeTipsBubble* bind(engine::Node* node);
    const char* typeName() const override { return "MergeTipsBubble"; }
    void showTip(const std::string& text);

private:
    MergeTipsBubble() = default;
};

// The wanted items of a feeding generator and how many are still missing.
class MergeItemGroupMark : public engine::Node {
public:
    static engine::RefPtr<MergeItemGroupMark> create(MergeBoardItem* item);
    const char* typeName() const override { return "MergeItemGroupMark"; }
    void refresh();
    engine::Node* missingText() const { return text_; }

private:
    MergeItemGroupMark() = default;
    bool initGroupMark();
    void setGroupMarkItem(MergeBoardItem* item);
    MergeBoardItem* item_ = nullptr;  // the mark is the item's child
    engine::RefPtr<engine::Node> root_;
    engine::Node* picture_ = nullptr;
    engine::Node* text_ = nullptr;
};

}  // namespace game
