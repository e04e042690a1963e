// Budgets of the home decoration board: building the 6 x 6 board, and rebuilding it for the next piece.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/home/decoration/home_event_state.h"
#include "game/home/decoration/home_screen.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

engine::Scene* prepare() {
    bench::prepareGameProcess();
    game::loadTextTables();
    auto scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    game::setActivityEndTime(game::kHomeActivityKind, game::gameClockSeconds() + 400000);
    game::resetHomeRound();
    game::homeConfigs()[game::kHomeSlotFound] = 8;  // a 6 x 6 board
    game::saveHomeConfig();
    return scene.get();
}

// Budget: under 1 ms to build the board screen with its 36 blocks and eight skeletons.
void BM_HomeBoardBuild(benchmark::State& state) {
    engine::Scene* scene = prepare();
    for (auto _ : state) {
        auto screen = game::HomeScreen::create();
        benchmark::DoNotOptimize(screen.get());
        scene->addChild(screen);
        state.PauseTiming();
        screen->removeFromParent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeBoardBuild)->Unit(benchmark::kMicrosecond);

// Budget: under 250 us to rebuild the board after a piece (the build panel's close).
void BM_HomeBoardRebuild(benchmark::State& state) {
    engine::Scene* scene = prepare();
    auto screen = game::HomeScreen::create();
    scene->addChild(screen);
    for (auto _ : state) screen->rebuildHomeBoard();
}
BENCHMARK(BM_HomeBoardRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
