// Whole-process budgets of game-host: start-up to the first home frame, and peak memory over long play.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
};

// Runs game-host with args, output discarded; its exit status and peak resident size.
Run runHost(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = GAME_HOST_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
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

// Budget: a returning player's whole process, launch to the first home frame and exit, under 8 ms.
void BM_ProcessStartReturning(benchmark::State& state) {
    Folder f;
    const auto script = (f.path / "empty.txt").string();
    runHost(f.args({"--autoplay", "2"}));  // past the first-level scene
    for (auto _ : state) {
        if (!runHost(f.args({"--script", script})).ok) state.SkipWithError("game-host failed");
    }
}
BENCHMARK(BM_ProcessStartReturning)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: a first launch (no store yet) under 12 ms.
void BM_ProcessStartFirstLaunch(benchmark::State& state) {
    Folder f;
    const auto script = (f.path / "empty.txt").string();
    for (auto _ : state) {
        state.PauseTiming();
        f.wipeStore();
        state.ResumeTiming();
        if (!runHost(f.args({"--script", script})).ok) state.SkipWithError("game-host failed");
    }
}
BENCHMARK(BM_ProcessStartFirstLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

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
}
BENCHMARK(BM_AutoplayPeakRss)->Arg(100)->Arg(1000)->Arg(4600)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
