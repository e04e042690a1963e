// The farm's icons around the map: star counter, chapter-list icon, produce timer and build station.
#pragma once
#include <string>

#include "engine/nodes/node.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class LoadingBar;
}  // namespace ui
}  // namespace engine

namespace game {

// Shows the star balance on a node of the home's top bar; follows "farm_star_count_changed".
class FarmStarCounter : public engine::Node {
public:
    static constexpr int kScenePoolEntry = 5995;
    static engine::RefPtr<FarmStarCounter> create() { return engine::RefPtr<FarmStarCounter>(new FarmStarCounter()); }
    void attach(engine::Node* node, engine::Node* parent);
    void refreshFarmStarCounter();
    engine::Node* numberText() const { return text_; }
    const char* typeName() const override { return "FarmStarCounter"; }

private:
    FarmStarCounter() = default;
    engine::Node* node_ = nullptr;  // the bound node, which holds this one
    engine::Node* text_ = nullptr;
};
engine::RefPtr<FarmStarCounter> attachFarmStarCounter(engine::Node* node, engine::Node* parent, bool flag);

// The icons' shared button: press feedback, the release sound, then the action unless the map's
// touch lock is set.
class FarmIcon : public engine::Node {
public:
    engine::Node* sceneRoot() const { return root_.get(); }
    engine::ui::Button* button() const { return button_; }

protected:
    bool initIcon(int scenePoolEntry, float scale);
    virtual void onAction() = 0;
    engine::RefPtr<engine::Node> root_;
    engine::Timeline* timeline_ = nullptr;
    engine::ui::Button* button_ = nullptr;
};

class FarmEntryIcon : public FarmIcon {
public:
    static constexpr const char* kNodeName = "FarmEntryIcon";
    static engine::RefPtr<FarmEntryIcon> create();
    const char* typeName() const override { return "FarmEntryIcon"; }

protected:
    void onAction() override;
};

class FarmProduceTimerIcon : public FarmIcon {
public:
    static constexpr const char* kNodeName = "FarmProduceTimerIcon";
    static engine::RefPtr<FarmProduceTimerIcon> create();
    bool initFarmProduceTimerIcon();
    void refreshFarmProduceTimerIcon();
    void resetFarmProduceTimerIcon();
    void showFarmProduceTimerIcon();
    bool readyLoopShown() const { return readyLoopShown_; }
    engine::Node* timeText() const { return text_; }
    const char* typeName() const override { return "FarmProduceTimerIcon"; }

protected:
    void onAction() override;

private:
    bool readyLoopShown_ = false;
    engine::Node* text_ = nullptr;
};

class FarmBuildStationIcon : public FarmIcon {
public:
    static constexpr const char* kNodeName = "FarmBuildStationIcon";
    static engine::RefPtr<FarmBuildStationIcon> create();
    bool initFarmBuildStationIcon();
    void refreshFarmBuildStationIcon();
    int shownProgress() const { return shownProgress_; }
    engine::Node* countText() const { return count_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    const char* typeName() const override { return "FarmBuildStationIcon"; }

protected:
    void onAction() override;

private:
    int shownProgress_ = 0;
    engine::Node* count_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
};

// The build station's count text and bar for an area progress a of chapter c: "a/h" in the first
// area, "a - h/h" in the second (h half the chapter's parts); percent of the bar.
struct FarmStationProgress {
    std::string text;
    float percent = 0;
};
FarmStationProgress farmStationProgress(int chapter, int areaProgress);

}  // namespace game
