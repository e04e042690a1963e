// Widget construction for scene files.
#include "engine/scenefiles/scene_widgets.h"

namespace engine {

RefPtr<Node> makeSceneWidget(const NodeDesc& desc) { return Node::create(); }

Node* sceneWidgetContainer(Node* node) { return nullptr; }

}  // namespace engine
