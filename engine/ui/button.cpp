// Button: pictures by state, the title child and press feedback.
#include "engine/ui/button.h"

#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace engine::ui {

RefPtr<Button> Button::create() { return RefPtr<Button>(new Button()); }

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type) {
    RefPtr<Button> b(new Button());
    b->loadTextures(normal, pressed, disabled, type);
    return b;
}

// Buttons take touches from the start; a scene file can still switch that off.
Button::Button() { setTouchEnabled(true); }

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    // Only the normal picture affects the button's size; the other two just record their names and
    // types.
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::adoptPictureSize(const std::string& name, TextureResType type) {
    Size s = pictureSizeOf(name, type);
    // A picture with no known size leaves the current one alone instead of collapsing the button
    // to zero.
    if (s.width > 0 || s.height > 0) adaptContentSize(s);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_ = name;
    normalType_ = type;
    adoptPictureSize(name, type);
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = name;
    pressedType_ = type;
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = name;
    disabledType_ = type;
}

const std::string& Button::getShownFile() const {
    if (!isBright()) return disabled_.empty() ? normal_ : disabled_;
    if (isHighlighted()) return pressed_.empty() ? normal_ : pressed_;
    return normal_;
}

// The qualified call uses Node's own lookup even if a subclass overrides it. A Text child that
// came from a layout counts as the title too.
Text* Button::getTitleRenderer() const { return dynamic_cast<Text*>(Node::getChildByName("Text")); }

void Button::setTitleText(const std::string& text) {
    Text* title = getTitleRenderer();
    if (!title) {
        RefPtr<Text> t = Text::create();
        t->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(t, 0, "Text");
        title = t.get();
        // Marks the title as ours to recentre; one supplied by a layout keeps the position it was
        // given there.
        ownTitle_ = true;
    }
    title->setString(text);
}

std::string Button::getTitleText() const {
    Text* title = getTitleRenderer();
    return title ? title->getString() : std::string();
}

void Button::setTitleFontSize(float size) {
    // Without a title this does nothing and the size is not remembered, so set the text first. The
    // font name and colour setters work the same way.
    if (Text* t = getTitleRenderer()) t->setFontSize(size);
}

void Button::setTitleFontName(const std::string& name) {
    if (Text* t = getTitleRenderer()) t->setFontName(name);
}

void Button::setTitleColor(const Color3B& c) {
    if (Text* t = getTitleRenderer()) t->setTextColor({c.r, c.g, c.b, 255});
}

void Button::onSizeChanged() {
    if (!ownTitle_) return;
    if (Text* title = getTitleRenderer()) title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void Button::setPressedActionEnabled(bool on) {
    // Switching feedback off in mid-press must restore the look here, because
    // onPressStateChanged() returns early once pressedAction_ is false.
    if (!on && feedbackOn_) {
        setScale(restScaleX_, restScaleY_);
        setColor(restColor_);
        feedbackOn_ = false;
    }
    pressedAction_ = on;
}

void Button::onPressStateChanged() {
    if (!pressedAction_) return;
    bool want = isHighlighted() && isBright();
    // Acts only on a real change. A second pass while pressed would store the shrunken scale as
    // the resting one: 0.95 would become 0.9025, and release would no longer bring back the full
    // size.
    if (want == feedbackOn_) return;
    if (want) {
        restScaleX_ = getScaleX();
        restScaleY_ = getScaleY();
        restColor_ = getColor();
        setScale(restScaleX_ * pressedScale_, restScaleY_ * pressedScale_);
        setColor(pressedColor_);
    } else {
        // The saved values are put back rather than divided out, so changing the pressed scale
        // during a press does no harm.
        setScale(restScaleX_, restScaleY_);
        setColor(restColor_);
    }
    feedbackOn_ = want;
}

}  // namespace engine::ui
