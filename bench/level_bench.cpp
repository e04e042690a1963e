// Budget: read + decipher + parse + deal of a 60-card level under 2 ms; and one greedy move.
#include <benchmark/benchmark.h>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"

namespace {

constexpr int kSixtyCardLevel = 501;

void prepare() {
    engine::resetProcessState();
    auto& files = engine::Files::instance();
    files.reset();
    files.addRoot(GAME_BUILD_ASSETS_DIR);
    files.addRoot(GAME_SOURCE_ASSETS_DIR);
}

void BM_ReadParseDealSixtyCards(benchmark::State& state) {
    prepare();
    const std::string path = game::levelFilePath(kSixtyCardLevel);
    engine::Random::seed(7);
    for (auto _ : state) {
        auto bytes = engine::Files::instance().readBytes(path);
        if (!bytes) {
            state.SkipWithError("level file missing from the build's assets");
            return;
        }
        auto level = game::readLevelBytes(bytes->data(), bytes->size());
        if (!level || level->tables[0].cards.size() != 60) {
            state.SkipWithError("level file does not hold 60 cards");
            return;
        }
        game::CardTable table;
        table.deal(*level);
        benchmark::DoNotOptimize(table.stock().data());
    }
}
BENCHMARK(BM_ReadParseDealSixtyCards)->Unit(benchmark::kMicrosecond);

// The auto-player's step: find a playable card (or draw) on a fresh deal.
void BM_GreedyMove(benchmark::State& state) {
    prepare();
    auto bytes = engine::Files::instance().readBytes(game::levelFilePath(kSixtyCardLevel));
    if (!bytes) {
        state.SkipWithError("level file missing");
        return;
    }
    const auto level = game::readLevelBytes(bytes->data(), bytes->size());
    engine::Random::seed(7);
    game::CardTable table;
    table.deal(*level);
    for (auto _ : state) {
        if (table.state() != game::TableState::Playing) table.deal(*level);
        bool moved = false;
        for (int i = 0; i < static_cast<int>(table.cards().size()) && !moved; ++i) moved = table.onTableCardTapped(i);
        if (!moved) table.drawFromStock();
    }
}
BENCHMARK(BM_GreedyMove);

}  // namespace
