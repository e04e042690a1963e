// Budgets of the home scene's frames: a steady frame, and the frame in which a popup opens.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/popup_routing.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"

namespace {

engine::RefPtr<game::HomeScene> runHome() {
    bench::prepareGameProcess();
    auto java = std::make_shared<game::HostJavaPart>();
    java->setValue(1, 216);
    game::setJavaPart(java);
    game::loadTextTables();
    auto& s = engine::Settings::instance();
    s.setBool("init", true);
    s.setInt("card_level", 60);
    auto home = game::createHomeScene();
    engine::Director::instance().runWithScene(home);
    for (int i = 0; i < 120; ++i) engine::Director::instance().tick(1.0f / 60);
    return home;
}

// Budget: under 50 us for a home frame with its counters, icons and countdowns running.
void BM_HomeFrame(benchmark::State& state) {
    auto home = runHome();
    for (auto _ : state) engine::Director::instance().tick(1.0f / 60);
    state.counters["budget_us"] = 50;
    engine::Director::instance().end();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

// Budget: under 200 us for the frame that builds a popup over the home scene (scene files already read).
void BM_PopupOpenFrame(benchmark::State& state) {
    auto home = runHome();
    const int layer = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Node* popup = game::openPopupLayer(home.get(), layer);
        engine::Director::instance().tick(1.0f / 60);
        state.PauseTiming();
        if (!popup) {
            state.SkipWithError("the layer did not open");
            break;
        }
        popup->removeFromParent();
        engine::Director::instance().tick(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["budget_us"] = 200;
    engine::Director::instance().end();
}
BENCHMARK(BM_PopupOpenFrame)
    ->Arg(game::kLayerLevelPass)
    ->Arg(game::kLayerMonthlyQuest)
    ->Arg(game::kLayerPlayLevel)
    ->Arg(game::kLayerWelcomePack)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
