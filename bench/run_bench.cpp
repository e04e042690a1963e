// Budget of the monkey run: one frame of a run (track, monkey, kinds, physics) under 1 ms.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/core/director.h"
#include "engine/platform/settings.h"
#include "game/sidegames/runner/run_game_layer.h"
#include "game/sidegames/runner/run_scene.h"
#include "game/sidegames/runner/runner_monkey.h"

namespace {

engine::RefPtr<game::RunScene> startRun() {
    auto scene = game::createRunScene();
    if (scene) engine::Director::instance().replaceSceneNow(scene);
    return scene;
}

void BM_RunFrame(benchmark::State& state) {
    bench::prepareGameProcess();
    // Stage 8 with five restarts: the level with a bit of every kind.
    engine::Settings::instance().setInt("monkey_level", 8);
    engine::Settings::instance().setInt("monkey_restart_times", 5);
    auto scene = startRun();
    if (!scene) {
        state.SkipWithError("the run did not build");
        return;
    }
    engine::Director::instance().runWithScene(scene);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 600 == 0) {
            state.PauseTiming();
            scene = startRun();
            state.ResumeTiming();
        }
        if (frames % 45 == 0 && scene) scene->gameLayer()->monkey()->touchBegan({640, 400});
        if (frames % 45 == 20 && scene) scene->gameLayer()->monkey()->touchEnded();
        engine::Director::instance().tick(1.0f / 60);
    }
    engine::Director::instance().end();
}
BENCHMARK(BM_RunFrame);

}  // namespace
