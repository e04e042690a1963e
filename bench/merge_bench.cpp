// Budgets of the merge board: the 1-s refresh of a full grid of items, and a drop with its save.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.h"
#include "engine/nodes/node.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/board/merge_board_item.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/stores/merge_storage.h"
#include "engine/platform/settings.h"

namespace {

class BenchBoard : public game::MergeBoardHost {
public:
    engine::Vec2 cellPosition(int c, int r) const override { return {56.0f + 86 * c, 59.0f + 86 * (6 - r)}; }
    void onItemDragged(game::MergeBoardItem&, engine::Vec2) override {}
    void onItemDropped(game::MergeBoardItem&, engine::Vec2) override {}
    int selectedColumn() const override { return -1; }
    int selectedRow() const override { return -1; }
    void clearSelection() override {}
    int freeCellCount() const override { return 0; }
    void addBoardItem(int, int, float) override {}
    void addRandomItems(int, int) override {}
};

// Budget: under 200 us to refresh all 63 items (chains, generators, a cooling one, a feeding one).
void BM_MergeBoardRefresh(benchmark::State& state) {
    bench::prepareGameProcess();
    BenchBoard board;
    auto parent = engine::Node::create();
    std::vector<game::MergeBoardItem*> items;
    for (int i = 0; i < 63; ++i) {
        const int kinds[] = {1, 4, 7, 17, 13, 26, 28, 22, 9};
        const int kind = kinds[i % 9];
        const int level = kind == 13 ? 6 : 1;
        auto item = game::MergeBoardItem::create(kind, level, i % 9, i / 9, &board);
        parent->addChild(item);
        items.push_back(item.get());
    }
    for (auto _ : state) {
        for (auto* item : items) item->refreshDisplay();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MergeBoardRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Budget: under 0.2 ms for a drop on a full board with its save and hint rebuild.
void BM_MergeBoardDropAndSave(benchmark::State& state) {
    bench::prepareGameProcess();
    game::MergeCells cells{};
    for (int i = 0; i < game::kMergeCellCount; ++i) {
        cells[static_cast<std::size_t>(i)].kind = 1 + i % 12;
        cells[static_cast<std::size_t>(i)].level = 1 + i % 5;
    }
    engine::Settings::instance().setString("merge_plate", game::formatBoardRecord(cells));
    auto screen = engine::Node::create();
    auto board = game::MergeBoardPanel::create(screen.get());
    screen->addChild(board);
    game::MergeBoardItem* a = board->itemAt(0, 0);
    game::MergeBoardItem* b = board->itemAt(1, 0);
    for (auto _ : state) {
        board->swapItems(*a, *b);
        board->saveBoard();
        benchmark::DoNotOptimize(board->hints().size());
    }
}
BENCHMARK(BM_MergeBoardDropAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Budget: under 50 us to rescan the ready build items over a full board and a full storage of 100 slots.
void BM_MergeRescanReadyBuildItems(benchmark::State& state) {
    bench::prepareGameProcess();
    game::MergeCells cells{};
    for (int i = 0; i < game::kMergeCellCount; ++i) {
        cells[static_cast<std::size_t>(i)].kind = 1 + i % 5;
        cells[static_cast<std::size_t>(i)].level = 5 + i % 5;
    }
    auto& store = engine::Settings::instance();
    store.setString("merge_plate", game::formatBoardRecord(cells));
    store.setInt("merge_storage_count", 100);
    for (int i = 0; i < 100; ++i) game::storeItemValues({1 + i % 5, 5 + i % 4, 0, 0, 0, 0, 0});
    for (auto _ : state) {
        game::rescanReadyBuildItems();
        benchmark::DoNotOptimize(game::readyBuildItems().size());
    }
}
BENCHMARK(BM_MergeRescanReadyBuildItems)->Unit(benchmark::kMicrosecond);

}  // namespace
