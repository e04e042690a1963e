// Sprite: a textured rectangle, from a picture file or a named sprite frame.
#pragma once
#include <string>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite_frame.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite (no texture).
    static RefPtr<Sprite> create();
    // Sized from the picture; a picture that cannot be found gives an empty-sized sprite and a log line.
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    // A frame missing from the cache gives an empty sprite and a log line "missing sprite frame …".
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    Sprite();
    const char* typeName() const override { return "Sprite"; }

    void setTexture(const std::string& file);
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    const std::string& getTextureName() const { return texture_; }
    // Name of the frame last set by name ("" when set from a file).
    const std::string& getSpriteFrameName() const { return frameName_; }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    const Rect& getTextureRect() const { return rect_; }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    // A shader program name (the grey-scale one of fx/, say); "" is the default.
    const std::string& getProgramName() const { return program_; }
    void setProgramName(std::string name) { program_ = std::move(name); }

private:
    std::string texture_;
    std::string frameName_;
    std::string program_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
