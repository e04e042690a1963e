// Budgets of the seasonal events: one step of the Santa run with its stage collision.
#include <benchmark/benchmark.h>

#include "engine/nodes/node.h"
#include "game/events/seasonal/santa_run.h"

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

}  // namespace
