// One frame tick over 2,000 nodes with 500 running actions, in steady state.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/base/process_state.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"

namespace {

using namespace engine;

// Measures how long the director needs for one frame of a busy scene. Both benchmarks reset the
// process, fill a running scene through buildScene(), tick it untimed until it settles and then
// time single ticks. The first uses a fixed scene; the second scales nodes and actions together to
// show how the cost grows. Each ends the director before it resets the process again.
void buildScene(Scene* scene, int nodes, int actions) {
    // 20 groups of 100 nodes; every fourth node of the first groups runs a looping action.
    int made = 0, running = 0;
    while (made < nodes) {
        auto group = Node::create();
        scene->addChild(group);
        ++made;
        for (int i = 0; i < 99 && made < nodes; ++i, ++made) {
            auto n = Sprite::create();
            n->setPosition(static_cast<float>(i * 10), static_cast<float>(made % 700));
            group->addChild(n, i % 3);
            // i runs from 0 to 98, so a full group offers 25 places for an action. The 500 actions
            // of BM_FrameTick therefore need all 20 groups.
            if (running < actions && i % 4 == 0) {
                RefPtr<Action> a;
                // The actions rotate evenly through four kinds whose loops last 0.8 or 1 second,
                // so the 2 seconds of warm-up take each through at least two rounds.
                switch (running % 4) {
                case 0: a = RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}))); break;
                case 1: a = RepeatForever::create(RotateBy::create(1.0f, 360)); break;
                case 2: a = RepeatForever::create(EaseSineInOut::create(Sequence::create(ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.4f, 1.0f)))); break;
                default: a = RepeatForever::create(Sequence::create(FadeTo::create(0.3f, 100), FadeTo::create(0.3f, 255), DelayTime::create(0.2f))); break;
                }
                n->runAction(a.get());
                ++running;
            }
        }
    }
}

void BM_FrameTick(benchmark::State& state) {
    resetProcessState();
    Settings::instance().open(":memory:");
    LocalClock::setFixedWallSeconds(LocalClock::kResetWallSeconds);
    auto& director = Director::instance();
    auto scene = Scene::create();
    director.runWithScene(scene);
    buildScene(scene.get(), 2000, 500);
    // Warm up so that every pool and vector has its steady-state size.
    for (int i = 0; i < 120; ++i) director.tick(1.0f / 60);
    for (auto _ : state) director.tick(1.0f / 60);
    // Read before end(), while the scene is still running.
    state.counters["actions"] = static_cast<double>(director.getActionManager().getNumberOfRunningActions());
    director.end();
    resetProcessState();
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);
void BM_FrameTickActions(benchmark::State& state) {
    resetProcessState();
    Settings::instance().open(":memory:");
    auto& director = Director::instance();
    auto scene = Scene::create();
    director.runWithScene(scene);
    const int n = static_cast<int>(state.range(0));
    // Four nodes for each action are just enough at 25 actions per 100 nodes; the extra 200 add
    // two spare groups. For n = 1000 that is 4,200 nodes with room for 1,050 actions.
    buildScene(scene.get(), n * 4 + 200, n);
    for (int i = 0; i < 120; ++i) director.tick(1.0f / 60);
    for (auto _ : state) director.tick(1.0f / 60);
    state.counters["budget_us"] = 1500.0 * static_cast<double>(n) / 10000;  // linear: 10,000 under 1.5 ms
    director.end();
    resetProcessState();
}
BENCHMARK(BM_FrameTickActions)->Arg(1000)->Arg(3000)->Arg(3500)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
