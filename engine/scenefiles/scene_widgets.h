// The widget kinds of scene files (Button, Text, ...), built over the ui module.
#pragma once
#include "engine/nodes/node.h"
#include "engine/scenefiles/scene_desc.h"

namespace engine {

// A widget node for a widget-typed description, with its type's own fields applied.
RefPtr<Node> makeSceneWidget(const NodeDesc& desc);
// Where a node's listed children go when that is not the node itself (a scroll view's inner
// container), else null.
Node* sceneWidgetContainer(Node* node);

}  // namespace engine
