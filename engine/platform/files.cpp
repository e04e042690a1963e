// Asset file lookup over roots and search paths, refusing names that would leave a root.
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Turns an asset name into a path and reads it. A name is checked by isSafeName(), looked up in
// the cache of earlier answers, then searched for under each root; readBytes() and readText() both
// go through fullPath(). The caches of resolved names, seen folders and reported non-files depend
// on the roots and search paths, so every change to those clears them. The mutex covers the
// caches, not roots_ or searchPaths_, so set these up while no lookup runs.
const bool kResetRegistered = (addResetHook("files", [] { Files::instance().reset(); }), true);

bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string trimSlashes(std::string s, bool keepLeading) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    if (!keepLeading) {
        std::size_t i = 0;
        while (i < s.size() && s[i] == '/') ++i;
        s.erase(0, i);
    }
    return s;
}

std::string printable(std::string_view name) {
    std::string out;
    // Keeps a log entry to one short line: at most 200 bytes, with control characters such as
    // newlines replaced.
    for (char c : name.substr(0, 200)) out += (c >= 0x20 && c != 0x7f) ? c : '?';
    return out;
}

// Sized from the file, read straight into place: no stdio buffer, no regrowth of a large table.
template <typename Out>
std::optional<Out> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    Out data;
    // Anything without a usable size leaves data empty, and the loop below then reads it all
    // through the spare buffer.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    bool failed = false;
    char more[4096];  // past the size: a file that grew since, or one that tells none
    for (;;) {
        // For a file of 10 bytes that grew to 12, the first reads fill the 10 in place and the
        // last 2 arrive through the spare buffer. Reading goes on until read() returns 0, not
        // until the expected size.
        const bool sized = have < data.size();
        const ssize_t n = sized ? ::read(fd, data.data() + have, data.size() - have) : ::read(fd, more, sizeof more);
        // Interrupted by a signal before any data came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        if (!sized) data.insert(data.end(), more, more + n);
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed) {
        ENGINE_LOG_ERROR("files: read error in %s", path.c_str());
        return std::nullopt;
    }
    // Cuts off the unfilled tail when the file shrank after its size was taken.
    data.resize(have);
    return data;
}

}  // namespace

Files& Files::instance() {
    static Files* f = new Files;
    return *f;
}

void Files::addRoot(const std::string& directory) {
    if (directory.empty()) return;
    std::string root = trimSlashes(directory, true);
    // Trimming turns "/" into an empty string, so the file system root is put back here.
    roots_.push_back(root.empty() ? "/" : root);
    forgetResolved();
}

void Files::clearRoots() {
    roots_.clear();
    forgetResolved();
}

void Files::forgetResolved() {
    std::lock_guard lock(resolvedMutex_);
    resolved_.clear();
    folders_.clear();
    notFiles_.clear();
}

void Files::addSearchPath(const std::string& relativeFolder) {
    // The leading slash is kept so that isSafeName() refuses an absolute folder instead of it
    // quietly becoming a relative one.
    std::string folder = trimSlashes(relativeFolder, true);
    if (folder.empty()) return;  // the root itself is always tried
    if (!isSafeName(folder)) {
        ENGINE_LOG_WARN("files: refused search path \"%s\" (outside the asset root)", printable(folder).c_str());
        return;
    }
    searchPaths_.push_back(folder);
    forgetResolved();
}

void Files::clearSearchPaths() {
    searchPaths_.clear();
    forgetResolved();
}

// Only a whole component of ".." is refused: "a/../b" fails, "a..b/c" passes.
bool Files::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos) return false;  // would cut the path short
    std::size_t start = 0;
    // The <= lets the last component be checked too; after it, start is size + 1 and the loop
    // ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Files::fullPath(std::string_view name) const {
    if (!isSafeName(name)) {
        ENGINE_LOG_WARN("files: refused name \"%s\" (outside the asset root)", printable(name).c_str());
        return {};
    }
    const std::string key(name);
    {
        std::lock_guard lock(resolvedMutex_);
        if (auto it = resolved_.find(key); it != resolved_.end()) {
            // Checked on every hit, so a deleted file is not handed out. A file that later appears
            // in an earlier place does not replace a cached answer until forgetResolved() runs.
            if (isRegularFile(it->second)) return it->second;
            resolved_.erase(it);  // removed since: search again
        }
    }
    bool skipped = false;
    // Runs without the lock held, because folderMissing() takes it.
    std::string found = search(name, true, skipped);
    // A folder made since it was seen missing: only a lookup that finds nothing looks again.
    if (found.empty() && skipped) {
        {
            std::lock_guard lock(resolvedMutex_);
            folders_.clear();
        }
        // Goes past the folder cache, so a name is given up only after a real look at every
        // candidate. Misses are not remembered.
        found = search(name, false, skipped);
    }
    return found.empty() ? found : remember(key, found);
}

// Most candidates lie in folders that do not exist (a search path under every root): one look at
// each folder spares a failed lookup of every name in it.
bool Files::folderMissing(const std::string& candidate) const {
    const std::size_t slash = candidate.rfind('/');
    // A candidate with no folder part, or one directly under "/", has no folder worth checking.
    if (slash == std::string::npos || slash == 0) return false;
    std::string_view folder(candidate.data(), slash);
    std::lock_guard lock(resolvedMutex_);
    // The nearest folder already seen decides: under a missing one everything is missing.
    std::vector<std::string_view> unseen;
    // Climbs from the deepest folder. For "r/a/b" with "r/a" known as missing, "r/a/b" is stored
    // as missing too, without a stat; with "r/a" known to exist, only "r/a/b" is left to look at.
    for (std::string_view f = folder; !f.empty();) {
        auto it = folders_.find(std::string(f));
        if (it != folders_.end()) {
            if (it->second) {
                for (auto u : unseen) folders_.emplace(std::string(u), true);
                return true;
            }
            break;
        }
        unseen.push_back(f);
        const std::size_t up = f.rfind('/');
        f = up == std::string_view::npos || up == 0 ? std::string_view() : f.substr(0, up);
    }
    // From the top down: the first folder that is missing hides the rest.
    bool missing = false;
    // Once one folder is missing, those below it are stored as missing without asking the file
    // system.
    for (auto u = unseen.rbegin(); u != unseen.rend(); ++u) {
        const std::string path(*u);
        if (!missing) {
            struct stat st{};
            missing = !(::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        }
        folders_.emplace(path, missing);
    }
    return missing;
}

std::string Files::search(std::string_view name, bool useFolders, bool& skipped) const {
    std::string candidate;
    std::string notAFile;  // the first match that is a folder or a device, not a file
    auto tryPath = [&]() {
        if (useFolders && folderMissing(candidate)) {
            // Tells fullPath() that the answer leaned on the folder cache, so a miss is worth a
            // second search.
            skipped = true;
            return false;
        }
        struct stat st{};
        if (::stat(candidate.c_str(), &st) != 0) return false;
        if (S_ISREG(st.st_mode)) return true;
        if (notAFile.empty()) notAFile = candidate;
        return false;
    };
    std::string found;
    for (const auto& root : roots_) {
        const std::string base = root == "/" ? root : root + "/";
        bool hit = false;
        // With roots A and B and search path p, the order is A/p/name, A/name, B/p/name, B/name:
        // an earlier root wins even over a later root's search path.
        for (const auto& folder : searchPaths_) {
            candidate.assign(base).append(folder).append("/").append(name);
            if ((hit = tryPath())) break;
        }
        if (!hit) {
            candidate.assign(base).append(name);
            hit = tryPath();
        }
        if (hit) {
            found = candidate;
            break;
        }
    }
    // Reported even when a file was found further on, since a folder or device sits where that
    // file was expected first.
    if (!notAFile.empty()) reportNotAFile(notAFile, found);
    return found;
}

void Files::reportNotAFile(const std::string& path, const std::string& standIn) const {
    {
        std::lock_guard lock(resolvedMutex_);
        // Each path is reported once until the caches are cleared; the lock is released before
        // logging.
        if (!notFiles_.insert(path).second) return;
    }
    if (standIn.empty()) ENGINE_LOG_ERROR("files: %s is not a file; refused", printable(path).c_str());
    else ENGINE_LOG_WARN("files: %s is not a file; %s stands in", printable(path).c_str(), printable(standIn).c_str());
}

std::string Files::remember(const std::string& name, const std::string& path) const {
    std::lock_guard lock(resolvedMutex_);
    resolved_[name] = path;
    return path;
}

// An empty file gives an empty vector; nullopt means the name was refused, not found or could not
// be read.
std::optional<std::vector<std::uint8_t>> Files::readBytes(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    return readWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> Files::readText(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    return readWhole<std::string>(path);
}

void Files::reset() {
    roots_.clear();
    searchPaths_.clear();
    forgetResolved();
}

}  // namespace engine
