// ImageView: picture name and size.
#include "engine/ui/image_view.h"

#include "engine/ui/picture.h"

namespace engine::ui {

RefPtr<ImageView> ImageView::create() { return RefPtr<ImageView>(new ImageView()); }

RefPtr<ImageView> ImageView::create(const std::string& name, TextureResType type) {
    RefPtr<ImageView> v(new ImageView());
    v->loadTexture(name, type);
    return v;
}

ImageView::ImageView() = default;

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    texture_ = name;
    type_ = type;
    Size s = pictureSizeOf(name, type);
    // A picture of unknown size keeps the current size. The name is stored either way, so
    // getTextureFile() reports what was asked for, even if it has no size.
    if (s.width > 0 || s.height > 0) adaptContentSize(s);
}

}  // namespace engine::ui
