// Budgets of the economy: the rotation pass of a home build under 200 µs; a 202-slot record
// parsed and formatted under 20 µs; a grant of a counted item under 2 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"
#include "game/level/level_flow.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"

namespace {

// Times three separate parts of the economy. The rotation and record benchmarks share one text
// built here: the first stores it as the activity settings and starts the rotation from it, the
// second turns it into numbers and back without the store. The grant benchmark needs no record and
// adds items one at a time.
std::string fullRecord() {
    std::vector<std::int32_t> v(game::kActivityRecordLength, 0);
    for (int k = 0; k < game::kActivityCount; ++k) {
        v[k] = 40 + k % 3;
        v[game::kActivityEndSlot + k] = 853000000 + k * 86400;
    }
    return game::PackedRecord::format(v);
}

void BM_RotationPass(benchmark::State& state) {
    engine::resetProcessState();
    engine::LocalClock::setFixedWallSeconds(1'780'000'000);
    game::setPlayerLevel(200);
    const std::string record = fullRecord();
    for (auto _ : state) {
        // Stored anew on each pass, inside the timing, so that the rotation starts from the same
        // text whatever the pass before left there.
        engine::Settings::instance().setString("activities_config", record);
        game::initEventRotation();
        benchmark::DoNotOptimize(game::runningActivities().data());
    }
}
BENCHMARK(BM_RotationPass);

void BM_PackedRecordParseFormat(benchmark::State& state) {
    const std::string record = fullRecord();
    for (auto _ : state) {
        auto values = game::PackedRecord::parse(record);
        std::string text = game::PackedRecord::format(values);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_PackedRecordParseFormat);

void BM_GrantCountedItem(benchmark::State& state) {
    engine::resetProcessState();
    int kind = 0;
    for (auto _ : state) {
        game::addItemCount(kind, 1);
        // Cycles through kinds 0 to 6.
        kind = (kind + 1) % 7;
    }
}
BENCHMARK(BM_GrantCountedItem);

}  // namespace
