// Car race (activity 15): the "car_real_config" record, drivers, player steps, ranking and rewards.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace game {

constexpr int kCarRaceLength = 18;
constexpr int kCarRaceFinish = 15;
constexpr int kCarRaceWindow = 86400;

void loadCarRace();
void saveCarRace();
std::vector<std::int32_t>& carRaceRecord();
int carRaceSecondsLeft();
void resetCarRace();
bool carRacePodiumOpen();
void addCarRaceWin();
void catchUpCarRaceBots();
void tryCarRaceBotStep(int d);
std::array<int, 5> carRaceRanking();
int carRacePlayerPlace();
bool carRaceRewardPending();
// The place rewards (kind, amount) of place 0..2.
std::vector<std::pair<int, int>> carRaceRewards(int place);
// Grants the pending place reward and marks it paid in one stored step; a popup on parent (when
// given) only shows it. Returns whether anything was granted.
bool grantCarRaceReward(engine::Node* parent);
bool canStartCarRace();
void markCarRaceStarted();
std::pair<bool, int> canShowCarRace();
void markCarRaceShown();
int carRacePlayerProgress();
int carRaceShownPlayerProgress();
int carRaceBotProgress(int d);
int carRaceBotChance(int d);
int carRaceShownBotProgress(int d);
int carTrackX(int p);

}  // namespace game
