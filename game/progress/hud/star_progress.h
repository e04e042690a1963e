// LevelStarProgress: the level's star state (score, stars) and its bar in the heads-up display.
#pragma once
#include <array>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace game {

class LevelStarProgress : public engine::Node {
public:
    static int score;       ///< process-wide, as level play and the home scene read it
    static int starsCount;
    static constexpr float kBarWidth = 198.0f;

    const char* typeName() const override { return "LevelStarProgress"; }
    ~LevelStarProgress() override;
    bool attach(engine::Node* root, engine::Node* holder);
    void randomizeLevelStarProgress();
    // The star markers at the level's star scores (again once the level file is loaded).
    void placeStarMarkers();
    void setLevelStarScore(int) {}
    void refreshLevelStarProgress() {}

    engine::Node* root() const { return root_.get(); }
    engine::Node* bar() const { return bar_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* starMarker(int i) const { return i >= 0 && i < 3 ? stars_[i] : nullptr; }

private:
    engine::RefPtr<engine::Node> root_;
    engine::Node* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    std::array<engine::Node*, 3> stars_{};
};

engine::RefPtr<LevelStarProgress> attachLevelStarProgress(engine::Node* root, engine::Node* holder);
LevelStarProgress* getLevelStarProgress();
const char* starProgressSceneFile(int uiTheme);
// A won level: starsCount = 1.
void finishLevelStars();
int getLevelStarProgressFlag();
// Marker x of a star score over the level's top score; 0 when the top score is not above 0.
float starMarkerX(int starScore, int topScore);

}  // namespace game
