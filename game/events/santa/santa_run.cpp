// Santa's run without nodes: the fixed 0.009 s step of the jump, the jump guide timer and the stage collision.
#include "game/events/santa/santa_run.h"

namespace game {

void startSantaJump(SantaFlight& f) {
    f.speed = kSantaJumpSpeed;
    f.inAir = true;
}

bool tickSantaFlight(SantaFlight& f) {
    if (!f.inAir) return false;
    f.speed -= kSantaTick;
    f.y += 24.0f * f.speed;
    if (f.y <= 0 && f.speed <= 0) {
        f.y = 0;
        f.inAir = false;
        return true;
    }
    return false;
}

int santaTicksIn(float& carry, float dt) {
    if (!(dt > 0)) return 0;
    carry += dt > 1.0f ? 1.0f : dt;
    int n = 0;
    // The epsilon keeps 0.009 s frames from losing a step to rounding.
    while (carry >= kSantaTick - 1e-6f) {
        carry -= kSantaTick;
        ++n;
    }
    if (carry < 0) carry = 0;
    return n;
}

SantaContact santaStageContact(engine::Vec2 santaWorld, engine::Vec2 stageWorld, float off) {
    const float sx = stageWorld.x - 72.5f, sy = stageWorld.y - 40.0f;
    const float px = santaWorld.x - 30.0f, py = santaWorld.y - 30.0f;
    const bool meet = sx < px + 60.0f && px < sx + 145.0f && sy < py + 60.0f && py < sy + 80.0f;
    if (!meet) return SantaContact::None;
    if (santaWorld.y < kSantaCatchHeight) return SantaContact::Fail;
    return sx < 700.0f + off ? SantaContact::CatchLeft : SantaContact::Catch;
}

}  // namespace game
