// Show-only reward flights of the home popups: the goods were stored with the step that earned them.
#pragma once
#include "engine/nodes/node.h"

namespace game {

// Goods already paid (a delivered purchase or a claimed pack): the icon only travels from `from` to the coin counter
// after `delay`, with the item sound for kinds other than coins.
void flyPaidIcon(engine::Node* parent, int kind, int count, engine::Vec2 from, float delay);

}  // namespace game
