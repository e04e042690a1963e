// Asset files: roots, search paths, resolution and reading; never leaves an asset root.
#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Main thread only. engine::resetProcessState() calls reset(): the fixture sets its own roots.
class Files {
public:
    static Files& instance();

    // Asset roots are searched in the order added (the build's generated assets, then the pack).
    void addRoot(const std::string& directory);
    void clearRoots();
    const std::vector<std::string>& roots() const { return roots_; }
    // Search paths are folders inside each root, tried in order before the root itself. A folder that
    // would leave the root is refused with a log line.
    void addSearchPath(const std::string& relativeFolder);
    void clearSearchPaths();
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // A name is refused when it is empty, absolute, or has a ".." component.
    static bool isSafeName(std::string_view name);
    // Full path of the first regular file that matches, or "" (refused or not found; a refusal is
    // logged, a miss is left to the caller).
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;

    void reset();  // no roots, no search paths

private:
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    // Names already found, with where: one stat confirms a hit instead of walking every root and
    // search path again (layouts name the same pictures over and over). Misses are not kept, so a
    // file written later is found; cleared whenever the roots or search paths change.
    mutable std::mutex resolvedMutex_;
    mutable std::unordered_map<std::string, std::string> resolved_;
    // Folders of candidates, true when missing. A name found nowhere is looked up again without
    // them, so a folder (and file) made later is found.
    mutable std::unordered_map<std::string, bool> folders_;
    // Matches that were folders or devices, each reported once.
    mutable std::unordered_set<std::string> notFiles_;
    void reportNotAFile(const std::string& path, const std::string& standIn) const;
    void forgetResolved();
    std::string remember(const std::string& name, const std::string& path) const;
    bool folderMissing(const std::string& candidate) const;
    std::string search(std::string_view name, bool useFolders, bool& skipped) const;
};

}  // namespace engine
