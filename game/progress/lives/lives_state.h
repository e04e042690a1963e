// Lives accounting: count, regeneration clock and unlimited lives, over three settings keys.
#pragma once
#include <cstdint>

namespace game {

constexpr int kMaxLives = 5;
constexpr int kLifePeriodSeconds = 1800;
constexpr int kRefillCoinPrice = 5000;

int livesCount();
// Stores n within 0..5; a drop that leaves exactly 4 starts the regeneration clock at now.
void setLives(int n);
// Credits the lives regenerated since the clock started; seconds to the next life, or -1.
int nextLifeSeconds();
// The regeneration period, shortened by the percent boost item (27); at least 1 s.
int lifePeriodSeconds();
bool isUnlimitedLives();
std::int64_t unlimitedLivesLeft();
void addUnlimitedLives(std::int64_t seconds);
std::int64_t unlimitedLivesEndTime();
// Starts the clock at now when the count is exactly 4.
void startLivesClockAtFour();
// The lives counter's restart of a stopped clock (lives below 5 and no next life pending).
void restartLivesClock();

}  // namespace game
