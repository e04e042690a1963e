// Sprite frames, the sprite-frame cache and picture sizes.
#include "engine/nodes/sprite_frame.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>
#include <unordered_set>

#include "engine/base/json.h"
#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Loads named sprite frames from JSON sheets and works out picture sizes, keeping the results in
// process-wide tables so that a loaded sheet or measured picture is not read again until they are
// cleared. A sheet's text is parsed, its odd numbers are zeroed, and each well-formed entry
// becomes a SpriteFrame keyed by its name. Picture sizes come from a PNG header or, failing that,
// a JSON description. One reset hook empties the frames, sizes and found pictures together.
struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Succeeds only for an array of exactly n numbers. Elements before a non-number are already
// written to out when it returns false.
bool readNumbers(const cJSON* arr, float* out, int n) {
    if (!cJSON_IsArray(arr) || cJSON_GetArraySize(arr) != n) return false;
    for (int i = 0; i < n; ++i) {
        const cJSON* v = cJSON_GetArrayItem(arr, i);
        if (!cJSON_IsNumber(v)) return false;
        out[i] = static_cast<float>(v->valuedouble);
    }
    return true;
}

// A function-local static is built on the first call, so it is ready even if another file's
// start-up code asks for a size first.
std::unordered_map<std::string, Size>& pictureSizes() {
    static std::unordered_map<std::string, Size> sizes;
    return sizes;
}

std::unordered_set<std::string>& foundPictures() {
    static std::unordered_set<std::string> found;
    return found;
}

// The initialiser is run for its side effect of registering the hook.
const bool kResetRegistered = [] {
    addResetHook("sprite frames and picture sizes", [] {
        SpriteFrameCache::instance().reset();
        pictureSizes().clear();
        foundPictures().clear();
    });
    return true;
}();

// Widens each byte before shifting, since a promoted byte is a signed int that p[0] << 24 could
// overflow. Bytes 0, 0, 1, 0 give 256.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

RefPtr<SpriteFrame> SpriteFrame::create(std::string texture, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    auto f = makeRef<SpriteFrame>();
    f->texture_ = std::move(texture);
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // Without a source size the frame counts as untrimmed: a 40 x 30 rect gives a 40 x 30
    // original.
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    return f;
}

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so frames can still be looked up while other statics are destroyed at exit.
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    if (sheets_.count(sheet)) return true;
    auto text = Files::instance().readText(sheet);
    if (!text) {
        logLine(LogLevel::Error, "sprite sheet not found: " + sheet);
        return false;
    }
    // A failed parse leaves root null, which ends in the malformed branch below because cJSON's
    // type checks are false for null.
    Json root(cJSON_ParseWithLength(text->data(), text->size()));
    if (const int odd = json::zeroOddNumbers(root.get()))
        logf(LogLevel::Warn, "sprite sheet %s: %d number(s) too small to mean anything read as 0", sheet.c_str(), odd);
    const cJSON* frames = root ? cJSON_GetObjectItemCaseSensitive(root.get(), "frames") : nullptr;
    if (!cJSON_IsObject(frames)) {
        logLine(LogLevel::Error, "sprite sheet malformed: " + sheet);
        return false;
    }
    std::string texture;
    const cJSON* tex = cJSON_GetObjectItemCaseSensitive(root.get(), "texture");
    if (cJSON_IsString(tex)) texture = tex->valuestring;
    int bad = 0;
    for (const cJSON* f = frames->child; f; f = f->next) {
        float r[4], off[2] = {0, 0}, src[2] = {0, 0};
        if (!f->string || !readNumbers(cJSON_GetObjectItemCaseSensitive(f, "rect"), r, 4)) {
            ++bad;
            continue;
        }
        // Both keys are optional: the zeros left by a missing one mean no offset and, through
        // create, an original size taken from the rect.
        readNumbers(cJSON_GetObjectItemCaseSensitive(f, "offset"), off, 2);
        readNumbers(cJSON_GetObjectItemCaseSensitive(f, "sourceSize"), src, 2);
        bool rotated = cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(f, "rotated"));
        // A name already in the cache is replaced, even when it came from another sheet.
        frames_[f->string] = SpriteFrame::create(texture, {r[0], r[1], r[2], r[3]}, rotated, {off[0], off[1]}, {src[0], src[1]});
    }
    if (bad) logf(LogLevel::Warn, "sprite sheet %s: %d malformed frame(s) skipped", sheet.c_str(), bad);
    // Recorded even when entries were skipped, so a sheet with bad frames is not parsed and
    // reported on every request.
    sheets_.insert(sheet);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view sheet) const { return sheets_.find(sheet) != sheets_.end(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared along with the frames; a sheet still marked as loaded would not be read again and
    // its frames would stay missing.
    sheets_.clear();
}

void SpriteFrameCache::reset() { removeSpriteFrames(); }

Size pictureSize(const std::string& file) {
    auto& cache = pictureSizes();
    // A zero size is a hit too, so a damaged picture is read and logged once until the next reset.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    Size size;
    if (auto bytes = Files::instance().readBytes(file)) {
        const auto& b = *bytes;
        static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // The 24 bytes cover the signature, the first chunk's length and type, and the width and
        // height at offsets 16 and 20, so no index here runs past the end.
        if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()) && b[12] == 'I' && b[13] == 'H' &&
            b[14] == 'D' && b[15] == 'R') {
            size = {static_cast<float>(bigEndian32(&b[16])), static_cast<float>(bigEndian32(&b[20]))};
        } else {
            Json root(cJSON_ParseWithLength(reinterpret_cast<const char*>(b.data()), b.size()));
            json::zeroOddNumbers(root.get());
            float s[2];
            if (root && readNumbers(cJSON_GetObjectItemCaseSensitive(root.get(), "size"), s, 2)) size = {s[0], s[1]};
        }
        // A picture that gives no size of its own is drawn with none: damage worth a line.
        if (!(std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0)) {
            logf(LogLevel::Warn, "picture %s: neither a PNG nor a size description; drawn with no size", file.c_str());
            size = {};
        }
    }
    cache[file] = size;
    return size;
}

bool pictureExists(const std::string& file) {
    auto& found = foundPictures();
    if (found.count(file)) return true;
    if (!Files::instance().exists(file)) return false;
    found.insert(file);
    return true;
}

}  // namespace engine
