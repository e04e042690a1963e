// Budget of the farm: settling eight opened factories with full queues, a save per change, under 50 µs.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "game/app/game_clock.h"
#include "game/farm/farm_state.h"

namespace {

void fillFactories() {
    const auto now = static_cast<std::int32_t>(game::gameClockSeconds());
    for (int f = 0; f < game::kFarmFactoryCount; ++f) {
        game::setFarmFactoryOpened(f);
        game::setFarmQueueCapacity(f, 5);
        for (int i = 0; i < game::kFarmQueueSlots; ++i) game::setFarmFactoryProduct(f, i, 3 * f);
        for (int s = 0; s < game::kFarmStorageSlots; ++s) game::setFarmFactoryTop(f, s, -1);
        // Long enough ago for every product of the queue to be done.
        game::startFarmFactory(f, now - 60 * 60 * 24);
    }
}

void BM_FarmSettleEightFullQueues(benchmark::State& state) {
    bench::prepareGameProcess();
    game::initFarmData();
    for (auto _ : state) {
        state.PauseTiming();
        fillFactories();
        state.ResumeTiming();
        game::checkFarmOnStart();
        benchmark::DoNotOptimize(game::farmStoredCount(7));
    }
}
BENCHMARK(BM_FarmSettleEightFullQueues)->Unit(benchmark::kMicrosecond);

}  // namespace
