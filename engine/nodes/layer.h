// Layer (a full-screen container) and LayerColor (a filled rectangle).
#pragma once
#include "engine/nodes/node.h"

namespace engine {

// A layer is a node sized to the window, and LayerColor adds a fill stored in the node's own
// colour and opacity. Fading or tinting the node therefore changes the fill too.
class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();
    const char* typeName() const override { return "Layer"; }
};

class LayerColor : public Layer {
public:
    // Full-screen when no size is given.
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    LayerColor();
    const char* typeName() const override { return "LayerColor"; }

    // Gives the node's own values, as set by setFillColor, setColor or setOpacity.
    Color4B getFillColor() const { return {getColor(), getOpacity()}; }
    void setFillColor(const Color4B& c);
    // Keeps the current height.
    void changeWidth(float w) { setContentSize({w, getContentSize().height}); }
    void changeHeight(float h) { setContentSize({getContentSize().width, h}); }
    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }
};

}  // namespace engine
