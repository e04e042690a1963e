// The island map's widgets: the card over an open build target, the plane panel of a finished upgrade
// and the fold-out list of the island's build items.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "game/merge/items/merge_items.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class MergeBuildV2Popup;

class MergeBuildNodeItem : public engine::Node {
public:
    // id = 30 x island + index among the island's build items (or upgrades).
    static engine::RefPtr<MergeBuildNodeItem> create(MergeBuildV2Popup* owner, int island, int id, bool upgrade);
    const char* typeName() const override { return "MergeBuildNodeItem"; }
    static int currentShowId();
    void refreshNodeItem();
    void onTouch(int tag);
    int id() const { return id_; }
    int island() const { return island_; }
    bool isUpgrade() const { return upgrade_; }
    bool isOpen() const;
    // Shown and its build button enabled.
    bool canBuildNow() const;
    engine::Node* scene() const { return root_.get(); }
    engine::Timeline* timeline() const;

private:
    MergeBuildNodeItem() = default;
    bool init(MergeBuildV2Popup* owner, int island, int id, bool upgrade);
    void build();
    void select();
    void closeCard();
    MergeBuildV2Popup* owner_ = nullptr;  // an ancestor: the popup outlives its cards
    engine::RefPtr<engine::Node> root_;
    int island_ = 0, id_ = 0;
    bool upgrade_ = false;
    bool built_ = false;
    bool opened_ = false;
};

class MergeBuildPlanePanel : public engine::Node {
public:
    static engine::RefPtr<MergeBuildPlanePanel> create(MergeBuildV2Popup* owner, int island, int upgrade);
    const char* typeName() const override { return "MergeBuildPlanePanel"; }
    void refreshPlanePanel();
    void onTap();
    engine::Node* scene() const { return root_.get(); }
    int island() const { return island_; }
    int upgrade() const { return upgrade_; }

private:
    MergeBuildPlanePanel() = default;
    bool init(MergeBuildV2Popup* owner, int island, int upgrade);
    void onShowChange();
    MergeBuildV2Popup* owner_ = nullptr;
    engine::RefPtr<engine::Node> root_;
    int island_ = 0, upgrade_ = 0;
};

class MergeBuildMapPanel : public engine::Node {
public:
    static engine::RefPtr<MergeBuildMapPanel> create(MergeBuildV2Popup* owner);
    const char* typeName() const override { return "MergeBuildMapPanel"; }
    void refreshMapPanel();
    void toggle();
    bool isOpen() const { return open_; }
    int shownRows() const { return shown_; }
    engine::Node* scene() const { return root_.get(); }

private:
    MergeBuildMapPanel() = default;
    bool init(MergeBuildV2Popup* owner);
    MergeBuildV2Popup* owner_ = nullptr;
    engine::RefPtr<engine::Node> root_;
    int shown_ = 0;
    bool open_ = false;
};

}  // namespace game
