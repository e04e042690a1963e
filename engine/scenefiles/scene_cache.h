// Cache of parsed scene files by asset name; resolves "include" and sub-scenes, refuses cycles.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scenefiles/scene_desc.h"

namespace engine {

class SceneFileCache {
public:
    static SceneFileCache& instance();

    // The parsed file (read through Files), or null with a log line. Successes are kept; failures
    // are not, so a file added later loads.
    std::shared_ptr<const SceneDesc> get(const std::string& name);
    // Parses a buffer as if it were the named file (its includes still come from Files); not cached.
    std::shared_ptr<const SceneDesc> parse(std::string_view json, const std::string& name);

    bool contains(const std::string& name) const { return cache_.count(name) != 0; }
    void clear();

private:
    std::shared_ptr<const SceneDesc> load(const std::string& name);

    std::unordered_map<std::string, std::shared_ptr<const SceneDesc>> cache_;
    std::vector<std::string> loading_;  // files being parsed, outermost first: finds include cycles
};

}  // namespace engine
