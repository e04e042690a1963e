// Budgets of bingo: one draw with its marks, the line test and the record's save under 50 µs.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "engine/platform/random.h"
#include "game/events/bingo/bingo_cards.h"
#include "game/events/bingo/bingo_state.h"

namespace {

void BM_BingoDrawMarkLinesSave(benchmark::State& state) {
    bench::prepareGameProcess();
    engine::Random::seed(3);
    game::resetBingoEvent();
    game::BingoCardModel model;
    model.setCardCount(2);
    int position = 0;
    for (auto _ : state) {
        if (position == game::kBingoCalls) {
            // A fresh stage outside the timing: the 75 numbers are used up.
            state.PauseTiming();
            game::startNextBingoStage();
            model = game::BingoCardModel{};
            model.setCardCount(2);
            model.makeBingoCards(2);
            game::BingoCardModel::rebuildDrawState();
            position = 0;
            state.ResumeTiming();
        }
        const int n = game::BingoCardModel::drawBingoNumber();
        game::BingoCardModel::storeBingoCall(position++, n);
        model.clearLineCells();
        benchmark::DoNotOptimize(model.daubNumber(n));
        benchmark::DoNotOptimize(model.checkStageComplete());
        game::saveBingoRecord();
    }
}
BENCHMARK(BM_BingoDrawMarkLinesSave);

}  // namespace
