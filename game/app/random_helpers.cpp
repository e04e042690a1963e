// Random helpers: plain draws and distinct picks that always end.
#include "game/app/random_helpers.h"

#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/app/game_clock.h"

namespace game {

// Draws from the process generator, either one raw value or a set of distinct ones, which come
// from a limited number of random draws and then an ascending sweep for places still open.
int randomInt() { return engine::Random::next(); }

void pickDistinctRandoms(int* out, int count, int bound, Reseed reseed) {
    if (!out || count <= 0) return;
    if (reseed == Reseed::FromClock) engine::Random::seed(static_cast<std::uint32_t>(clockMilliseconds()));
    int fill = count;
    // A count of 5 with bound 4 has just 1..3 to give: fill is 3 and out[3] and out[4] become 0. A
    // bound below 2 makes fill 0, so the modulo below is not reached.
    if (bound < 2 || count > bound - 1) {
        ENGINE_LOG_WARN("pickDistinctRandoms: %d distinct values asked of 1..%d", count, bound - 1);
        fill = bound < 2 ? 0 : bound - 1;
        for (int i = fill; i < count; ++i) out[i] = 0;
    }
    std::vector<bool> taken(static_cast<std::size_t>(bound > 0 ? bound : 1), false);
    int done = 0;
    long long draws = 0;
    // Zeros and repeats use up draws too; bound 10 allows 64 * 10 + 1024 = 1664.
    const long long maxDraws = 64LL * bound + 1024;
    while (done < fill && draws++ < maxDraws) {
        int v = engine::Random::next() % bound;
        if (v == 0 || taken[static_cast<std::size_t>(v)]) continue;
        taken[static_cast<std::size_t>(v)] = true;
        out[done++] = v;
    }
    for (int v = 1; done < fill && v < bound; ++v)
        if (!taken[static_cast<std::size_t>(v)]) {
            taken[static_cast<std::size_t>(v)] = true;
            out[done++] = v;
        }
}

}  // namespace game
