// Picture sizes from the sprite-frame cache or the picture file.
#include "engine/ui/picture.h"

#include "engine/nodes/sprite_frame.h"

namespace engine::ui {

Size pictureSizeOf(const std::string& name, TextureResType type) {
    if (name.empty()) return {};
    auto& cache = SpriteFrameCache::instance();
    if (SpriteFrame* f = cache.getSpriteFrameByName(name)) return f->getOriginalSize();
    if (type == TextureResType::Plist) return {};
    return pictureSize(name);
}

}  // namespace engine::ui
