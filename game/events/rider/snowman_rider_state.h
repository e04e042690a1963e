// Snowman rider (activity 17): the "snowman_rider_config" record, run prices, tracks, pick-ups and the bought run's rewards.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

constexpr int kRiderWindow = 86400;
constexpr int kRiderLanes = 3;
constexpr int kRiderCells = 60;
constexpr int kRiderFinishCell = 55;
constexpr int kRiderFinishKind = 69;
constexpr int kRiderCoinPile = 21;
constexpr int kRiderCoinBag = 11;
constexpr int kRiderRewardSlots = 5;  // four items and the coins

int snowmanRiderSecondsLeft();
void resetSnowmanRider();
// The record, loaded on first use (16 values).
std::vector<std::int32_t>& snowmanRiderRecord();
void saveSnowmanRider();

void addSnowmanRiderTickets(int n);
int snowmanRiderTickets();
int snowmanRiderRunNumber();
int snowmanRiderRunPrice();
int snowmanRiderPriceOf(int run);
bool hasSnowmanRiderTickets();
bool snowmanRiderRunFinished();
bool snowmanRiderRunBought();
int snowmanRiderLane();  // -1, 0 or 1 (slot 13)
void setSnowmanRiderLane(int lane);
void markSnowmanRiderBought();
void startNextSnowmanRiderRun();

// Guide progress (slot 15; a new round keeps it).
int snowmanRiderGuideStep();
void setSnowmanRiderGuideStep(int step);

struct RiderRunsAffordable {
    int runs = 0, left = 0, nextPrice = 0;
};
RiderRunsAffordable snowmanRiderRunsAffordable();

// Pays the run's price once per run: a run started again after the app stopped mid-run costs nothing.
// False when the tickets do not reach the price.
bool chargeSnowmanRiderRun();
bool snowmanRiderRunPaid();

struct RiderCell {
    int kind = -1, amount = 0;
};
using RiderTrack = std::array<std::array<RiderCell, kRiderCells>, kRiderLanes>;
// Runs 1 and 2 have fixed tracks; later runs draw theirs from the template.
RiderTrack snowmanRiderTrack(int run);
RiderTrack randomSnowmanRiderTrack();

struct RiderReward {
    int kind = -1, amount = 0;
};
enum class RiderPick { None, Coins, Item, LastItem };
// A picked cell of the track: coins add to slot 12, an item fills the next free reward slot; saved
// at once. LastItem: the fourth item, which finishes the run.
RiderPick pickSnowmanRiderItem(const RiderCell& cell);
// Ends the run (slot 1) without a fourth item: the finish cell or the end of the track.
void finishSnowmanRiderRun();
std::array<RiderReward, kRiderRewardSlots> snowmanRiderRewards();

// The shop's request: a copy of the run's five rewards is stored with it, so the later report pays
// what was offered even when a next run started in between.
void requestSnowmanRiderPurchase();
// The report of item 60: grants the stored copy once (else the finished run's rewards if not yet
// bought), marks its run bought and returns what was granted (empty: nothing paid).
std::vector<RiderReward> paySnowmanRiderPurchase();

}  // namespace game
