// The run's track: the level layout scrolling right to left, its finish flag, and the run level.
#pragma once
#include "engine/nodes/layer.h"

namespace game {

class RunProgressBar : public engine::Layer {
public:
    static constexpr float kSpeed = -502.32553f;
    static constexpr float kSlowSpeed = -167.44185f;
    static constexpr int kFinishMargin = 200;

    // Null (logged) when the run level has no layout.
    static engine::RefPtr<RunProgressBar> create(int runLevel);
    ~RunProgressBar() override;
    const char* typeName() const override { return "RunProgressBar"; }

    engine::Node* track() const { return track_; }
    // The bar of the newest run; an older one (a scene fading out) stands still.
    bool isCurrent() const;
    engine::Node* finishMarker() const { return marker_; }
    void update(float dt) override;

    // Shared by the monkey, the background and the HUD.
    static float speed();
    static bool slowed();
    static bool moving();
    static bool reachedGoal();
    static float progress();
    static float screenWidth();

    // Stage + restarts (at most 5).
    static int runLevelNumber();
    // "monkey_run_level": 1 after 12, else one more; returns runLevelNumber().
    static int advanceRunLevel();
    static void resumeTrack();
    static void stopTrack();
    static void slowTrack();
    static void restoreTrackSpeed();

    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 20;

private:
    RunProgressBar() = default;
    bool init(int runLevel);

    engine::Node* track_ = nullptr;
    engine::Node* marker_ = nullptr;
};

}  // namespace game
