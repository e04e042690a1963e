// The activity rotation's record and its pass.
#include "game/progress/rotation/event_rotation.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "game/app/game_clock.h"
#include "game/level/level_flow.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// The pass's working state, kept apart from the stored record. In cachedEnd -1 means not read yet,
// because 0 is a real stored value: an activity without an end time.
struct RotationState {
    std::vector<int> running;
    int highest = 0;
    int lowest = 0;
    std::array<std::int64_t, kActivityCount> cachedEnd;
    RotationState() { cachedEnd.fill(-1); }
};

RotationState& state() {
    static RotationState s;
    return s;
}

// The groups must add up to the record's layout: 26 counts and 75 unused slots put the first end
// time at slot 101, and 26 ends and 75 more unused slots give the length of 202.
const bool kSlotsRegistered = registerRecordSlots(
    "activities_config",
    {repeated(countSlot("run count of activity 0..25"), kActivityCount),
     repeated(anySlot("never written"), 75),
     repeated(timeSlot("end time of activity 0..25"), kActivityCount),
     repeated(anySlot("never written"), 75)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("activities_config", kActivityRecordLength);
    return r;
}

const bool kResetRegistered = [] {
    engine::addResetHook("event rotation", [] { state() = RotationState{}; });
    return true;
}();

bool validKind(int kind) { return kind >= 0 && kind < kActivityCount; }

// Record slots are int while clock sums are 64-bit, so a value such as 3000000000 is stored as
// 2147483647 instead of wrapping to a negative time.
int clampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

void loadActivityRecord() {
    (void)kResetRegistered;
    record().load();
}

void saveActivityRecord() { record().save(); }

int getActivityEndTime(int kind) { return validKind(kind) ? record().get(kActivityEndSlot + kind) : 0; }

void setActivityEndTime(int kind, std::int64_t endTime) {
    if (!validKind(kind)) return;
    record().set(kActivityEndSlot + kind, clampToInt(endTime));
    // Keep the feature's copy in step with what it would read from the record.
    state().cachedEnd[kind] = clampToInt(endTime);
}

// Fills the copy on the first read and then answers from it. A write through setActivitySlot does
// not reach the copy, so end times should be changed through setActivityEndTime.
int cachedActivityEndTime(int kind) {
    if (!validKind(kind)) return 0;
    auto& cached = state().cachedEnd[kind];
    if (cached == -1) cached = getActivityEndTime(kind);
    return static_cast<int>(cached);
}

int activityTimeLeftFromEnd(std::int64_t end, int window) {
    const std::int64_t left = end - gameClockSeconds();
    // With a window of 86400, an end 100 seconds ahead gives 100, while an end 90000 seconds ahead
    // or one that is exactly now gives -1.
    return left > 0 && left <= window ? static_cast<int>(left) : -1;
}

int activityTimeLeft(int kind, int window) { return activityTimeLeftFromEnd(getActivityEndTime(kind), window); }

int activityRunCount(int kind) { return validKind(kind) ? record().get(kind) : 0; }
int getActivitySlot(int slot) { return record().get(slot); }
void setActivitySlot(int slot, int value) { record().set(slot, value); }
void addToActivitySlot(int slot, int delta) { record().change(slot, delta); }

void addActivityRun(int kind) {
    // The kind is itself the slot of its run count, so no offset is added as there is for end
    // times.
    if (validKind(kind)) record().change(kind, 1);
}

bool hasFreeActivitySlot() { return state().running.size() < static_cast<std::size_t>(kMaxRunningActivities); }

void clearActivityRecord() {
    auto& values = record().values();
    std::fill(values.begin(), values.end(), 0);
    // Only ever grows the record: a shorter one is filled up to 202 zeros, a longer one keeps its
    // length.
    values.resize(std::max<std::size_t>(values.size(), kActivityRecordLength), 0);
    record().save();
}

// Keeps the list free of duplicates, since its size is what hasFreeActivitySlot compares with the
// limit.
void markActivityRunning(int kind) {
    auto& running = state().running;
    if (std::find(running.begin(), running.end(), kind) == running.end()) running.push_back(kind);
}

const std::vector<int>& runningActivities() { return state().running; }
int lowestActivityRunCount() { return state().lowest; }

// Asks each feature for its own time left, so kinds without a registered call are skipped. The
// limit is not checked here; an open window counts even when four are already listed.
void markRunningActivities() {
    for (int p = 0; p < kActivityCount; ++p) {
        const ActivitySpec* spec = activitySpec(activityAtRingPosition(p));
        if (spec && spec->timeLeft && spec->timeLeft() > 0) markActivityRunning(spec->kind);
    }
}

// Tests whether a kind may open and, if so, writes its new end and run count. It does not add the
// kind to the running list; the caller must, or the limit would not see it.
bool tryStartActivity(int kind, int minLevel, int window, int gap) {
    if (!validKind(kind)) return false;
    const std::int64_t now = gameClockSeconds();
    const int level = playerLevel();
    // With a lowest count of 3, a kind run 4 times may start again but one run 5 times waits for
    // the others.
    if (activityRunCount(kind) - state().lowest > 1) return false;
    if (level < minLevel) return false;
    if (!hasFreeActivitySlot()) return false;
    const std::int64_t end = getActivityEndTime(kind);
    // Blocks a kind until gap seconds have passed since its end: with a gap of 432000, an end
    // 100000 seconds ago still blocks. An end more than a whole gap ahead gets past this test, so
    // a far-off stored time does not lock the kind by itself. An end of 0 skips both tests.
    if (end != 0 && now - end < gap && !(end - now > gap)) return false;
    // A window still open is never restarted: where the window is longer than the gap the test
    // above would pass mid-round and wipe the round's progress.
    if (end != 0 && now < end && end - now <= window) return false;
    const std::int64_t newEnd = now + window;
    state().cachedEnd[kind] = clampToInt(newEnd);
    addActivityRun(kind);
    record().set(kActivityEndSlot + kind, clampToInt(newEnd));
    return true;
}

void startDueActivities() {
    for (int i = 0; i < kActivityCount; ++i) {
        // The walk starts at a place set by the clock and wraps round, so the same kinds do not
        // always get the free places first. At second 30 it begins at position 4, which holds kind
        // 3, and ends at position 3.
        const int position = (i + clockSecond()) % kActivityCount;
        const int kind = activityAtRingPosition(position);
        const ActivitySpec* spec = activitySpec(kind);
        if (!spec) continue;
        if (spec->start) {
            // An activity with its own test (the tournament) is bound neither by the band nor the limit.
            if (!spec->start()) continue;
            addActivityRun(kind);
            markActivityRunning(kind);
            if (spec->reset) spec->reset();
            continue;
        }
        if (!tryStartActivity(kind, spec->minLevel, spec->window, spec->gap)) continue;
        // Marked at once, so the next turns of this loop count it against the limit.
        markActivityRunning(kind);
        if (spec->reset) spec->reset();
    }
}

// Finds the highest and lowest run counts and keeps them at most 5 apart. With counts from 3 to
// 12, lowest becomes 7 and kinds below 7 are raised to 7, so a kind far behind cannot hold the
// others back for long.
void computeActivityBand() {
    auto& s = state();
    s.running.clear();
    s.highest = INT_MIN;
    s.lowest = INT_MAX;
    for (int k = 0; k < kActivityCount; ++k) {
        s.highest = std::max(s.highest, activityRunCount(k));
        s.lowest = std::min(s.lowest, activityRunCount(k));
    }
    // The subtraction is done in a wider type so that extreme stored counts cannot overflow int.
    if (static_cast<long long>(s.highest) - s.lowest > 5) {
        s.lowest = s.highest - 5;
        for (int k = 0; k < kActivityCount; ++k) {
            if (activityRunCount(k) < s.lowest) record().set(k, s.lowest);
        }
    }
}

// The order matters: the band is computed from the loaded record and empties the running list, so
// marking comes after it. Starting comes last because it needs both the lowest count and the
// places already taken.
void initEventRotation() {
    state().running.clear();
    loadActivityRecord();
    computeActivityBand();
    markRunningActivities();
    startDueActivities();
}

}  // namespace game
