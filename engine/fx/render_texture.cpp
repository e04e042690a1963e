// Render texture: draw records, sprite of the texture, alpha read-back through picture masks.
#include "engine/fx/render_texture.h"

#include <algorithm>
#include <array>
#include <cjson/cJSON.h>
#include <cmath>
#include <map>
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

#include "engine/base/process_state.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite_frame.h"

namespace engine {
namespace {

// Records draws as data and works out alpha when it is asked for, instead of rasterising. Between
// begin and end, visit stores a snapshot of each node in the subtree's draw order; readAlpha and
// newImage later map pixel centres back into node space and blend the records over the clear
// colour. A picture's own alpha comes from an installed source function or, without one, from a
// cached mask file. The source, the masks and the texture name counter are process-wide, and each
// registers a reset hook on first use.
PictureAlphaFn& alphaSource() {
    static PictureAlphaFn fn;
    static const bool kReg = (addResetHook("picture alpha source", [] { fn = nullptr; }), true);
    (void)kReg;
    return fn;
}

// A picture's mask from the asset pack ("<picture>.mask": {"size": [w, h], "opaque": [[x, y, w, h], …]},
// pixels from the lower-left corner); a picture without one is opaque.
struct PictureMask {
    int width = 0, height = 0;
    std::vector<std::array<int, 4>> opaque;
};

// Returns null for a malformed mask, which maskAlpha then treats as opaque. A valid size without
// "opaque" rectangles is a good mask that is transparent everywhere.
std::shared_ptr<const PictureMask> parseMask(const std::string& text, const std::string& file) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    auto mask = std::make_shared<PictureMask>();
    bool ok = root && cJSON_IsObject(root);
    const cJSON* size = ok ? cJSON_GetObjectItemCaseSensitive(root, "size") : nullptr;
    if (ok && cJSON_IsArray(size) && cJSON_GetArraySize(size) == 2) {
        mask->width = static_cast<int>(cJSON_GetArrayItem(size, 0)->valuedouble);
        mask->height = static_cast<int>(cJSON_GetArrayItem(size, 1)->valuedouble);
    }
    // A size that is missing or isn't a pair leaves both sides at 0 and fails here.
    ok = ok && mask->width > 0 && mask->height > 0 && mask->width <= RenderTexture::kMaxSide &&
         mask->height <= RenderTexture::kMaxSide;
    const cJSON* rects = ok ? cJSON_GetObjectItemCaseSensitive(root, "opaque") : nullptr;
    const cJSON* r = nullptr;
    cJSON_ArrayForEach(r, rects) {
        if (!cJSON_IsArray(r) || cJSON_GetArraySize(r) != 4) {
            ok = false;
            break;
        }
        std::array<int, 4> box{};
        for (int i = 0; i < 4; ++i) box[static_cast<std::size_t>(i)] = static_cast<int>(cJSON_GetArrayItem(r, i)->valuedouble);
        mask->opaque.push_back(box);
    }
    // The numbers have been copied into mask by now, so the tree can go on success and failure
    // alike.
    cJSON_Delete(root);
    if (!ok) {
        logLine(LogLevel::Warn, "bad picture mask " + file + ": read as opaque");
        return nullptr;
    }
    return mask;
}

// A null entry means "no usable mask" and is kept on purpose: it spares a file lookup for each
// sampled pixel.
std::map<std::string, std::shared_ptr<const PictureMask>, std::less<>>& maskCache() {
    static std::map<std::string, std::shared_ptr<const PictureMask>, std::less<>> cache;
    static const bool kReg = (addResetHook("picture masks", [] { cache.clear(); }), true);
    (void)kReg;
    return cache;
}

std::uint8_t maskAlpha(const std::string& picture, float u, float v) {
    auto& cache = maskCache();
    auto it = cache.find(picture);
    if (it == cache.end()) {
        std::shared_ptr<const PictureMask> mask;
        const std::string file = picture + ".mask";
        if (auto bytes = Files::instance().readBytes(file))
            mask = parseMask(std::string(bytes->begin(), bytes->end()), file);
        // Stores null as well, so a bad mask is read and warned about once until the cache is
        // reset.
        it = cache.emplace(picture, mask).first;
    }
    const PictureMask* m = it->second.get();
    if (!m) return 255;
    // Scales the normalised position to a mask pixel: u = 0.5 on a 64-wide mask is column 32.
    // Boxes are half-open, so [10, 0, 5, 5] covers columns 10 to 14.
    const int x = static_cast<int>(std::floor(u * static_cast<float>(m->width)));
    const int y = static_cast<int>(std::floor(v * static_cast<float>(m->height)));
    for (const auto& b : m->opaque)
        if (x >= b[0] && x < b[0] + b[2] && y >= b[1] && y < b[1] + b[3]) return 255;
    return 0;
}

// Counts up for each texture built; after a reset the names start again at "render_texture#1".
int& textureCounter() {
    static int n = 0;
    static const bool kReg = (addResetHook("render texture names", [] { n = 0; }), true);
    (void)kReg;
    return n;
}

// Pixel index of a world coordinate, kept to lo..hi (a huge or NaN box must not overflow the cast).
int pixel(float v, int lo, int hi, bool up) {
    // The low edge rounds down and the high edge up, so partly covered pixels stay in range: 10.2
    // to 20.1 becomes 10 to 21.
    double d = up ? std::ceil(double(v)) : std::floor(double(v));
    // Written as a negated comparison because NaN fails d >= lo and so ends up at lo.
    if (!(d >= lo)) return lo;
    return d > hi ? hi : int(d);
}

// Source-over for alpha in integer steps: 128 over 128 is 128 + 128 * 127 / 255 = 191. The sum
// can't pass 255, so the cast loses nothing.
std::uint8_t over(std::uint8_t dst, std::uint8_t src) { return static_cast<std::uint8_t>(src + dst * (255 - src) / 255); }

}  // namespace

// The source is consulted at read time, so a change also affects what was drawn earlier.
void setPictureAlphaSource(PictureAlphaFn fn) { alphaSource() = std::move(fn); }

// Rows count from the top here but from the bottom in readAlpha: readAlpha's y is row height - 1 -
// y.
std::uint8_t RenderImage::alphaAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    return rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4 + 3];
}

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    return RefPtr<RenderTexture>(new RenderTexture(width, height));
}

// A negative side becomes 0, which gives an empty texture that reads as alpha 0 everywhere.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)),
      textureName_("render_texture#" + std::to_string(++textureCounter())) {
    setContentSize(Size(float(width_), float(height_)));
    setAnchorPoint({0.5f, 0.5f});
}

// Keeps the earlier records, so a second begin draws on top of them; beginWithClear starts afresh.
void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(const Color4B& color) {
    clear(color);
    drawing_ = true;
}

void RenderTexture::end() { drawing_ = false; }

void RenderTexture::clear(const Color4B& color) {
    clearColor_ = color;
    records_.clear();
}

void RenderTexture::visit(Node* node) {
    if (!drawing_ || !node || !node->isVisible()) return;
    std::vector<Node*> order;
    node->collectDrawOrder(order, true);
    // Everything is copied by value and no node pointer is kept, so the nodes may move, change or
    // die after the visit.
    for (Node* n : order) {
        RenderRecord r;
        r.type = n->typeName();
        r.name = n->getName();
        r.worldBox = n->getWorldBoundingBox();
        r.worldToNode = n->getWorldToNodeTransform();
        r.contentSize = n->getContentSize();
        r.opacity = n->getDisplayedOpacity();
        if (auto* sprite = dynamic_cast<Sprite*>(n)) {
            r.picture = sprite->getSpriteFrameName().empty() ? sprite->getTextureName() : sprite->getSpriteFrameName();
            // Flips mirror the picture inside its box.
            if (sprite->isFlippedX()) r.worldToNode = AffineTransform{-1, 0, 0, 1, r.contentSize.width, 0}.concat(r.worldToNode);
            // The mirror is in node units, hence the content height as offset: with height 40, y =
            // 10 samples the picture at 30.
            if (sprite->isFlippedY()) r.worldToNode = AffineTransform{1, 0, 0, -1, 0, r.contentSize.height}.concat(r.worldToNode);
        } else if (auto* layer = dynamic_cast<LayerColor*>(n)) {
            r.opacity = static_cast<std::uint8_t>(layer->getDisplayedOpacity());
        }
        records_.push_back(std::move(r));
    }
}

std::vector<std::string> RenderTexture::drawnNames() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.name);
    return out;
}

// Refers to the texture by name over its full size; no pixels are computed here.
RefPtr<Sprite> RenderTexture::createSprite() const {
    auto frame = SpriteFrame::create(textureName_, Rect(0, 0, float(width_), float(height_)), false, {},
                                     Size(float(width_), float(height_)));
    return Sprite::createWithSpriteFrame(frame.get());
}

// Plain nodes are recorded too, but with neither picture nor fill they contribute nothing.
std::uint8_t RenderTexture::alphaOf(const RenderRecord& r, Vec2 world) const {
    const bool fill = r.type == "LayerColor";
    if (r.picture.empty() && !fill) return 0;
    // Keeps the divisions for u and v below away from zero.
    if (r.contentSize.width <= 0 || r.contentSize.height <= 0) return 0;
    // The hit test runs in node space, so a rotated node covers its real shape and not its whole
    // world box.
    Vec2 local = r.worldToNode.apply(world);
    if (local.x < 0 || local.y < 0 || local.x > r.contentSize.width || local.y > r.contentSize.height) return 0;
    std::uint8_t a = 255;
    if (!fill) {
        auto& source = alphaSource();
        const float u = local.x / r.contentSize.width, v = local.y / r.contentSize.height;
        a = source ? source(r.picture, u, v) : maskAlpha(r.picture, u, v);
    }
    // Multiplies in int before dividing: alpha 200 at opacity 128 gives 25600 / 255 = 100.
    return static_cast<std::uint8_t>(a * r.opacity / 255);
}

std::uint8_t RenderTexture::readAlpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Samples the pixel's centre, as newImage does, so both ask about the same points.
    Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
    std::uint8_t a = clearColor_.a;
    // Blending depends on record order, which is draw order, with the clear colour at the bottom.
    for (const auto& r : records_) a = over(a, alphaOf(r, p));
    return a;
}

RenderImage RenderTexture::newImage() const {
    RenderImage img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = clearColor_.r;
        img.rgba[i + 1] = clearColor_.g;
        img.rgba[i + 2] = clearColor_.b;
        img.rgba[i + 3] = clearColor_.a;
    }
    for (const auto& r : records_) {
        // The clipped world box just limits the pixels tried; alphaOf decides which are covered. A
        // box wholly off the texture gives an empty range.
        const int x0 = pixel(r.worldBox.minX(), 0, width_, false), x1 = pixel(r.worldBox.maxX(), 0, width_, true);
        const int y0 = pixel(r.worldBox.minY(), 0, height_, false), y1 = pixel(r.worldBox.maxY(), 0, height_, true);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint8_t a = alphaOf(r, {float(x) + 0.5f, float(y) + 0.5f});
                // An uncovered pixel must keep the clear colour and not be turned white below.
                if (!a) continue;
                // Turns the bottom-up y into a top-down row: in a texture 100 high, y = 0 is row
                // 99.
                std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
                // Records hold no colour, so whatever is drawn comes out white and its shape shows
                // in the alpha.
                img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
                img.rgba[i + 3] = over(img.rgba[i + 3], a);
            }
    }
    return img;
}

}  // namespace engine
