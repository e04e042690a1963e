// What the reward popups share: pool-named children and the coin-counter point.
#pragma once

#include "engine/base/math.h"
#include "engine/nodes/node.h"

namespace game::reward_frame {

constexpr float kCoinCounterShift = 84.0f;

// The child of parent named by pool entry (null and a "missing child" line when absent).
engine::Node* child(const engine::Node* parent, int entry);
// A child named by a pool entry another feature fills; null without a log when the entry has no
// text or the child is absent (an empty name must not match unnamed nodes).
engine::Node* optionalChild(const engine::Node* parent, int entry);

// The coin counter's end point (84 units left of it), in world space; the fixed point (60, 610)
// while no coin counter is bound.
engine::Vec2 coinCounterWorldPoint();
// A world point in the space of node (the point itself when node is null).
engine::Vec2 toNodeSpace(const engine::Node* node, engine::Vec2 world);
engine::Vec2 worldPosition(const engine::Node* node);

}  // namespace game::reward_frame
