// Budget of the adventure pass: a won level's task counting (80 table cards, 5,000 coins) under 1 ms.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "game/app/game_clock.h"
#include "game/events/adventurepass/adventure_pass_state.h"
#include "game/level/level_links.h"
#include "game/progress/rotation/event_rotation.h"

namespace {

// Times the task counting of one won level against three task slots, set after the reset to kinds
// 8, 9 and 2. A pass sends 5,162 single-unit calls through the function held by levelLinks(), then
// discards the gains so that they don't carry into the next pass.
void BM_AdventurePassWonLevelCounting(benchmark::State& state) {
    bench::prepareGameProcess();
    game::setActivityEndTime(game::kActivityAdventurePass, game::gameClockSeconds() + 100000);
    game::resetAdventurePass();
    game::setAdventurePassSlot(game::kPassSlotTaskType, 8);  // coins
    game::setAdventurePassSlot(game::kPassSlotTaskType + 1, 9);
    game::setAdventurePassSlot(game::kPassSlotTaskType + 2, 2);
    const auto& count = game::levelLinks().countAdventurePassTask;
    for (auto _ : state) {
        // Kinds 2 to 5 come 20 times each, 9 and 10 come 40 times each.
        for (int card = 0; card < 80; ++card) {
            count(2 + card % 4, 1);
            count(card % 2 == 0 ? 9 : 10, 1);
        }
        count(0, 1);
        count(1, 1);
        for (int coin = 0; coin < 5000; ++coin) count(8, 1);
        game::discardAdventurePassGains();
    }
}
BENCHMARK(BM_AdventurePassWonLevelCounting)->Unit(benchmark::kMicrosecond);

}  // namespace
