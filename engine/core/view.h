// The view: the device frame size, the design resolution and how one maps onto the other.
#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,     // stretch to the frame: x and y scale differ
    NoBorder,     // fill the frame, cropping one side; the visible size is smaller than the design
    ShowAll,      // fit inside the frame with borders
    FixedHeight,  // keep the design height; the design width follows the frame's aspect
    FixedWidth,   // keep the design width; the design height follows the frame's aspect
};

class View : public Ref {
public:
    static RefPtr<View> create(std::string name, Size frameSize = {1280, 720});

    const std::string& getName() const { return name_; }
    const Size& getFrameSize() const { return frame_; }
    void setFrameSize(float width, float height);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area on screen, in design units, and its lower-left corner.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels (origin lower-left) to design units and back.
    Vec2 frameToDesign(Vec2 p) const;
    Vec2 designToFrame(Vec2 p) const;

private:
    View(std::string name, Size frame);
    void recompute();

    std::string name_;
    Size frame_;
    Size requestedDesign_{1280, 720};
    Size design_{1280, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
