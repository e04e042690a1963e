// The guide overlay's injected tap: one touch at a world point, then "guide_taped".
#pragma once
#include "engine/base/math.h"

namespace game {

// Converts the world point to the view's frame, injects one touch (id 0) that begins and ends
// there, then posts "guide_taped".
void simulateTapAt(engine::Vec2 point);

}  // namespace game
