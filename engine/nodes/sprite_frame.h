// Sprite frames (a rectangle of a texture) and the process cache of named frames from sprite sheets.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(std::string texture, const Rect& rect, bool rotated = false,
                                      Vec2 offset = {}, Size originalSize = {});
    const std::string& getTextureName() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    // The untrimmed size; the sprite's content size.
    const Size& getOriginalSize() const { return originalSize_; }

private:
    std::string texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

// Sheet file (JSON): {"texture": "ui.png", "frames": {"btn.png": {"rect": [x, y, w, h],
//   "rotated": false, "offset": [0, 0], "sourceSize": [w, h]}}}; read through Files.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // False (and a log line) when the sheet is missing or malformed; frames already read stay.
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool isSpriteFramesWithFileLoaded(std::string_view sheet) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;  // null when absent
    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFrames();
    void reset();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, RefPtr<SpriteFrame>, Hash, std::equal_to<>> frames_;
    std::unordered_set<std::string, Hash, std::equal_to<>> sheets_;
};

// Pixel size of a picture file (PNG header, or a JSON stand-in {"size": [w, h]}); cached. Zero when
// unknown.
Size pictureSize(const std::string& file);
// Whether the picture file is in the pack. A found picture is remembered, as a loaded texture would be;
// a missing one is looked up again next time.
bool pictureExists(const std::string& file);

}  // namespace engine
