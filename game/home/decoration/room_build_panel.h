// The room build panels: the living room's and the dining room's pieces, progress and rewards.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/skeleton_node.h"
#include "engine/ui/button.h"
#include "game/app/popup.h"

namespace game {

// What tells the two panels apart.
struct RoomBuildSpec {
    int room;
    int nodeNameEntry;
    int sceneEntry;
    int titleTextId;
    int pieces;
    const char* skeletonPrefix;
    int twoLayerPiece;  // 1-based
    int lowerHolderEntry;
    const char* lowerChildName;
    const char* pieceNameScene;
    float delays[4];
};

// Skeleton and atlas names of piece k (1-based); layer "" for one-layer pieces, "_U" or "_D".
std::string roomPieceFile(const char* prefix, int k, const char* layer, const char* ext);

class RoomBuildPanel : public Popup {
public:
    enum Tag { kClose = 1, kSwitch = 2 };

    bool init();
    const char* typeName() const override { return "RoomBuildPanel"; }

    void closeBuildPanel();
    void onButton(int tag);
    void showPieceNamePopup(engine::Node* parent, engine::Vec2 position, int pieceIndex);

    const RoomBuildSpec& spec() const { return spec_; }
    engine::Node* sceneRoot() const { return root(); }
    engine::Node* closeButton() const { return close_; }
    engine::Node* switchButton() const { return switch_; }
    engine::Node* pieceSlot(int k) const;  // 1-based
    engine::SkeletonNode* pieceSkeleton(int k) const;
    engine::SkeletonNode* lowerSkeleton() const { return lower_.get(); }
    engine::Node* door() const { return door_; }
    int builtCount() const;

protected:
    explicit RoomBuildPanel(const RoomBuildSpec& spec) : spec_(spec) {}
    // A scene button under its tag, with the popup's press feedback.
    void bindTagged(engine::Node* node, int tag, std::function<void(int)> fn) {
        if (auto* b = dynamic_cast<engine::ui::Button*>(node)) {
            b->setTag(tag);
            bindButton(b, std::move(fn));
        }
    }
    void recordFoundPiece();
    void refreshProgress();
    void openOtherPanel();

    RoomBuildSpec spec_;
    engine::Node* panel_ = nullptr;
    engine::Node* header_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* switch_ = nullptr;
    engine::Node* door_ = nullptr;
    engine::Node* highlight_ = nullptr;
    engine::Node* progress_ = nullptr;
    std::vector<engine::RefPtr<engine::SkeletonNode>> skeletons_;  // index k - 1
    engine::RefPtr<engine::SkeletonNode> lower_;
    bool leaving_ = false;
};

class LivingRoomBuildPanel : public RoomBuildPanel {
public:
    static const RoomBuildSpec kSpec;
    static engine::RefPtr<LivingRoomBuildPanel> create();
    const char* typeName() const override { return "LivingRoomBuildPanel"; }
    // The door's unlock once the living room is complete.
    void showNextRoomUnlock();
    // The guided tap on the room-switch button.
    void enableNextRoomButton();

private:
    friend class Popup;
    LivingRoomBuildPanel() : RoomBuildPanel(kSpec) {}
};

class DiningRoomBuildPanel : public RoomBuildPanel {
public:
    static const RoomBuildSpec kSpec;
    static engine::RefPtr<DiningRoomBuildPanel> create();
    const char* typeName() const override { return "DiningRoomBuildPanel"; }

private:
    friend class Popup;
    DiningRoomBuildPanel() : RoomBuildPanel(kSpec) {}
};

}  // namespace game
