// The kill sweep's forked variants of one player step: skipped, run to its end, killed at moments.
#include "host_runner.h"
#include "relaunch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <utility>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/platform/settings.h"

namespace host {
namespace {

// Every flight, popup and timer a step starts has ended by kHold; the relaunch has stored what its
// start-up stores by kSettle. Every variant ends at the same clock: kHold + kSettle after the step.
constexpr double kHold = 4.0;
constexpr double kSettle = 2.0;
constexpr double kKillMoments[] = {0.0, 0.25, 0.6, 1.2, 2.5};
constexpr int kCopyDeadline = 120;  // seconds; a copy plays about seven seconds and one relaunch

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

void copyStoreFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    for (const char* name : {"settings.db", "settings.db-wal"})
        if (std::filesystem::exists(from / name, ec))
            std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

void Runner::sweepStep(const std::string& line) {
    std::string step = line;
    if (auto hash = step.find('#'); hash != std::string::npos && (hash == 0 || step[hash - 1] == ' '))
        step = step.substr(0, hash);
    if (!launched_) launch();  // as the step's own command would
    struct Variant {
        std::string name;
        std::vector<std::string> tail;
    };
    std::vector<Variant> variants;
    auto after = [&](bool withStep, double killAt, double settle) {
        std::vector<std::string> tail;
        if (withStep) tail.push_back(step);
        tail.insert(tail.end(), {"advance " + seconds(killAt), "kill", "advance " + seconds(settle), "settings", "quit"});
        return tail;
    };
    variants.push_back({"without", after(false, kHold, kSettle)});
    variants.push_back({"without0", after(false, 0, kHold + kSettle)});
    variants.push_back({"with", after(true, kHold, kSettle)});
    for (double t : kKillMoments) variants.push_back({"kill" + seconds(t), after(true, t, kHold - t + kSettle)});

    // The children start from the file as the frames so far left it, and from this memory.
    engine::Settings::instance().finishBackgroundCommits();
    out_.flush();
    std::cout.flush();
    std::cerr.flush();
    // A copy that has not ended by its deadline is stopped, so that a hang fails the sweep at once
    // (its store is then missing) instead of running into the test's time-out.
    std::vector<std::pair<pid_t, std::chrono::steady_clock::time_point>> running;
    auto reap = [&](std::size_t atMost) {
        while (running.size() > atMost) {
            int status = 0;
            const pid_t done = ::waitpid(-1, &status, WNOHANG);
            if (done > 0) {
                std::erase_if(running, [&](const auto& r) { return r.first == done; });
                continue;
            }
            if (done < 0) {
                running.clear();
                return;
            }
            const auto now = std::chrono::steady_clock::now();
            for (const auto& [pid, deadline] : running)
                if (now > deadline) ::kill(pid, SIGKILL);
            ::usleep(5000);
        }
    };
    for (const Variant& v : variants) {
        reap(static_cast<std::size_t>(options_.sweepJobs) - 1);
        const pid_t pid = ::fork();
        if (pid == 0) runSweepVariant(v.name, v.tail);
        if (pid < 0) out_ << "error: the kill sweep cannot fork\n";
        else running.emplace_back(pid, std::chrono::steady_clock::now() + std::chrono::seconds(kCopyDeadline));
    }
    reap(0);
}

void Runner::runSweepVariant(const std::string& name, const std::vector<std::string>& tail) {
    const std::filesystem::path base = std::filesystem::path(options_.sweepDir) / ("line" + std::to_string(lineNo_) + "-" + name);
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    std::filesystem::create_directories(base, ec);
    const int fd = ::open((base.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ::_exit(4);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(fd);
    copyStoreFiles(options_.dataDir, base);
    if (lockFd_ >= 0) ::close(lockFd_);
    std::string why;
    lockFd_ = lockDataFolder(base.string(), -1, why);
    if (!engine::Settings::instance().continueInCopy((base / "settings.db").string())) ::_exit(5);
    // The tail's lines keep their numbers in a script of their own, so that the kill's relaunch goes
    // on from the line after it.
    const std::string script = base.string() + ".txt";
    {
        std::ofstream file(script);
        for (long i = 0; i < lineNo_; ++i) file << "#\n";
        for (const auto& l : tail) file << l << "\n";
    }
    options_.dataDir = base.string();
    options_.script = script;
    options_.sweepDir.clear();
    options_.sweepLines.clear();
    for (const auto& l : tail) {
        ++lineNo_;
        if (!command(l)) break;
    }
    std::exit(finish());
}

}  // namespace host
