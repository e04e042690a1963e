// The process random generator: one seeded mt19937 behind a lock.
#include "engine/platform/random.h"

#include <mutex>
#include <random>

#include "engine/base/process_state.h"

namespace engine {
namespace {

// Every draw takes the next output of one shared generator, so results depend on the seed and on
// the order of calls across all threads; the reset hook restores the default seed.
struct RandomState {
    std::mutex mutex;
    std::mt19937 gen{Random::kDefaultSeed};
};

RandomState& state() {
    static RandomState* s = new RandomState;
    return *s;
}

std::uint32_t draw() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<std::uint32_t>(s.gen());
}

const bool kResetRegistered = (addResetHook("random", [] { Random::seed(Random::kDefaultSeed); }), true);

}  // namespace

void Random::seed(std::uint32_t value) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.gen.seed(value);
}

// Dropping one bit leaves 31, so the int is never negative.
int Random::next() { return static_cast<int>(draw() >> 1); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Span up to 2^32; multiply-shift with rejection keeps every value equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    std::uint64_t m = static_cast<std::uint64_t>(draw()) * span;
    if (static_cast<std::uint32_t>(m) < span) {
        // This is 2^32 mod span: for a span of 6 it is 4, and products whose low half is below 4
        // are drawn again.
        const std::uint64_t threshold = (0x100000000ull - span) % span;
        while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(draw()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

// 24 bits fit a float exactly, so the result cannot round up to 1.
float Random::unit() { return static_cast<float>(draw() >> 8) * (1.0f / 16777216.0f); }

}  // namespace engine
