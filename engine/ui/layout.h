// Layout (a panel): a container widget with an optional background colour and clipping.
#pragma once
#include "engine/ui/widget.h"

namespace engine::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { None = 0, Solid = 1, Gradient = 2 };

    static RefPtr<Layout> create();
    Layout();
    const char* typeName() const override { return "Layout"; }

    void setBackGroundColorType(BackGroundColorType t) { bgType_ = t; }
    BackGroundColorType getBackGroundColorType() const { return bgType_; }
    void setBackGroundColor(const Color3B& c) { bgColor_ = c; }
    const Color3B& getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(std::uint8_t o) { bgOpacity_ = o; }
    std::uint8_t getBackGroundColorOpacity() const { return bgOpacity_; }
    void setBackGroundImage(const std::string& name) { bgImage_ = name; }
    const std::string& getBackGroundImage() const { return bgImage_; }

    // Clipping hides, for touches too, whatever of the children lies outside the layout's rect.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const override { return clipping_; }

private:
    BackGroundColorType bgType_ = BackGroundColorType::None;
    Color3B bgColor_;
    std::uint8_t bgOpacity_ = 255;
    std::string bgImage_;
    bool clipping_ = false;
};

}  // namespace engine::ui
