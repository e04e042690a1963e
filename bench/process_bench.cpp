// Whole-process budgets of game-host: start-up to the first home frame, and peak memory over long play.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    long peakKb = 0;
    double cpuSeconds = 0;  // user + system time of the whole process
    double firstSceneSeconds = -1;  // launch to the line naming the first scene, when one came
};

double now() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The child's own high-water resident size. A child's ru_maxrss also counts what it shared with this
// process before its exec (the whole benchmark binary, tens of MB after the other benchmarks).
long highWaterKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Runs game-host with args; its exit status, peak resident size and the time until it printed `marker`.
// Spawned without copying this process's page tables, so the launch costs the same however large the
// benchmark process has grown.
Run runHost(const std::vector<std::string>& args, const std::string& marker = "scene: ") {
    std::vector<char*> argv;
    std::string exe = GAME_HOST_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    ::posix_spawn_file_actions_addclose(&actions, out[1]);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = now();
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    Run run;
    std::string seen;
    char buffer[4096];
    pollfd watch{out[0], POLLIN, 0};
    double sampled = start;
    for (;;) {
        // Sampled while it runs (a busy child writes all the time): the size only grows, and is gone
        // once the child has exited.
        const bool waiting = ::poll(&watch, 1, 10) == 0;
        if (waiting || now() - sampled > 0.01) {
            run.peakKb = std::max(run.peakKb, highWaterKb(pid));
            sampled = now();
        }
        if (waiting) continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        if (run.firstSceneSeconds < 0) {
            seen.append(buffer, static_cast<std::size_t>(n));
            if (seen.find(marker) != std::string::npos) run.firstSceneSeconds = now() - start;
            if (seen.size() > 65536) seen.erase(0, seen.size() - 64);
        }
    }
    run.peakKb = std::max(run.peakKb, highWaterKb(pid));
    ::close(out[0]);
    int status = 0;
    struct rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return {};
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (run.peakKb == 0) run.peakKb = usage.ru_maxrss;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "host-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
        std::ofstream(path / "empty.txt") << "";
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void wipeStore() const {
        std::error_code ec;
        fs::remove_all(path / "data", ec);
    }
    std::vector<std::string> args(std::vector<std::string> more = {}) const {
        std::vector<std::string> a{"--data", (path / "data").string(), "--seed", "7", "--now", "2026-06-15 12:00:00"};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    fs::path path;
};

// One launch a pass, timed from the fork to the first frame of the first scene (the exit is not counted).
void timeLaunches(benchmark::State& state, const Folder& f, bool fresh, const std::string& scene) {
    const auto script = (f.path / "empty.txt").string();
    double cpu = 0;
    for (auto _ : state) {
        if (fresh) f.wipeStore();
        const Run r = runHost(f.args({"--script", script}), "scene: " + scene);
        if (!r.ok || r.firstSceneSeconds < 0) {
            state.SkipWithError("game-host failed or never showed its first scene");
            break;
        }
        state.SetIterationTime(r.firstSceneSeconds);
        cpu += r.cpuSeconds;
    }
    // On a loaded machine the wall time is mostly waiting for a core; the process's own time says more.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

// Budget: a returning player's whole process, launch to the first home frame, under 8 ms.
void BM_ProcessStartReturning(benchmark::State& state) {
    Folder f;
    runHost(f.args({"--autoplay", "2"}));  // past the first-level scene
    timeLaunches(state, f, false, "HomeScene");
    state.counters["budget_ms"] = 8;
}
BENCHMARK(BM_ProcessStartReturning)->Unit(benchmark::kMillisecond)->UseManualTime();

// Budget: a first launch (no store yet; a new player starts in the first-level scene) under 12 ms.
void BM_ProcessStartFirstLaunch(benchmark::State& state) {
    Folder f;
    timeLaunches(state, f, true, "");
    state.counters["budget_ms"] = 12;
}
BENCHMARK(BM_ProcessStartFirstLaunch)->Unit(benchmark::kMillisecond)->UseManualTime();

// Budget: peak resident size under 16 MB however many levels are played, and flat from 1,000 levels on.
void BM_AutoplayPeakRss(benchmark::State& state) {
    Folder f;
    const std::string levels = std::to_string(state.range(0));
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.wipeStore();
        state.ResumeTiming();
        const Run r = runHost(f.args({"--autoplay", levels}));
        if (!r.ok) state.SkipWithError("game-host failed");
        peak = r.peakKb;
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
    state.counters["budget_kb"] = 16 * 1024;
}
BENCHMARK(BM_AutoplayPeakRss)->Arg(100)->Arg(1000)->Arg(4600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
