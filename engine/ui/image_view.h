// ImageView: a widget showing one picture (file or sprite frame), optionally nine-sliced.
#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create();
    static RefPtr<ImageView> create(const std::string& name, TextureResType type = TextureResType::Local);
    ImageView();
    const char* typeName() const override { return "ImageView"; }

    // Takes the picture's size unless an explicit size was set.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getTextureFile() const { return texture_; }
    TextureResType getTextureResType() const { return type_; }
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) { capInsets_ = r; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    // A shader program name ("" is the default), as on sprites.
    void setProgramName(std::string name) { program_ = std::move(name); }
    const std::string& getProgramName() const { return program_; }

private:
    std::string texture_;
    std::string program_;
    TextureResType type_ = TextureResType::Local;
    bool scale9_ = false;
    Rect capInsets_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine::ui
