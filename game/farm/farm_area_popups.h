// The farm progress bar of the home's top bar, and the area reward, area welcome and area done screens.
#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/nodes/node.h"
#include "game/app/popup.h"

namespace game {

class FarmProgressBar : public engine::Node {
public:
    static constexpr int kScenePoolEntry = 5988;
    static constexpr const char* kNodeName = "FarmProgressBar";
    static engine::RefPtr<FarmProgressBar> create() { return engine::RefPtr<FarmProgressBar>(new FarmProgressBar()); }
    // The bar of the running home scene, or null.
    static FarmProgressBar* current();
    void attach(engine::Node* node, engine::Node* parent);
    void refreshFarmProgressBar();
    void flyStarToFarmProgressBar();
    engine::Node* barText() const { return text_; }
    engine::Node* bar() const { return bar_; }
    int shownSpent() const { return shownSpent_; }
    const char* typeName() const override { return "FarmProgressBar"; }

private:
    FarmProgressBar() = default;
    engine::Node* node_ = nullptr;  // the bound node, which holds this one
    engine::Node* button_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* text_ = nullptr;
    int shownChapter_ = -1, shownSpent_ = 0, shownTotal_ = 0;
};
engine::RefPtr<FarmProgressBar> attachFarmProgressBar(engine::Node* node, engine::Node* parent);
// Stars spent on the first n parts of a chapter.
int farmSpentStars(int chapter, int parts);

// The part-count reward the player is owed: the chapter and part count of the reward entry; the
// entry is stored when the part is counted and cleared when it is claimed, so a stop loses nothing.
struct FarmOwedReward {
    int chapter = -1, parts = 0;
};
FarmOwedReward farmOwedReward();
void setFarmOwedReward(int chapter, int parts);
void clearFarmOwedReward();

class FarmAreaRewardPopup : public Popup {
public:
    static constexpr int kScenePoolEntry = 5968;
    static constexpr const char* kNodeName = "LayerAwesome";
    static constexpr int kMaxSlots = 12;
    bool init();
    const char* typeName() const override { return "FarmAreaRewardPopup"; }
    // Slot k of n rewards.
    static engine::Vec2 rewardSlotPosition(int k, int n);
    // When each reward's flight starts after the claim (the sums of the earlier flight times).
    const std::vector<float>& flightStarts() const { return starts_; }
    int rewardCount() const { return static_cast<int>(items_.size()); }

private:
    void claim();
    void finish();
    std::vector<std::pair<int, int>> items_;
    std::vector<engine::Node*> icons_, texts_;
    std::vector<float> starts_;
    engine::Node* button_ = nullptr;
};

class FarmAreaWelcomePopup : public Popup {
public:
    static constexpr int kScenePoolEntry = 5946;
    static constexpr const char* kNodeName = "FarmLayerAreaCompleted";
    bool init();
    const char* typeName() const override { return "FarmAreaWelcomePopup"; }

private:
    void go();
    bool going_ = false;
};

class FarmBuildEffect : public engine::Node {
public:
    static constexpr int kScenePoolEntry = 5959;
    static constexpr const char* kNodeName = "FarmLayerAreaCompleted_2";
    static engine::RefPtr<FarmBuildEffect> create();
    const char* typeName() const override { return "FarmBuildEffect"; }
};

}  // namespace game
