// The relaunch by exec and the data folder's lock.
#include "relaunch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace host {
namespace {
constexpr const char* kLockFile = "game-host.lock";
constexpr const char* kStoreFile = "settings.db";
}  // namespace

int lockDataFolder(const std::string& dir, int inheritedFd, std::string& error) {
    if (inheritedFd >= 0) {
        // The same open file already holds the lock; taking it again only confirms that.
        if (::flock(inheritedFd, LOCK_EX | LOCK_NB) == 0) {
            ::fcntl(inheritedFd, F_SETFD, FD_CLOEXEC);
            return inheritedFd;
        }
        ::close(inheritedFd);
    }
    const std::string path = (std::filesystem::path(dir) / kLockFile).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder or lock file still takes a lock through a read-only descriptor.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char owner[32] = {};
        const ssize_t n = ::pread(fd, owner, sizeof owner - 1, 0);
        std::string pid(owner, n > 0 ? static_cast<std::size_t>(n) : 0);
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        error = "the data folder " + dir + " is in use by another game-host" + (pid.empty() ? "" : " (pid " + pid + ")") +
                "; one game-host per data folder";
        ::close(fd);
        return -1;
    }
    // The pid only serves the refusal message of a second runner.
    const std::string pid = std::to_string(::getpid()) + "\n";
    const ssize_t written = ::ftruncate(fd, 0) == 0 ? ::pwrite(fd, pid.data(), pid.size(), 0) : -1;
    (void)written;
    return fd;
}

void wipeStore(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (std::string_view(name).starts_with(kStoreFile)) std::filesystem::remove(entry.path(), ec);
    }
}

void execSelf(const std::vector<std::string>& args, int lockFd, std::string& error) {
    std::vector<char*> argv;
    std::string self = "game-host";
    argv.push_back(self.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (lockFd >= 0) ::fcntl(lockFd, F_SETFD, 0);  // the new image keeps the lock
    ::execv("/proc/self/exe", argv.data());
    error = std::string("cannot relaunch: ") + std::strerror(errno);
    if (lockFd >= 0) ::fcntl(lockFd, F_SETFD, FD_CLOEXEC);
}

}  // namespace host
