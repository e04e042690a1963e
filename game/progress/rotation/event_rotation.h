// The timed activity rotation: run counts and window ends of the 26 activities in "activities_config".
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

constexpr int kActivityCount = 26;
constexpr int kActivityRecordLength = 202;
constexpr int kActivityEndSlot = 101;  // end of kind k at slot 101 + k
constexpr int kMaxRunningActivities = 4;

// The activity kinds (the rotation's own numbering).
enum ActivityKind : int {
    kActivityTournament = 0, kActivityRunMiniGame = 1, kActivityMagicPair = 2, kActivityShellTower = 3,
    kActivityMonopoly = 4, kActivityJackpot = 5, kActivityDiceDash = 6, kActivityTreasureWheel = 7,
    kActivityWishWheel = 8, kActivityTreasureExpress = 9, kActivityMagicalSale = 10, kActivityFlowerSale = 11,
    kActivityJigsaw = 12, kActivityDiceJourney = 13, kActivityDealsChain = 14, kActivityCarRace = 15,
    kActivitySuperRoulette = 16, kActivitySnowmanRider = 17, kActivityPandaHome = 18, kActivityEggSmash = 19,
    kActivityPandaMaze = 20, kActivitySanta = 21, kActivityHomeEvent = 22, kActivityBingo = 23,
    kActivityOpenBox = 24, kActivityAdventurePass = 25,
};

// The pass run at every build of the home scene: opens due windows and resets the opened features.
void initEventRotation();

int getActivityEndTime(int kind);
void setActivityEndTime(int kind, std::int64_t endTime);
// The end as the activity's own cached copy holds it (kinds 3, 7 and 15 read through it):
// read from the record only while the copy is unset.
int cachedActivityEndTime(int kind);
// The event contract: end - now while now is before the end and at most one window before it, else -1.
int activityTimeLeft(int kind, int window);
int activityTimeLeftFromEnd(std::int64_t end, int window);

int activityRunCount(int kind);
int getActivitySlot(int slot);
void setActivitySlot(int slot, int value);
void addToActivitySlot(int slot, int delta);
void addActivityRun(int kind);
bool hasFreeActivitySlot();
void clearActivityRecord();

// The steps of the pass, open for tests.
void loadActivityRecord();
void saveActivityRecord();
void markRunningActivities();
void startDueActivities();
void markActivityRunning(int kind);
bool tryStartActivity(int kind, int minLevel, int window, int gap);
const std::vector<int>& runningActivities();
int lowestActivityRunCount();
// The pass's first steps alone: empties the running list and computes the run-count band.
void computeActivityBand();

// What an activity's feature hands the rotation (static registration from the feature's folder).
struct ActivityHooks {
    int kind = -1;
    std::string name{};
    std::function<int()> timeLeft{};
    std::function<void()> reset{};  // empty for the jackpot drop
    // Its own start test in place of the band, the level, the limit and the gap (the tournament).
    std::function<bool()> start{};
};
bool registerActivity(ActivityHooks hooks);
// "kind name" of every registered activity, by kind.
std::vector<std::string> activitySlots();

struct ActivitySpec {
    int kind;
    int minLevel;
    int window;
    int gap;
    std::function<int()> timeLeft;  // empty while no feature registered the kind
    std::function<void()> reset;
    std::function<bool()> start;
};
// The 26 activities by kind, their numbers with the registered calls; a kind out of range gets null.
const ActivitySpec* activitySpec(int kind);
// The kind's time left by its feature; -1 while no feature registered it.
int activitySecondsLeft(int kind);
// Ring position p (0..25) to activity kind.
int activityAtRingPosition(int position);

}  // namespace game
