// Random curve control points.
#include "game/progress/items/curve_points.h"

#include <cmath>

#include "game/app/random_helpers.h"

namespace game {

// Computes one control point as half of the flight vector plus a random sideways offset; the named
// variants below differ only in the side they pass.
engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to, float sideDegrees) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The constants of the original arithmetic are kept so that a seed gives the same curves.
    const float a = std::atan2(dy, dx) * 360.0f / 6.283185f;
    const float b = (a + sideDegrees) * 2.0f * 3.1415925f / 360.0f;
    // Separate statements fix the order of the draws, x before y.
    const int r1 = randomInt();
    const int r2 = randomInt();
    // Factors of 0.3 to 0.7 are halved in the return. From (0, 0) to (100, 0) at +90, r2 % 5 == 2
    // gives ky = 0.5 and a point near (50, 25).
    const float kx = 0.3f + 0.1f * static_cast<float>(r1 % 5);
    const float ky = 0.3f + 0.1f * static_cast<float>(r2 % 5);
    return {from.x + (dx + kx * length * std::cos(b)) * 0.5f, from.y + (dy + ky * length * std::sin(b)) * 0.5f};
}

engine::Vec2 randomCurveControlPoint(engine::Vec2 from, engine::Vec2 to) { return curveControlPoint(from, to, -90.0f); }
engine::Vec2 randomCurveControlPointB(engine::Vec2 from, engine::Vec2 to) { return curveControlPoint(from, to, 90.0f); }
engine::Vec2 randomCoinCurvePoint(engine::Vec2 from, engine::Vec2 to) { return curveControlPoint(from, to, 90.0f); }
engine::Vec2 randomStarCurvePoint(engine::Vec2 from, engine::Vec2 to) { return curveControlPoint(from, to, 90.0f); }

}  // namespace game
