// The process random generator behind every draw in the game; seedable for tests and the host.
#pragma once
#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr int kMax = 0x7fffffff;
    // The seed at start-up and after engine::resetProcessState().
    static constexpr std::uint32_t kDefaultSeed = 1;

    static void seed(std::uint32_t seed);
    // 0 .. kMax, like the C library's rand().
    static int next();
    // lo .. hi inclusive; lo when hi <= lo.
    static int range(int lo, int hi);
    // [0, 1)
    static float unit();
};

}  // namespace engine
