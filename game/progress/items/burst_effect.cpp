// The scene-file burst: pieces fly out from the burst node's origin, turning, shrinking and fading.
#include "game/progress/items/burst_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/scenefiles/scene_loader.h"
#include "game/app/random_helpers.h"
#include "game/app/string_pool.h"

namespace game {

namespace {
// Loads a scene, finds its burst node and sends each child outwards on its own set of actions. run
// puts the scene under the animator and the animator under the parent before calling start. start
// reads the tuning, schedules the animator's removal and measures the pieces, because each flight
// depends on the farthest one. planBurstPiece only computes the numbers for one flight, and start
// applies them to the node.
constexpr int kBurstNodeEntry = 8;
constexpr float kSelfRemoveExtra = 0.3f;

// Truncation toward zero that a far-off position or a huge tuning value cannot overflow.
int truncToInt(double v) {
    // Only NaN differs from itself. clamp would let it through, and casting it to int is
    // undefined.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

BurstTuning parseBurstTuning(std::string_view custom) {
    BurstTuning t;
    if (custom.size() < 3) return t;
    // Absent keys keep their defaults: "time*12*start*40" leaves end at 0 and distance at 50.
    for (const auto& [key, value] : engine::customPairs(custom)) {
        if (key == "time") t.timeFrames = engine::customNumber(value);
        else if (key == "start") t.startPercent = engine::customNumber(value);
        else if (key == "end") t.endPercent = engine::customNumber(value);
        else if (key == "distance") t.distance = engine::customNumber(value);
    }
    // A negative duration would run the pieces' actions backwards; none is meant.
    if (t.timeFrames < 0) t.timeFrames = 0;
    return t;
}

int burstPieceDistance(engine::Vec2 position) {
    // Held as doubles so that the squares of large coordinates cannot overflow int. (3.9, 4.2)
    // becomes (3, 4) and measures 5.
    const double x = truncToInt(position.x);
    const double y = truncToInt(position.y);
    return truncToInt(std::sqrt(x * x + y * y));
}

BurstPieceFlight planBurstPiece(engine::Vec2 position, int farthest, const BurstTuning& tuning) {
    const int ix = truncToInt(position.x);
    const int iy = truncToInt(position.y);
    const int u = burstPieceDistance(position);
    // A piece at the origin has no direction; it keeps v = 1 and flies along x.
    const int v = u > 0 ? farthest / u : 1;
    // v is a whole-number ratio, so inner pieces get a larger push. With farthest 100 and distance
    // 50, a piece at 30 has v = 3 and d = 30 + 50 * 2.4 = 150, while the piece at 100 gets 140.
    const int d = truncToInt(u + tuning.distance * (v * 0.8));
    const double a = (ix == 0 && iy == 0) ? 0.0 : std::atan2(static_cast<double>(iy), static_cast<double>(ix));
    const float seconds = tuning.timeFrames / 60.0f;

    // Drawn into locals because declarators are evaluated left to right; calls placed inside the
    // expressions below could tie the draw order to their layout.
    const int r1 = randomInt(), r2 = randomInt(), r3 = randomInt(), r4 = randomInt();
    const int r5 = randomInt(), r6 = randomInt(), r7 = randomInt(), r8 = randomInt();
    BurstPieceFlight f;
    // x and y are scaled by separate draws, so a piece can stray from its exact direction.
    f.target = {static_cast<float>((0.5 + 0.1 * (r1 % 5)) * d * std::cos(a)),
                static_cast<float>((0.5 + 0.1 * (r2 % 5)) * d * std::sin(a))};
    // Adds at most 0.25 s, which stays below kSelfRemoveExtra, so pieces finish before the
    // animator goes. Raise one only together with the other.
    f.seconds = seconds + 0.05f * static_cast<float>(r3 % 6);
    f.startScale = tuning.startPercent / 100.0f * 0.5f + 0.05f * static_cast<float>(r4 % 5);
    f.startRotation = static_cast<float>(r5 % 360);
    // Stays within 128..254, which fits the uint8_t cast in start.
    f.startOpacity = 128 + r6 % 127;
    f.endScale = tuning.endPercent / 100.0f + 0.01f * static_cast<float>(r7 % 6);
    // From -500 to 450 degrees in steps of 50; the sign sets the turning direction.
    f.spinDegrees = 50.0f * static_cast<float>(r8 % 20) - 500.0f;
    return f;
}

CsbExtensionAnimator* CsbExtensionAnimator::run(const std::string& sceneFile, engine::Node* parent) {
    if (!parent) {
        ENGINE_LOG_ERROR("burst %s: no parent", sceneFile.c_str());
        return nullptr;
    }
    engine::RefPtr<engine::Node> scene = engine::loadSceneFile(sceneFile);
    if (!scene) return nullptr;
    engine::RefPtr<CsbExtensionAnimator> self(new CsbExtensionAnimator());
    self->addChild(scene, 0);
    parent->addChild(self);
    self->start(scene.get());
    // A borrowed pointer: the animator removes itself when its delay ends, so callers should not
    // keep it beyond lifetime().
    return self.get();
}

void CsbExtensionAnimator::start(engine::Node* scene) {
    engine::Node* burst = engine::findChild(scene, poolString(kBurstNodeEntry));
    if (burst) tuning_ = parseBurstTuning(burst->getCustomData());
    const float seconds = tuning_.timeFrames / 60.0f;
    // Scheduled before the check for the burst node, so a scene without one is also removed, after
    // 1/60 + 0.3 s by default.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds + kSelfRemoveExtra),
                                       engine::RemoveSelf::create()));
    if (!burst) return;

    const std::vector<engine::RefPtr<engine::Node>> pieces = burst->getChildren();
    int farthest = 0;
    // Needs a full pass of its own, before any flight is planned.
    for (const auto& p : pieces) farthest = std::max(farthest, burstPieceDistance(p->getPosition()));
    for (const auto& p : pieces) {
        const BurstPieceFlight f = planBurstPiece(p->getPosition(), farthest, tuning_);
        p->setScale(f.startScale);
        p->setRotation(f.startRotation);
        p->setOpacity(static_cast<std::uint8_t>(f.startOpacity));
        p->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(f.seconds, f.target),
                                  engine::ScaleTo::create(f.seconds, f.endScale),
                                  engine::RotateBy::create(f.seconds, f.spinDegrees),
                                  engine::EaseSineIn::create(engine::FadeTo::create(f.seconds, 0))),
            engine::RemoveSelf::create()));
    }
}

CsbExtensionAnimator* runCsbExtensionAnimation(const std::string& sceneFile, engine::Node* parent) {
    return CsbExtensionAnimator::run(sceneFile, parent);
}

}  // namespace game
