// FarmMapLayer: the farm map of the home scene: view, chapter parts and their building, crop fields.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/nodes/layer.h"
#include "game/farm/farm_map_state.h"

namespace engine {
class Timeline;
class SkeletonNode;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// The map's size and its zoom limit.
constexpr float kFarmMapWidth = 4805.5f;
constexpr float kFarmMapHeight = 1200.0f;
constexpr float kFarmMapMaxScale = 1.1f;

// The smallest scale at which the map covers the visible size.
float farmMapCoverScale(engine::Size visible);
// The container offset kept so that the map covers the screen at scale s.
engine::Vec2 clampFarmMapOffset(engine::Vec2 pos, float scale, engine::Size visible);
// A pinch: the scale times newDistance / oldDistance within [minScale, 1.1]; unchanged when oldDistance <= 0.
float farmPinchScale(float scale, float oldDistance, float newDistance, float minScale);

// Takes the stars of the next part of the shown chapter and counts the part in one step (a field
// built also makes the produce ripe); posts "farm_star_count_changed". Empty with too few stars.
std::optional<FarmBuildOutcome> payNextFarmPart();

class FarmMapLayer : public engine::Layer {
public:
    static constexpr const char* kNodeName = "FarmMapLayer";
    enum Tag { kBuild = 1, kPrevious = 2, kNext = 3, kCollect = 4, kFactory1 = 5, kFactory2 = 6 };

    static engine::RefPtr<FarmMapLayer> create();
    // The newest map on screen, or null.
    static FarmMapLayer* current();
    ~FarmMapLayer() override;
    bool initFarmMapLayer();
    const char* typeName() const override { return "FarmMapLayer"; }

    // ---- view ----
    // Centres the shown chapter's part (-1: the next part to build) and clamps.
    void centerFarmMapOnChapter(int part);
    engine::Vec2 clampFarmMapPosition(engine::Vec2 pos) const;
    void scrollFarmMapToNextPart(bool unlock);
    bool onTouchBegan(int id, engine::Vec2 point);
    void onTouchMoved(int id, engine::Vec2 point);
    void onTouchEnded(int id, engine::Vec2 point);
    // The cover scale becomes the smallest (the area welcome); the map centres on the area's focus part.
    void useCoverScale();
    float mapScale() const;
    float minScale() const { return minScale_; }
    float coverScale() const { return coverScale_; }
    engine::Vec2 velocity() const { return velocity_; }
    bool isMoving() const { return moving_; }

    // ---- building ----
    void buildFarmMap(bool rebuild, int previousChapter);
    void onFarmMapButton(int tag);
    void updateFarmBuildState(bool hide);
    // The build sequence of a part already paid and counted.
    void buildNextFarmPart(const FarmBuildOutcome& outcome);
    void showFarmBuildHint();
    void hideFarmAreaParts();
    void replayFarmArea();
    void showFarmPartHighlight(int part);
    // The reward marker plays "disappear" and goes (the area reward popup closed).
    void closeFarmRewardMarker();

    // ---- produce ----
    void farmMapTick();
    // The guide step of the map that is due now (first build, crops, first factory), if any.
    void showFarmMapGuide();
    void collectFarmProduce();
    float showFarmGoodsFromSpot(int kind, engine::Vec2 world, int i);
    float flyFarmGoodsFromOffscreen(int kind, bool fromLeft, bool delay);

    // Nodes the tests and the guides reach.
    engine::Node* holder() const { return holder_; }
    engine::Node* container() const { return container_; }
    engine::Node* chapterScene() const { return chapter_.get(); }
    engine::Node* buildPanel() const { return panel_.get(); }
    engine::ui::Button* buildButton() const { return buildButton_; }
    engine::Node* partNode(int part) const;
    engine::Node* factoryNode(int which) const { return factories_[which ? 1 : 0]; }
    engine::Node* fieldMarker(int which) const;
    bool isBuilding() const { return building_; }

private:
    FarmMapLayer() = default;
    struct Field {
        int part = -1;
        std::vector<engine::Timeline*> plots;       // held by their plot nodes
        std::vector<engine::Node*> spots;           // goods sprites of the first plots
        std::vector<engine::Timeline*> spotLines;
        engine::Node* marker = nullptr;
        engine::Timeline* markerLine = nullptr;
        engine::ui::Button* collect = nullptr;
    };
    void bindButton(engine::ui::Button* button, int tag, bool feedback);
    void changeChapter(int tag);
    void buildPart(int part, int chapter, bool built);
    void buildField(int which, int chapter, bool built);
    void buildFactories(int chapter);
    void setFieldRipe(Field& field, bool ripe);
    void playFieldBuild(Field& field, int tableIndex, float delay);
    float playPartBuild(int part, float delay);
    void partBuilt(const FarmBuildOutcome& outcome);
    bool showRewardMarker(int parts);
    void startInertia();
    void lock(bool on);
    void payCollect(int coins, float after);
    // A reward owed when the app stopped is offered again.
    void offerOwedReward();
    int shownPartsBuilt() const;

    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Node* chapterHolder_ = nullptr;
    engine::RefPtr<engine::Node> chapter_;
    engine::RefPtr<engine::Node> panel_;
    engine::Timeline* panelLine_ = nullptr;
    engine::ui::Button* buildButton_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Timeline* glowLine_ = nullptr;
    engine::SkeletonNode* hint_ = nullptr;
    engine::ui::Button* previous_ = nullptr;
    engine::ui::Button* next_ = nullptr;
    std::array<engine::Node*, 2> factories_{};
    std::array<bool, 2> factoryShown_{};
    std::array<Field, 2> fields_;
    std::vector<engine::Node*> parts_;
    engine::Node* marker_ = nullptr;

    float coverScale_ = 1, minScale_ = 1;
    engine::Vec2 velocity_;
    bool moving_ = false;
    bool pinching_ = false;
    std::map<int, engine::Vec2> touches_;
    bool building_ = false;
    bool halfGrownShown_ = false, ripeShown_ = false;
    int hiddenFrom_ = -1, hiddenTo_ = -1;  // the area the welcome replays
};

// The screens around the map that show its progress (the farm's icons, bar and area popups).
void refreshFarmBuildStationIcon();
void showFarmProduceTimerIcon();
void resetFarmProduceTimerIcon();
void refreshFarmProgressBar();
void flyStarToFarmProgressBar();
// The area reward popup of the shown chapter's parts built, under "LayerAwesome"; false when none matches.
bool openFarmAreaRewardPopup(engine::Node* parent);

}  // namespace game
