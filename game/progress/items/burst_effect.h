// CsbExtensionAnimator: a scene file's pieces burst outwards from its centre, tuned by custom data.
#pragma once
#include <string>
#include <string_view>

#include "engine/nodes/node.h"

namespace game {

// The burst's tuning as the scene editor stores it on the burst node ("time*12*start*40*...").
struct BurstTuning {
    int timeFrames = 1;   // "time": duration in frames at 60 a second
    int startPercent = 30;  // "start": start scale in percent
    int endPercent = 0;     // "end": end scale in percent
    int distance = 50;      // "distance": extra flight distance in units
};
// Pairs of key*value; other keys are ignored, a text shorter than three characters keeps the defaults.
BurstTuning parseBurstTuning(std::string_view custom);

// One piece's flight, from its (integer) position and the farthest piece's distance.
struct BurstPieceFlight {
    engine::Vec2 target;
    float startScale = 0;
    float startRotation = 0;
    int startOpacity = 255;
    float seconds = 0;     // J
    float endScale = 0;
    float spinDegrees = 0;
};
// Draws its eight random numbers in order (r1 .. r8) from the shared generator.
BurstPieceFlight planBurstPiece(engine::Vec2 position, int farthest, const BurstTuning& tuning);
// The distance the burst measures: of the position truncated to integers, itself truncated.
int burstPieceDistance(engine::Vec2 position);

class CsbExtensionAnimator : public engine::Node {
public:
    // Loads the scene (z-order 0 under the animator), adds the animator to parent and starts the burst;
    // the animator removes itself T + 0.3 s later. Null (and a log line) when either is missing.
    static CsbExtensionAnimator* run(const std::string& sceneFile, engine::Node* parent);
    const char* typeName() const override { return "CsbExtensionAnimator"; }
    const BurstTuning& tuning() const { return tuning_; }
    float lifetime() const { return tuning_.timeFrames / 60.0f + 0.3f; }

private:
    CsbExtensionAnimator() = default;
    void start(engine::Node* scene);
    BurstTuning tuning_;
};

CsbExtensionAnimator* runCsbExtensionAnimation(const std::string& sceneFile, engine::Node* parent);

}  // namespace game
