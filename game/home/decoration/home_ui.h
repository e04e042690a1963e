// Small screen helpers of the home decoration screens: child lookup by pool entry, texts, buttons.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/base/math.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

namespace game {

// The descendant named by pool entry `entry` (followed by k when k >= 0), or null and the
// "missing child" log line.
engine::Node* homeChild(const engine::Node* root, int entry, int k = -1);
// A path of pool entries, each a direct child of the one before.
engine::Node* homeChildPath(const engine::Node* root, std::initializer_list<int> entries);
engine::Node* homeChildNamed(const engine::Node* root, const std::string& name);

void homeSetText(engine::Node* node, const std::string& text);  // Text, TextBMFont or a button title
void homeSetPercent(engine::Node* node, float percent);          // LoadingBar
void homeSetEnabled(engine::Node* node, bool enabled);           // Button
// The theme skins of the close button and of button style 85 (look only).
void homeStyleCloseButton(engine::Node* button);
void homeStyleButton85(engine::Node* button);
// Shows the picture when the stored language index is 0, the text otherwise.
void homeShowTitle(engine::Node* picture, engine::Node* text);
// Plays frames from..to once on the node's timeline; nothing when it has none.
void homePlayFrames(engine::Node* root, int from, int to, bool loop = false);

}  // namespace game
