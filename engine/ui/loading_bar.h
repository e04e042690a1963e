// LoadingBar: a picture shown from one side up to a percent of its width.
#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    // Left: fills from the left edge; Right: from the right edge.
    enum class Direction { Left = 0, Right = 1 };

    static RefPtr<LoadingBar> create();
    static RefPtr<LoadingBar> create(const std::string& name, float percent = 0,
                                     TextureResType type = TextureResType::Local);
    LoadingBar();
    const char* typeName() const override { return "LoadingBar"; }

    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getTextureFile() const { return texture_; }
    // Kept to 0..100; a value that is not a number reads as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) { capInsets_ = r; }

    // The part of the content rect shown now (node space).
    Rect shownRect() const;

private:
    std::string texture_;
    TextureResType type_ = TextureResType::Local;
    float percent_ = 100;
    Direction direction_ = Direction::Left;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
