// Budgets of the farm: settling eight full factories (50 µs), building chapter 2 of the map (5 ms), the map's tick (50 µs).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/game_clock.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_map_layer.h"
#include "game/farm/farm_map_state.h"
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

// A map on a running scene, its chapter 2 with both crop fields built (318 plots).
engine::RefPtr<game::FarmMapLayer> chapterTwoMap() {
    bench::prepareGameProcess();
    game::loadTextTables();
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::Settings::instance().setString("farm_layer_config", "0*2*12*24*26*20*0*0*1*1*0*0*0*24*26*20*0*0");
    game::loadFarmMapConfig();
    auto map = game::FarmMapLayer::create();
    engine::Director::instance().getRunningScene()->addChild(map);
    return map;
}

// Budget: under 5 ms to assemble chapter 2 (its parts, skeletons, plots and factories).
void BM_FarmMapBuildChapterTwo(benchmark::State& state) {
    auto map = chapterTwoMap();
    for (auto _ : state) map->buildFarmMap(true, 2);
}
BENCHMARK(BM_FarmMapBuildChapterTwo)->Unit(benchmark::kMillisecond);

// Budget: under 50 µs for the map's one-second tick (growth stages and factory status).
void BM_FarmMapTick(benchmark::State& state) {
    auto map = chapterTwoMap();
    game::setFarmFactoryOpened(4);
    for (auto _ : state) map->farmMapTick();
}
BENCHMARK(BM_FarmMapTick)->Unit(benchmark::kMicrosecond);

}  // namespace
