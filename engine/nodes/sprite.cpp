// Sprite.
#include "engine/nodes/sprite.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

// Keeps a sprite's texture name, source rectangle and content size in step, whether the picture
// comes from a file or a frame. The factories start from an empty sprite and go through the
// setters. Choosing a file drops any frame held before.
RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto s = create();
    s->setTexture(file);
    return s;
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    auto s = create();
    s->setTexture(file);
    // Must follow setTexture, which resets the rect to the whole picture.
    s->setTextureRect(rect);
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto s = create();
    s->setSpriteFrame(frameName);
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto s = create();
    s->setSpriteFrame(frame);
    return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(const std::string& file) {
    texture_ = file;
    frameName_.clear();
    frame_.reset();
    Size size;
    if (!file.empty()) {
        // Checking first keeps pictureSize from caching a zero size for a file that may turn up
        // later.
        if (pictureExists(file))
            size = pictureSize(file);
        else
            logLine(LogLevel::Warn, "missing picture " + file);
    }
    rect_ = {0, 0, size.width, size.height};
    setContentSize(size);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    frameName_.clear();
    if (!frame) return;
    texture_ = frame->getTextureName();
    rect_ = frame->getRect();
    // A 20 x 10 rect trimmed from a 32 x 32 original still gives a 32 x 32 node.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!f) {
        logLine(LogLevel::Warn, "missing sprite frame " + frameName);
        frameName_ = frameName;
        return;
    }
    setSpriteFrame(f);
    // Set last, because the overload taking a frame clears the name.
    frameName_ = frameName;
}

}  // namespace engine
