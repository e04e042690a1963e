// Budgets of the seasonal events: one step of the Santa run with its stage collision, and the open
// box's pixel hit test of a tap on a board of eight boxes.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"

#include "engine/core/director.h"
#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/settings.h"
#include "game/app/java_bridge.h"
#include "game/app/text_tables.h"
#include "game/events/openbox/open_box_panel.h"
#include "game/events/openbox/open_box_state.h"
#include "game/events/santa/santa_run.h"

namespace {

// Budget: under 10 µs for one 0.009 s step: the flight, both world positions and the box test.
void BM_SantaStepWithCollision(benchmark::State& state) {
    auto root = engine::Node::create();
    auto board = engine::Node::create();
    board->setPosition(640, 65);
    root->addChild(board.get());
    auto strip = engine::Node::create();
    strip->setPosition(0, 170);
    board->addChild(strip.get());
    auto stage = engine::Node::create();
    stage->setPosition(-60, 65);
    strip->addChild(stage.get());
    auto anchor = engine::Node::create();
    anchor->setPosition(0, 170);
    board->addChild(anchor.get());
    auto santa = engine::Node::create();
    anchor->addChild(santa.get());
    game::SantaFlight flight;
    for (auto _ : state) {
        if (!flight.inAir) game::startSantaJump(flight);
        game::tickSantaFlight(flight);
        santa->setPositionY(flight.y);
        const auto contact = game::santaStageContact(anchor->convertToWorldSpace(santa->getPosition()),
                                                     strip->convertToWorldSpace(stage->getPosition()), 0);
        benchmark::DoNotOptimize(contact);
    }
}
BENCHMARK(BM_SantaStepWithCollision);

// Budget: under 1 ms for a tap's hit test on a board of eight closed boxes (the last box, by its pixels).
void BM_OpenBoxHitTestEightBoxes(benchmark::State& state) {
    bench::prepareGameProcess();
    game::setJavaPart(std::make_shared<game::HostJavaPart>());
    game::loadTextTables();
    engine::Settings::instance().setString("open_box_config", "10*1*0*13*0*6*0*0*0*1*1*1*1*1*1*1*1");
    auto scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    game::OpenBoxEventPanel* panel = game::openOpenBoxEventPanel(scene.get());
    for (int i = 0; i < 60; ++i) engine::Director::instance().tick(1.0f / 60);
    if (!panel || !panel->boxPicture(7)) {
        state.SkipWithError("the open-box screen did not build");
        return;
    }
    const engine::Vec2 at = panel->boxPicture(7)->convertToWorldSpace({60, 60});
    for (auto _ : state) benchmark::DoNotOptimize(panel->hitOpenBox(at));
    engine::Director::instance().end();
}
BENCHMARK(BM_OpenBoxHitTestEightBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
