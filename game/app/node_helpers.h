// Small node and geometry helpers: timers, flight curves, distances and row layout.
#pragma once
#include <functional>
#include <string>

#include "engine/base/math.h"

namespace engine {
class Node;
}

namespace game {

// Shows a picture on a Sprite or an ImageView: a frame of a loaded sheet when one has that name,
// else the picture file. Other nodes are left alone.
void setNodePicture(engine::Node* node, const std::string& name);

// The first descendant of root named by string-pool entry `entry`, or null and a "missing child" line.
engine::Node* poolDescendant(const engine::Node* root, int entry);
// A direct child of parent by string-pool entry or by name (names repeat in different branches),
// or null and a "missing child" line naming the parent.
engine::Node* poolChildOf(const engine::Node* parent, int entry);
engine::Node* namedChildOf(const engine::Node* parent, const std::string& name);
// Shows or hides a node that may be missing.
void setShown(engine::Node* node, bool on);
// The text of a Text, a TextBMFont or a button's title; other nodes are left alone.
void setLabelText(engine::Node* node, const std::string& text);
// The fill of a LoadingBar or a ProgressTimer, in percent; other nodes are left alone.
void setBarPercent(engine::Node* node, float percent);

// Runs call once after seconds on a plain timer node added to node, which then removes itself.
// Removing node first cancels it. Returns the timer node (null when node is null).
engine::Node* runAfterDelay(engine::Node* node, std::function<void()> call, float seconds);

// from + t (to - from) + k |to - from| (cos b, sin b), b the direction from -> to turned by -90°.
engine::Vec2 fixedCurveControlPoint(engine::Vec2 from, engine::Vec2 to, float k, float t);
float pointDistance(engine::Vec2 a, engine::Vec2 b);
float pointDistance(float x1, float y1, float x2, float y2);
// Item index of a row of count items, spacing apart, centred on centre.
engine::Vec2 rowItemPosition(engine::Vec2 centre, int index, int count, float spacing);

}  // namespace game
