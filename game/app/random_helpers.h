// Random draws over the process generator (engine::Random), which tests and the host seed.
#pragma once
#include <span>

namespace game {

// 0 .. 2,147,483,647.
int randomInt();
// Reseeds the generator from the time of day in milliseconds (unless Reseed::No), then fills out[0..count-1] with
// distinct values of 1..bound-1 in the order drawn (rand() % bound, 0 and repeats drawn again).
// Bounded: a count above bound-1 fills only bound-1 places (the rest 0) and logs; after a
// generous number of draws the remaining places take the smallest unused values.
// reseed false draws from the generator as it stands (two calls in one millisecond then differ).
enum class Reseed { FromClock, No };
void pickDistinctRandoms(int* out, int count, int bound, Reseed reseed = Reseed::FromClock);
inline void pickDistinctRandoms(std::span<int> out, int bound, Reseed reseed = Reseed::FromClock) {
    pickDistinctRandoms(out.data(), static_cast<int>(out.size()), bound, reseed);
}

}  // namespace game
