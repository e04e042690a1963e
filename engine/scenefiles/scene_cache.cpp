// Scene-file cache: reads through Files, parses once, detects include cycles.
#include "engine/scenefiles/scene_cache.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

// Hands out parsed scene files by name and reads a file only when the name is not cached yet.
// parse puts the name on loading_ and passes a callback into get, so a nested file passes through
// the same cache and cycle check. Both containers are shared by these nested calls, and the reset
// hook empties them.
SceneFileCache& SceneFileCache::instance() {
    static SceneFileCache cache;
    static const bool kReg = (addResetHook("scene file cache", [] { cache.clear(); }), true);
    (void)kReg;
    return cache;
}

void SceneFileCache::clear() {
    cache_.clear();
    loading_.clear();
}

std::shared_ptr<const SceneDesc> SceneFileCache::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    return load(name);
}

std::shared_ptr<const SceneDesc> SceneFileCache::load(const std::string& name) {
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string chain;
        for (const auto& n : loading_) chain += "\"" + n + "\" -> ";
        ENGINE_LOG_ERROR("scene file include cycle: %s\"%s\"", chain.c_str(), name.c_str());
        return nullptr;
    }
    auto text = Files::instance().readText(name);
    if (!text) {
        ENGINE_LOG_ERROR("scene file \"%s\" not found", name.c_str());
        return nullptr;
    }
    auto scene = parse(*text, name);
    if (scene) cache_[name] = scene;
    return scene;
}

std::shared_ptr<const SceneDesc> SceneFileCache::parse(std::string_view json, const std::string& name) {
    loading_.push_back(name);
    // The name is already pushed, so the outermost file gets depth 0, a file it includes gets 1,
    // and so on.
    const int depth = static_cast<int>(loading_.size()) - 1;
    auto scene = parseSceneDesc(json, name, [this](const std::string& other) { return get(other); }, depth);
    loading_.pop_back();
    return scene;
}

}  // namespace engine
