// Santa's run without nodes: the fixed 0.009 s step of the jump, the jump guide timer and the stage collision.
#pragma once
#include "engine/base/math.h"

namespace game {

constexpr float kSantaTick = 0.009f;
constexpr float kSantaJumpSpeed = 0.4f;
constexpr float kSantaJumpGuideAt = 1.6f;
constexpr float kSantaCatchHeight = 295.0f;  // world y Santa must reach to be caught

struct SantaFlight {
    bool inAir = false;
    float speed = 0;
    float y = 0;  // above his stage
};

void startSantaJump(SantaFlight& f);
// One step; true when he is back on his stage.
bool tickSantaFlight(SantaFlight& f);

// Whole 0.009 s steps in carry + dt; the rest stays in carry, so the run never follows the frame rate.
int santaTicksIn(float& carry, float dt);

enum class SantaContact { None, Catch, CatchLeft, Fail };
// A stage's box (its world centre, 145 x 80) against Santa's (60 x 60): CatchLeft when he is high
// enough and the stage's left edge is left of 700 + off.
SantaContact santaStageContact(engine::Vec2 santaWorld, engine::Vec2 stageWorld, float off);

}  // namespace game
