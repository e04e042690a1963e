// Layer and LayerColor.
#include "engine/nodes/layer.h"

#include "engine/core/director.h"

namespace engine {

// Builds layers that cover the design area by default; LayerColor keeps no colour of its own but
// uses the node's colour and opacity.
RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    // Still the centre for scaling and rotation, though position ignores it.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    auto l = makeRef<LayerColor>();
    l->setFillColor(color);
    return l;
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    auto l = create(color);
    // Replaces the full-screen size set by the Layer constructor.
    l->setContentSize({width, height});
    return l;
}

LayerColor::LayerColor() = default;

void LayerColor::setFillColor(const Color4B& c) {
    setColor(c.rgb());
    setOpacity(c.a);
}

}  // namespace engine
