// The widget kinds of scene files (Button, Text, ...), built over the ui module.
#pragma once
#include "engine/nodes/node.h"
#include "engine/scenefiles/scene_desc.h"

namespace engine {

// A widget node for a widget-typed description, with its pictures and texts set.
RefPtr<Node> makeSceneWidget(const NodeDesc& desc);
// What must follow the node's size and common fields (a scroll view's inner size, widget states).
void finishSceneWidget(Node* node, const NodeDesc& desc);

}  // namespace engine
