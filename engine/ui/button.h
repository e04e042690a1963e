// Button: a widget with normal, pressed and disabled pictures, a title "Text" and press feedback.
#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class Text;

class Button : public Widget {
public:
    static RefPtr<Button> create();
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "", TextureResType type = TextureResType::Local);
    Button();
    const char* typeName() const override { return "Button"; }

    // ---- pictures ----
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getNormalFile() const { return normal_; }
    const std::string& getPressedFile() const { return pressed_; }
    const std::string& getDisabledFile() const { return disabled_; }
    // The picture shown now: disabled while not bright, pressed while highlighted, else normal
    // (falling back to normal when that picture was not given).
    const std::string& getShownFile() const;
    void setScale9Enabled(bool on) { scale9_ = on; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& r) { capInsets_ = r; }
    const Rect& getCapInsets() const { return capInsets_; }

    // ---- title: the child "Text" ----
    // The child named "Text" when it is a Text, else null.
    Text* getTitleRenderer() const;
    // Sets the title, making a centred "Text" child when there is none.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& name);
    void setTitleColor(const Color3B& c);

    // ---- press feedback ----
    // On: while pressed the button takes its scale times the pressed scale and the pressed colour,
    // and gets both back when released or cancelled.
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setPressedScale(float factor) { pressedScale_ = factor; }
    float getPressedScale() const { return pressedScale_; }
    void setPressedColor(const Color3B& c) { pressedColor_ = c; }
    const Color3B& getPressedColor() const { return pressedColor_; }

protected:
    void onPressStateChanged() override;
    void onSizeChanged() override;

private:
    void adoptPictureSize(const std::string& name, TextureResType type);

    std::string normal_, pressed_, disabled_;
    TextureResType normalType_ = TextureResType::Local, pressedType_ = TextureResType::Local,
                   disabledType_ = TextureResType::Local;
    bool scale9_ = false;
    Rect capInsets_;
    bool ownTitle_ = false;  // made by setTitleText, so kept centred
    bool pressedAction_ = false;
    bool feedbackOn_ = false;
    float pressedScale_ = 0.95f;
    Color3B pressedColor_{180, 180, 180};
    float restScaleX_ = 1, restScaleY_ = 1;
    Color3B restColor_;
};

}  // namespace engine::ui
