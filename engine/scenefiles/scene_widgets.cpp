// Widget construction for scene files.
#include "engine/scenefiles/scene_widgets.h"

#include "engine/nodes/sprite_frame.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A picture is a sprite frame of a loaded sheet when one has that name, else a file.
ui::TextureResType resType(const std::string& picture) {
    // The empty check comes first, so the frame cache is not asked for a nameless picture.
    return !picture.empty() && SpriteFrameCache::instance().getSpriteFrameByName(picture) ? ui::TextureResType::Plist
                                                                                        : ui::TextureResType::Local;
}

// Text colours carry alpha but the file's textColor has none, so it becomes 255; the node's
// opacity is set separately in the loader.
Color4B opaque(const Color3B& c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

RefPtr<Node> makeSceneWidget(const NodeDesc& d) {
    switch (d.type) {
    case SceneNodeType::ImageView: {
        auto v = ui::ImageView::create();
        // Loading may take over the picture's size. The loader applies the file's own size
        // afterwards, so a given size wins.
        if (!d.picture.empty()) v->loadTexture(d.picture, resType(d.picture));
        v->setFlippedX(d.flipX);
        v->setFlippedY(d.flipY);
        return v;
    }
    case SceneNodeType::Button: {
        auto b = ui::Button::create();
        if (!d.picture.empty()) b->loadTextureNormal(d.picture, resType(d.picture));
        if (!d.pressedPicture.empty()) b->loadTexturePressed(d.pressedPicture, resType(d.pressedPicture));
        if (!d.disabledPicture.empty()) b->loadTextureDisabled(d.disabledPicture, resType(d.disabledPicture));
        // The text must come before the font, size and colour: those setters act on the title
        // child, which setTitleText() creates, and do nothing while there is none. A button
        // without text therefore ignores its font fields.
        if (!d.text.empty()) b->setTitleText(d.text);
        if (!d.font.empty()) b->setTitleFontName(d.font);
        if (d.fontSize > 0) b->setTitleFontSize(d.fontSize);
        if (d.textColor) b->setTitleColor(*d.textColor);
        return b;
    }
    case SceneNodeType::Text: {
        auto t = ui::Text::create();
        if (!d.font.empty()) t->setFontName(d.font);
        // A size of 0 or less counts as not given and keeps the widget's default.
        if (d.fontSize > 0) t->setFontSize(d.fontSize);
        if (d.textColor) t->setTextColor(opaque(*d.textColor));
        t->setString(d.text);
        return t;
    }
    case SceneNodeType::TextBMFont: {
        auto t = ui::TextBMFont::create();
        if (!d.font.empty()) t->setFntFile(d.font);
        t->setString(d.text);
        return t;
    }
    case SceneNodeType::LoadingBar: {
        auto bar = ui::LoadingBar::create();
        if (!d.picture.empty()) bar->loadTexture(d.picture, resType(d.picture));
        // Only 1 means Right; other numbers fall back to Left.
        bar->setDirection(d.direction == 1 ? ui::LoadingBar::Direction::Right : ui::LoadingBar::Direction::Left);
        bar->setPercent(d.percent);
        return bar;
    }
    case SceneNodeType::ScrollView: {
        auto view = ui::ScrollView::create();
        // The file's number is cast directly, so reordering ScrollView::Direction would change how
        // existing scene files scroll.
        view->setDirection(static_cast<ui::ScrollView::Direction>(d.direction));
        view->setBounceEnabled(d.bounce);
        return view;
    }
    case SceneNodeType::Panel: {
        // A panel that takes touches blocks what lies behind it (the file sets touchEnabled).
        auto panel = ui::Layout::create();
        panel->setTouchEnabled(false);
        if (!d.picture.empty()) panel->setBackGroundImage(d.picture);
        return panel;
    }
    // Null makes the loader give up on the whole tree, so a new widget kind needs a case here as
    // well as in the loader's switch.
    default:
        return nullptr;
    }
}

void finishSceneWidget(Node* node, const NodeDesc& d) {
    // Most nodes set none of these; the casts below are the dear part of a scene build.
    if (!d.touchEnabled && !d.enabled && !d.innerSize) return;
    // The test is on the node, not on d.type: a ProjectNode whose sub-scene root is a widget can
    // set these states too.
    auto* w = dynamic_cast<ui::Widget*>(node);
    if (!w) return;
    // An absent value differs from false: absent keeps the widget's own default, such as a
    // button's touch being on, while false turns it off.
    if (d.touchEnabled) w->setTouchEnabled(*d.touchEnabled);
    if (d.enabled) w->setEnabled(*d.enabled);
    if (auto* view = dynamic_cast<ui::ScrollView*>(node); view && d.innerSize) view->setInnerContainerSize(*d.innerSize);
}

}  // namespace engine
