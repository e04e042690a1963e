// Budget of the jackpot drop: one physics step of the board with a ball in play under 0.2 ms.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/physics/physics_world.h"
#include "game/sidegames/jackpot/jackpot_board.h"
#include "game/sidegames/jackpot/jackpot_state.h"

namespace {

// Times single physics steps of the jackpot board, driving the world directly instead of ticking
// the director. A free drop is added and the drop button pressed from time to time, inside the
// timing, to put a ball in play.
void BM_JackpotBoardStep(benchmark::State& state) {
    bench::prepareGameProcess();
    auto scene = game::createJackpotDropScene();
    if (!scene) {
        state.SkipWithError("the board did not build");
        return;
    }
    engine::Director::instance().runWithScene(scene);
    auto* board = dynamic_cast<game::JackpotDropScene*>(scene->getChildren().back().get());
    engine::PhysicsWorld* world = scene->getPhysicsWorld();
    int frames = 0;
    for (auto _ : state) {
        // Tried at steps 0, 600, 1,200 and so on; if the board is busy then, the next try comes
        // 600 steps later.
        if (frames % 600 == 0 && board && !board->isBusy()) {
            game::addJackpotFreeDrops(1);
            board->onJackpotDropButton();
        }
        world->step();
        ++frames;
    }
    engine::Director::instance().end();
}
BENCHMARK(BM_JackpotBoardStep);

}  // namespace
