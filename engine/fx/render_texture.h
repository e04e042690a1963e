// Render texture: records what is drawn into it, gives a sprite of its texture, reads alpha back.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace engine {

// Alpha of a picture at (u, v), its normalised coordinates (0..1, origin lower-left). The default
// source reads the picture's mask from the asset pack ("<picture>.mask": {"size": [w, h], "opaque":
// [[x, y, w, h], …]} in pixels from the lower-left); a picture without one is opaque.
using PictureAlphaFn = std::function<std::uint8_t(const std::string& picture, float u, float v)>;
void setPictureAlphaSource(PictureAlphaFn fn);  // null restores the default

// What one draw put into the texture.
struct RenderRecord {
    std::string type;     // the node's type name
    std::string name;     // the node's name
    std::string picture;  // sprite frame name, else texture file; "" for nodes without one
    Rect worldBox;
    AffineTransform worldToNode;
    Size contentSize;
    std::uint8_t opacity = 255;  // displayed opacity; a colour layer's fill alpha
};

// An RGBA image, rows from the top.
struct RenderImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alphaAt(int column, int row) const;  // 0 outside
};

class RenderTexture : public Node {
public:
    static constexpr int kMaxSide = 8192;

    // Sides are kept to 0..kMaxSide.
    static RefPtr<RenderTexture> create(int width, int height);
    RenderTexture(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // A unique texture name for sprites that show this texture.
    const std::string& getTextureName() const { return textureName_; }

    // begin … visit … end: nodes visited in between are drawn (their subtrees in draw order,
    // in world coordinates: pixel (x, y) is world point (x, y)). Visiting outside begin/end is ignored.
    void begin();
    void beginWithClear(const Color4B& color);
    void visit(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }
    // Forgets every draw and fills with the colour (alpha 0 gives a transparent texture).
    void clear(const Color4B& color);
    const std::vector<RenderRecord>& getRecords() const { return records_; }
    // Names of the drawn nodes in draw order (tests).
    std::vector<std::string> drawnNames() const;

    // A sprite of the texture, sized to it; each call makes a new one.
    RefPtr<Sprite> createSprite() const;
    // Alpha at pixel (x, y) of the texture (origin lower-left).
    std::uint8_t readAlpha(int x, int y) const;
    // The whole texture read back.
    RenderImage newImage() const;

private:
    std::uint8_t alphaOf(const RenderRecord& r, Vec2 world) const;

    int width_, height_;
    std::string textureName_;
    Color4B clearColor_{0, 0, 0, 0};
    bool drawing_ = false;
    std::vector<RenderRecord> records_;
};

}  // namespace engine
