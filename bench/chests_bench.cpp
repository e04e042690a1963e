// Budgets of the progress chests: building the chest-opening popup and starting a scene-file burst.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <memory>

#include "engine/base/process_state.h"
#include "engine/nodes/node.h"
#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/app/java_bridge.h"
#include "game/app/text_tables.h"
#include "game/progress/items/burst_effect.h"
#include "game/progress/chests/chest_opening_popup.h"

namespace {

void prepareChests() {
    bench::prepareGameProcess();
    game::setJavaPart(std::make_shared<game::HostJavaPart>());
    game::loadTextTables();
}

// Budget: under 1 ms to build the popup (scene file, three reward icons) and its chest.
void BM_ChestOpenPopupBuild(benchmark::State& state) {
    prepareChests();
    const game::ChestRewards rewards = game::drawChestRewards();
    for (auto _ : state) {
        auto popup = game::ChestOpenPopup::create(rewards);
        popup->setChestType(0);
        benchmark::DoNotOptimize(popup.get());
    }
}
BENCHMARK(BM_ChestOpenPopupBuild)->Unit(benchmark::kMicrosecond);

// Budget: under 100 us to load a burst scene and start every piece's flight.
void BM_BurstStart(benchmark::State& state) {
    prepareChests();
    auto parent = engine::Node::create();
    for (auto _ : state) {
        game::CsbExtensionAnimator* burst = game::runCsbExtensionAnimation("glassIsLan_rest_unknown.csb", parent.get());
        benchmark::DoNotOptimize(burst);
        parent->removeAllChildren();
    }
}
BENCHMARK(BM_BurstStart)->Unit(benchmark::kMicrosecond);

}  // namespace
