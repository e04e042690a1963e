// Random control points of the curved reward flights; one family, fixed draw order.
#pragma once
#include "engine/base/math.h"

namespace game {

// The middle of from..to pushed sideways by 0.15..0.35 of its length, separately per axis; two draws
// (x then y). sideDegrees is -90 or +90 from the flight's direction.
engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to, float sideDegrees);

engine::Vec2 randomCurveControlPoint(engine::Vec2 from, engine::Vec2 to);   // -90
engine::Vec2 randomCurveControlPointB(engine::Vec2 from, engine::Vec2 to);  // +90
engine::Vec2 randomCoinCurvePoint(engine::Vec2 from, engine::Vec2 to);      // +90
engine::Vec2 randomStarCurvePoint(engine::Vec2 from, engine::Vec2 to);      // +90

}  // namespace game
