// Settings store budgets: a read from memory, and a frame of 10,000 writes with its commit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/settings.h"

namespace {

// Times the settings store on a database in its own temporary directory: single integer reads over
// 2,000 committed keys, and frames that rewrite 10,000 keys and then commit. In both benchmarks
// the directory is declared before the store, so the store is destroyed first and its files are
// removed afterwards.
struct BenchDir {
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Names are built ahead of the loops, so string formatting is not part of the measured time.
std::vector<std::string> keys(int n) {
    std::vector<std::string> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.push_back("event_" + std::to_string(i) + "_end_time");
    return out;
}

// Budget: under 60 ns.
void BM_SettingsRead(benchmark::State& state) {
    BenchDir dir;
    engine::Settings s;
    s.open((dir.path / "player.db").string());
    const auto names = keys(2000);
    for (std::size_t i = 0; i < names.size(); ++i) s.setInt(names[i], static_cast<int>(i));
    s.commit();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.getInt(names[i], -1));
        // Wraps from 1999 to 0, so each read asks for a key that was written and the -1 default
        // stands only for a miss.
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_SettingsRead);

// Budget: the main thread's frame (the writes and their hand-over) under 5 ms; the whole frame
// written to the file through a synchronous commit under 25 ms (commit_ms).
void BM_Settings10000WritesAndCommit(benchmark::State& state) {
    BenchDir dir;
    engine::Settings s;
    s.open((dir.path / "player.db").string());
    const auto names = keys(10000);
    int value = 0;
    double synchronous = 0;
    for (auto _ : state) {
        // Each pass writes a number the keys do not hold yet: the first iteration writes 1 and
        // then 2, the second 3 and then 4.
        ++value;
        for (const auto& k : names) s.setInt(k, value);
        s.commitInBackground();
        state.PauseTiming();
        // The background commit must be finished before t0 is taken, or the synchronous figure
        // would include waiting for it.
        s.finishBackgroundCommits();
        ++value;
        for (const auto& k : names) s.setInt(k, value);
        const auto t0 = std::chrono::steady_clock::now();
        s.commit();
        synchronous += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
    }
    // Counts the timed pass only; the second pass runs while timing is paused.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
    // kAvgIterations divides the sum by the iteration count, so 60 ms over three iterations shows
    // as 20.
    state.counters["commit_ms"] = benchmark::Counter(synchronous, benchmark::Counter::kAvgIterations);
    state.counters["budget_ms"] = 5;
    state.counters["budget_commit_ms"] = 25;
}
BENCHMARK(BM_Settings10000WritesAndCommit)->Unit(benchmark::kMillisecond);

}  // namespace
