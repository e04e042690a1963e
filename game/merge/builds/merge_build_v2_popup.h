// The island build map popup: islands, cards, plane panels, clouds, zoom and the flights into its buttons.
#pragma once

#include <string>
#include <vector>

#include "game/app/popup.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/builds/merge_build_v2_nodes.h"

namespace game {

struct MergeBuildItem {
    engine::Node* node = nullptr;  // the built building on the map, in the popup's tree
    engine::RefPtr<MergeBuildNodeItem> nodeItem;
    std::string name;
    bool finished = false;
    int kind = 0, level = 0;
};

struct MergeBuildUpgrageItem {
    engine::Node* node = nullptr;
    engine::RefPtr<MergeBuildNodeItem> nodeItem;
    engine::RefPtr<MergeBuildPlanePanel> planePanel;
    std::string name;
    bool finished = false;
    int baseKind = 0, baseLevel = 0;
    bool available = false;
    int firstCount = 0, secondCount = 0;
    int firstKind = 0, secondKind = 0;
    int firstLevel = 0, secondLevel = 0;
};

constexpr float kMergeMapWidth = 7430;
constexpr float kMergeMapHeight = 1736;
constexpr float kMergeZoomStep = 1.43f;

// Whether the island reward was offered for the island now shown (held for the run).
bool islandRewardShownV2();
// The island reward's theme-1 step after it closed: the pink chest for the first two islands, then
// the open map moves on; with no map open the move is stored at once.
void continueAfterIslandRewardV2();

class MergeBuildV2Popup : public Popup {
public:
    static engine::RefPtr<MergeBuildV2Popup> createBuildV2Popup();
    // The open one, or null.
    static MergeBuildV2Popup* current();
    ~MergeBuildV2Popup() override;
    const char* typeName() const override { return "MergeBuildV2Popup"; }
    bool init();
    void close() override;

    void refreshBuildV2Popup();
    void tickBuildV2Popup();
    void readBuildNodesV2();
    void attachNodeItems();
    void centerMapOnIsland(int index);
    void finishIsland();
    void launchPlane(engine::Vec2 world, int amount);
    void launchBossDrops(engine::Vec2 world, int amount);
    int readyHammerCount() const;

    void zoomIn();
    void zoomOut();
    void dragBy(engine::Vec2 delta);
    float baseScale() const { return base_; }
    float currentScale() const { return scale_; }
    int zoomMarkerSteps() const;
    engine::Vec2 clampMapPosition(engine::Vec2 pos) const;
    engine::Node* map() const { return map_; }
    engine::Node* islandNode(int island) const;

    std::vector<std::vector<MergeBuildItem>>& buildItems() { return items_; }
    std::vector<std::vector<MergeBuildUpgrageItem>>& upgradeItems() { return upgrades_; }
    // A build runs its show; the island's finish waits until it ended.
    void buildStarted() { ++busy_; }
    void buildEnded();

private:
    void onButton(int tag);
    void applyScale();
    void flyInto(engine::Vec2 world, engine::Node* target, const std::string& picture, int amount);
    engine::Node* holder_ = nullptr;  // scaled; the map moves inside it
    engine::Node* map_ = nullptr;
    engine::Node* clouds_[6] = {};
    float base_ = 1, scale_ = 1;
    int busy_ = 0;
    bool done_ = false;
    std::vector<std::vector<MergeBuildItem>> items_;
    std::vector<std::vector<MergeBuildUpgrageItem>> upgrades_;
    engine::RefPtr<MergeBuildMapPanel> mapPanel_;
};

}  // namespace game
