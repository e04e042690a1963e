// Budgets of the application frame: start-up to the first frame, and a localized text lookup.
#include <benchmark/benchmark.h>

#include <iterator>

#include "bench/bench_support.h"

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/app_startup.h"
#include "game/app/java_bridge.h"
#include "game/app/text_tables.h"

namespace {

void prepare() {
    bench::prepareGameProcess();
    auto java = std::make_shared<game::HostJavaPart>();
    java->setValue(1, 216);
    game::setJavaPart(java);
}

// Budget: under 30 ms from launch to the first frame of the first scene (a returning player).
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        engine::Settings::instance().setBool("init", true);
        engine::Settings::instance().setInt("card_level", 12);
        state.ResumeTiming();
        game::AppStartup::instance().applicationDidFinishLaunching();
        engine::Director::instance().tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// Budget: under 100 ns a lookup.
void BM_LocalizedString(benchmark::State& state) {
    prepare();
    game::loadTextTables();
    // Ids the main table holds: a missing one would time the warning it logs.
    static constexpr int kIds[] = {1, 2, 3, 4, 5, 6, 8, 9, 13, 14, 15, 16, 17, 18, 20, 21,
                                   22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::localizedString(kIds[i]));
        i = (i + 1) % std::size(kIds);
    }
    state.counters["budget_ns"] = 100;
}
BENCHMARK(BM_LocalizedString);

}  // namespace
