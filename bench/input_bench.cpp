// One tap dispatched through a scene of N nodes, one in ten a touch-enabled button. Budget: 8,000 nodes under 50 us.
#include <benchmark/benchmark.h>

#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"

namespace {

using namespace engine;

// Times a tap from dispatch to the button's click handler in a crowded scene. Groups of one parent
// and 99 children are stacked in rising z order, one frame is ticked, and then the same point is
// tapped on each pass. The handlers share one click counter, which is handed to the benchmark
// library so that the work is kept.
void BM_TapThroughScene(benchmark::State& state) {
    resetProcessState();
    auto& director = Director::instance();
    auto scene = Scene::create();
    director.runWithScene(scene);
    int clicks = 0;
    const int groups = static_cast<int>(state.range(0)) / 100;
    for (int g = 0; g < groups; ++g) {
        auto group = Node::create();
        scene->addChild(group, g);
        for (int i = 0; i < 99; ++i) {
            // Ten of the 99 children (i = 0, 10 to 90) become buttons, so 80 groups hold 800.
            if (i % 10 == 0) {
                auto b = ui::Button::create();
                b->setContentSize({60, 40});
                // Buttons in a row stand 120 apart and are 60 wide, so they don't touch; rows are
                // 34 apart and the buttons 40 high, so neighbouring rows overlap by 6.
                b->setPosition(static_cast<float>(40 + i * 12), static_cast<float>(30 + g * 34));
                b->addClickEventListener([&clicks](Ref*) { ++clicks; });
                group->addChild(b, i % 3);
            } else {
                auto s = Sprite::create();
                s->setPosition(static_cast<float>(i * 12), static_cast<float>(g * 34));
                group->addChild(s, i % 3);
            }
        }
    }
    director.tick(1.0f / 60);
    for (auto _ : state) {
        tapAtWorld({40, static_cast<float>(30 + (groups - 1) * 34)});  // a button of the front-most group
        benchmark::DoNotOptimize(clicks);
    }
    state.counters["listeners"] = static_cast<double>(TouchDispatcher::instance().listenerCount());
    if (state.range(0) == 8000) state.counters["budget_us"] = 50;
    director.end();
    resetProcessState();
}
BENCHMARK(BM_TapThroughScene)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
