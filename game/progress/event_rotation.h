// The timed activity rotation: run counts and window ends of the 26 activities in "activities_config".
#pragma once
#include <cstdint>
#include <vector>

namespace game {

constexpr int kActivityCount = 26;
constexpr int kActivityRecordLength = 202;
constexpr int kActivityEndSlot = 101;  // end of kind k at slot 101 + k
constexpr int kMaxRunningActivities = 4;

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

struct ActivitySpec {
    int kind;
    int minLevel;
    int window;
    int gap;
    int (*timeLeft)();
    void (*reset)();  // null for the jackpot drop
};
// The 26 activities by kind; a kind out of range gets null.
const ActivitySpec* activitySpec(int kind);
// Ring position p (0..25) to activity kind.
int activityAtRingPosition(int position);

}  // namespace game
