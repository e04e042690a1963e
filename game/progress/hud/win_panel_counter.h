// The count beside a level-win panel's bar: the numbers it shows in even steps while the bar runs.
#pragma once
#include <string>
#include <vector>

#include "engine/nodes/node.h"

namespace game {

constexpr int kWinCounterSteps = 20;

// The counts shown at steps 1..steps while the bar goes from `fromPercent` to `toPercent` (through
// 100 and from 0 again when to is below from): percent p shows as whole p / 100 × full. Equal: none.
std::vector<int> winCounterSteps(float fromPercent, float toPercent, int full, int steps = kWinCounterSteps);

// Sets label to counts[k] + suffix at delay + (k + 1) × interval; carried by a child of owner
// (removing the owner stops it).
void runWinCounter(engine::Node* owner, engine::Node* label, std::vector<int> counts, float delay, float interval,
                   std::string suffix);

}  // namespace game
