// Side game budgets: a maze cell-state change with its save.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "game/sidegames/maze/panda_maze_state.h"

namespace {

// Budget: under 20 µs.
void BM_PandaMazeCellStateChange(benchmark::State& state) {
    bench::prepareGameProcess();
    game::pandaMazeResetRound();
    int i = 0;
    for (auto _ : state) {
        game::pandaMazeSetCellState((i / 10) % 7, i % 10, 1 + i % 3);
        ++i;
    }
}
BENCHMARK(BM_PandaMazeCellStateChange);

}  // namespace
