// Process random generator: seeded sequences and range bounds.
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/process_state.h"

namespace {

using engine::Random;

// Checks that Random repeats its sequence for a given seed and that its draws stay within bounds.
// The generator is process-wide, so a test seeds or resets it before relying on a sequence; an
// extra draw in between would shift the rest.
std::vector<int> draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::next());
    return out;
}

TEST(Random, SeedFixesTheSequence) {
    Random::seed(99);
    const auto a = draws(20);
    Random::seed(99);
    EXPECT_EQ(draws(20), a);
    Random::seed(100);
    EXPECT_NE(draws(20), a);

    engine::resetProcessState();
    const auto afterReset = draws(5);
    Random::seed(Random::kDefaultSeed);
    EXPECT_EQ(draws(5), afterReset);
}

TEST(Random, DrawsStayInRange) {
    Random::seed(7);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, Random::kMax);
        // Both ends are included, so -2 to 2 has five outcomes and 2000 rounds are ample to meet
        // each end.
        const int r = Random::range(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 2);
        sawLo |= r == -2;
        sawHi |= r == 2;
        const float u = Random::unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        Random::range(INT_MIN, INT_MAX);  // the widest span must not overflow
    }
    EXPECT_TRUE(sawLo && sawHi) << "both ends are reachable";
    EXPECT_EQ(Random::range(5, 5), 5);
    // Reversed bounds give back the first argument.
    EXPECT_EQ(Random::range(5, 1), 5);
}

}  // namespace
