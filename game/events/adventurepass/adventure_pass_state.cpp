// Adventure pass record and rules over "adventure_pass_config" (activity 25) and "refresh_run_endtime".
#include "game/events/adventurepass/adventure_pass_state.h"

#include <algorithm>
#include <map>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Holds the pass as a stored record of 42 numbers, a second record of three gains not yet applied,
// and a process struct of flags and caches. Level play adds to the pending gains, which are stored
// on request and later moved into task progress. A full task turns into points and is drawn anew;
// points turn into levels, levels open reward rows, and the last claim of cycle 1 starts cycle 2.
constexpr int kRecordLength = 42;
constexpr const char* kRunEndKey = "refresh_run_endtime";
constexpr int kLastSummedItem = 68;

// The order of this list is the slot numbering, so it has to agree with AdventurePassSlot. Ten
// single slots take 0 to 9, then the groups begin at 10, 13, 16, 19, 22 and 32 and end at 41,
// which makes the 42 of kRecordLength.
const bool kSlotsRegistered = registerRecordSlots(
    "adventure_pass_config",
    {anySlot("read by nothing"),
     rangeSlot("cycle", 0, 2, 1),
     rangeSlot("pass level", 0, 1000),
     anySlot("reserved"),
     guideSlot("guide step"),
     anySlot("reserved"),
     countSlot("points held towards the next level"),
     countSlot("points shown in the level bar"),
     countSlot("bonus chests waiting"),
     flagSlot("cycle 1 reached level 10"),
     repeated(clamped(indexSlot("task type of task slot 0..2", 13)), 3),
     repeated(clamped(rangeSlot("level of task slot 0..2", 0, 2)), 3),
     repeated(countSlot("progress of task slot 0..2"), 3),
     repeated(countSlot("progress of task slot 0..2 before the last gains"), 3),
     repeated(flagSlot("normal-track reward of row 0..9 claimed"), 10),
     repeated(flagSlot("extra-track reward of row 0..9 claimed"), 10)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("adventure_pass_config", kRecordLength);
    return r;
}

// The gains of won levels not yet applied, kept with each win: a kill on the win panel must not
// lose them while the panel's event tickets are kept.
PackedRecord& keptGains() {
    static PackedRecord r("adventure_pass_gains", 3);
    return r;
}

struct Process {
    PassGains pending{};
    bool pendingLoaded = false;
    bool willLayer = false;
    bool showLayer = false;
    std::int64_t runEnd = -1;
    bool runEndKnown = false;
};
Process gPass;
// Putting the whole struct back to its defaults also clears both loaded flags, so the next read
// goes to storage again.
const bool kReset = [] {
    engine::addResetHook("adventure pass process state", [] { gPass = {}; });
    return true;
}();

void startValues() {
    auto& v = record().freshKeeping(kRecordLength, {kPassSlotGuide});
    v[0] = 2;
    v[kPassSlotCycle] = 1;
    v[kPassSlotLevel] = 1;
    v[kPassSlotTaskType + 0] = 0;
    v[kPassSlotTaskType + 1] = 1;
    v[kPassSlotTaskType + 2] = 2;
    record().save();
}

// Clamping keeps a wrong slot number inside its own group: slotOf(10, 5) gives 12, where a plain
// sum would give 15, a task level.
int slotOf(int base, int s) { return base + std::clamp(s, 0, 2); }

// A stored gain is outside input: kept to what levels can count between two home visits.
constexpr int kMaxKeptGain = 1'000'000;

PassGains& pending() {
    if (!gPass.pendingLoaded) {
        gPass.pendingLoaded = true;
        for (int s = 0; s < 3; ++s)
            gPass.pending[static_cast<std::size_t>(s)] = std::clamp(keptGains().get(s), 0, kMaxKeptGain);
    }
    return gPass.pending;
}

// Asking pending() for each value loads the stored gains before the first one is overwritten, even
// when nothing has used them yet in this process.
void keepPending() {
    for (int s = 0; s < 3; ++s) keptGains().set(s, std::clamp(pending()[static_cast<std::size_t>(s)], 0, kMaxKeptGain));
}

}  // namespace

void loadAdventurePassRecord() { record().load(); }
void saveAdventurePassRecord() { record().save(); }
int adventurePassSlot(int slot) { return record().get(slot); }
void setAdventurePassSlot(int slot, int value) { record().set(slot, std::max(0, value)); }

int adventurePassCycle() { return record().get(kPassSlotCycle) == 2 ? 2 : 1; }
int adventurePassLevel() { return record().get(kPassSlotLevel); }
int adventurePassTaskType(int slot) {
    return std::clamp(record().get(slotOf(kPassSlotTaskType, slot)), 0, kAdventurePassTypes - 1);
}
int adventurePassTaskLevel(int slot) {
    return std::clamp(record().get(slotOf(kPassSlotTaskLevel, slot)), 0, taskLevelCount(adventurePassTaskType(slot)) - 1);
}
int adventurePassTaskTarget(int slot) { return taskTarget(adventurePassTaskType(slot), adventurePassTaskLevel(slot)); }
int adventurePassTaskPoints(int slot) { return taskPoints(adventurePassTaskType(slot), adventurePassTaskLevel(slot)); }
bool adventurePassCycleDone() { return record().get(kPassSlotCycleDone) != 0; }

int adventurePassTimeLeft() { return activityTimeLeft(kActivityAdventurePass, kAdventurePassWindow); }

void resetAdventurePass() { startValues(); }

std::int64_t adventurePassRunEnd() {
    if (!gPass.runEndKnown) {
        // Stored as a double: a float would round today's clock to 64 s steps.
        gPass.runEnd = static_cast<std::int64_t>(engine::Settings::instance().getDouble(kRunEndKey, 0.0));
        gPass.runEndKnown = true;
    }
    return gPass.runEnd;
}

void forgetAdventurePassRunEnd() { gPass.runEndKnown = false; }

std::int64_t adventurePassRunTimeLeft() {
    const std::int64_t left = adventurePassRunEnd() - gameClockSeconds();
    // An end already passed gives 0 or less, and a clock set back by a day leaves far more than
    // the 36,000 seconds of a run; both count as no run.
    return left > 0 && left <= kAdventurePassRunSeconds ? left : -1;
}

// startValues comes before the draws, because it would overwrite the types they store. Each draw
// leaves out the types in the other two slots, so the three tasks differ: slot 0 avoids 1 and 2,
// then slot 1 avoids 2 and the new type of slot 0.
void startAdventurePassRun() {
    forgetAdventurePassRunEnd();
    engine::Settings::instance().setDouble(kRunEndKey, static_cast<double>(gameClockSeconds() + kAdventurePassRunSeconds));
    startValues();
    for (int s = 0; s < 3; ++s) {
        const int type = drawTaskType(s);
        record().set(kPassSlotTaskType + s, type);
        record().set(kPassSlotTaskLevel + s, randomInt() % taskLevelCount(type));
    }
}

// Picks by index from the types not used by the other two slots. With 4 and 9 taken the list
// begins 0, 1, 2, 3, 5, and a random 15 gives index 4, type 5. The slot's own current type stays
// in the list and can come again.
int drawTaskType(int slot) {
    const int r = randomInt();
    const int s = std::clamp(slot, 0, 2);
    const int a = record().get(kPassSlotTaskType + (s + 1) % 3);
    const int b = record().get(kPassSlotTaskType + (s + 2) % 3);
    std::vector<int> left;
    for (int t = 0; t < kAdventurePassTypes; ++t)
        if (t != a && t != b) left.push_back(t);
    // With both others of one type the list has 12 entries and its last is never drawn.
    return left[static_cast<std::size_t>(r % 11)];
}

void clearTaskSlot(int slot) {
    const int s = std::clamp(slot, 0, 2);
    record().set(kPassSlotProgress + s, 0);
    record().set(kPassSlotShownProgress + s, 0);
    // A pending gain was counted for the old task and must not reach the one drawn next; the write
    // is skipped when there is none.
    if (pending()[static_cast<std::size_t>(s)] != 0) {
        pending()[static_cast<std::size_t>(s)] = 0;
        keepPending();
    }
}

bool checkAdventurePassTask(int type) {
    for (int s = 0; s < 3; ++s)
        if (record().get(kPassSlotTaskType + s) == type) return true;
    return false;
}

void addAdventurePassProgress(int type, int amount) {
    for (int s = 0; s < 3; ++s)
        if (record().get(kPassSlotTaskType + s) == type) {
            int& g = pending()[static_cast<std::size_t>(s)];
            // The sum is made in 64 bits, so it cannot overflow before the clamp: 999,990 plus 50
            // is held at 1,000,000, and a negative amount stops at 0.
            g = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{g} + amount, 0, kMaxKeptGain));
        }
}

void countAdventurePassTask(int type, int amount) {
    if (checkAdventurePassTask(type) && adventurePassTimeLeft() > 0) addAdventurePassProgress(type, amount);
}

// The stored copy is emptied too, otherwise a restart would load the dropped gains again.
void discardAdventurePassGains() {
    pending() = {};
    keepPending();
}
void keepAdventurePassGains() { keepPending(); }
PassGains adventurePassPendingGains() { return pending(); }

// Works on a copy taken before the pending gains are emptied, so a second call finds nothing to
// add. With a target of 20, progress 15 and a gain of 8, the shown progress becomes 15, the
// progress is capped at 20 and both flags go on.
PassGains applyAdventurePassGains() {
    gPass.willLayer = false;
    gPass.showLayer = false;
    const PassGains gains = pending();
    pending() = {};
    keepPending();
    for (int s = 0; s < 3; ++s) {
        const int g = gains[static_cast<std::size_t>(s)];
        if (g == 0) continue;
        const int target = adventurePassTaskTarget(s);
        const int old = record().get(kPassSlotProgress + s);
        record().set(kPassSlotShownProgress + s, std::max(0, old));
        int next = old + g;
        if (next >= target) {
            next = target;
            gPass.willLayer = true;
            gPass.showLayer = true;
        }
        record().set(kPassSlotProgress + s, std::max(0, next));
    }
    return gains;
}

int completeAdventurePassTask(int slot) {
    const int s = std::clamp(slot, 0, 2);
    if (record().get(kPassSlotProgress + s) < adventurePassTaskTarget(s)) return 0;
    // Read before the slot is drawn anew, since the points depend on the finished task's type and
    // level.
    const int points = adventurePassTaskPoints(s);
    record().addFloored(kPassSlotPoints, points);
    clearTaskSlot(s);
    const int type = drawTaskType(s);
    record().set(kPassSlotTaskType + s, type);
    record().set(kPassSlotTaskLevel + s, randomInt() % taskLevelCount(type));
    return points;
}

bool openAdventurePassFromIcon() { return gPass.willLayer; }
void setOpenAdventurePassFromIcon(bool on) { gPass.willLayer = on; }
bool adventurePassShowLayerPending() { return gPass.showLayer; }
void setAdventurePassShowLayerPending(bool on) { gPass.showLayer = on; }

// Spends the held points on levels in one go. In cycle 1 at level 1, 70 points pay 20 and 40,
// which leaves level 3 with 10 points. The loop goes on after a threshold it cannot pay, which
// changes nothing because thresholds never fall from one level to the next.
void settleAdventurePassPoints() {
    const int level = record().get(kPassSlotLevel);
    int points = record().get(kPassSlotPoints);
    int gained = 0;
    if (level <= 9) {
        for (int j = std::max(level, 1); j <= 9; ++j) {
            const int t = passLevelThreshold(adventurePassCycle(), j);
            if (points >= t) {
                points -= t;
                ++gained;
            }
        }
    }
    setAdventurePassSlot(kPassSlotLevel, level + gained);
    setAdventurePassSlot(kPassSlotPoints, points);
    setAdventurePassSlot(kPassSlotShownPoints, points);
}

// Takes at most one level per call. In cycle 1 at level 3 with 50 shown, 30 more make 80 against a
// threshold of 60: level 4, shown points 0, excess 20. The excess is returned but not stored, so
// the caller has to feed it into another call.
PassLevelStep stepAdventurePassLevel(int points) {
    PassLevelStep step;
    const int cycle = adventurePassCycle();
    int level = record().get(kPassSlotLevel);
    const int shown = record().get(kPassSlotShownPoints);
    step.threshold = passLevelThreshold(cycle, level);
    const int sum = points + shown;
    if (sum < step.threshold) {
        setAdventurePassSlot(kPassSlotShownPoints, sum);
        step.barTarget = sum;
        return step;
    }
    const int before = level;
    ++level;
    step.excess = sum - step.threshold;
    step.levelled = true;
    step.barTarget = step.threshold;
    // Cycle 1 ends at level 10: the level is pinned there and what is left over is dropped.
    if (cycle == 1 && before >= 9) {
        level = 10;
        record().set(kPassSlotCycleDone, 1);
        step.excess = 0;
    }
    // Going from 9 to 10 gives no chest; in cycle 2 each step beyond that, at 1,000 points, adds
    // one.
    if (cycle == 2 && level > 10) record().addFloored(kPassSlotChests, 1);
    setAdventurePassSlot(kPassSlotShownPoints, 0);
    setAdventurePassSlot(kPassSlotLevel, level);
    return step;
}

// A level below 1 (a damaged record) reaches no row.
bool isPassRowReached(int row) { return row >= 0 && row < kAdventurePassRows && row < record().get(kPassSlotLevel); }

bool isPassRewardClaimed(int row, bool extra) {
    if (row < 0 || row >= kAdventurePassRows) return true;
    return record().get((extra ? kPassSlotExtraClaimed : kPassSlotNormalClaimed) + row) != 0;
}

PassReward claimAdventurePassReward(int row, bool extra) {
    if (!isPassRowReached(row) || isPassRewardClaimed(row, extra)) return {};
    const int cycle = adventurePassCycle();
    const PassReward r = extra ? passExtraReward(cycle, row) : passNormalReward(cycle, row);
    record().set((extra ? kPassSlotExtraClaimed : kPassSlotNormalClaimed) + row, 1);
    addItemCount(r.item, r.count);
    // The 20th claim and the cycle it completes are one step; the screen shows cycle 2 a moment later.
    advanceAdventurePassCycle();
    return r;
}

// One sum per item merges both tracks. At level 3 of cycle 1 with nothing claimed, item 11 gets
// 5,000 and 1,000 and appears once with 6,000. The map also puts the result in order of item
// number.
std::vector<PassReward> collectAllAdventurePassRewards() {
    std::map<int, int> sums;
    const int cycle = adventurePassCycle();
    for (int j = 0; j < kAdventurePassRows; ++j) {
        if (!isPassRowReached(j)) continue;
        if (!isPassRewardClaimed(j, true)) {
            record().set(kPassSlotExtraClaimed + j, 1);
            const PassReward r = passExtraReward(cycle, j);
            sums[r.item] += r.count;
        }
        if (!isPassRewardClaimed(j, false)) {
            record().set(kPassSlotNormalClaimed + j, 1);
            const PassReward r = passNormalReward(cycle, j);
            sums[r.item] += r.count;
        }
    }
    std::vector<PassReward> out;
    for (const auto& [item, count] : sums) {
        if (item < 0 || item > kLastSummedItem || count <= 0) continue;
        addItemCount(item, count);
        out.push_back({item, count});
    }
    // Has to follow the sums: it may clear the flags and switch to cycle 2, while the amounts
    // above belong to the cycle read at the start.
    advanceAdventurePassCycle();
    return out;
}

PassReward openAdventurePassChest(int entry) {
    if (record().get(kPassSlotChests) < 1) return {};
    const PassReward r = bonusChestReward(entry);
    record().addFloored(kPassSlotChests, -1);
    addItemCount(r.item, r.count);
    return r;
}

bool advanceAdventurePassCycle() {
    for (int r = 0; r < kAdventurePassRows; ++r)
        if (!isPassRewardClaimed(r, false) || !isPassRewardClaimed(r, true)) return false;
    // A finished cycle 2 keeps its flags, so its rows stay claimed and are not paid again.
    if (adventurePassCycle() == 2) return false;
    record().set(kPassSlotCycle, 2);
    record().set(kPassSlotCycleDone, 0);
    record().set(kPassSlotPoints, 0);
    record().set(kPassSlotLevel, 1);
    for (int r = 0; r < kAdventurePassRows; ++r) {
        record().set(kPassSlotNormalClaimed + r, 0);
        record().set(kPassSlotExtraClaimed + r, 0);
    }
    return true;
}

// Both tracks count separately: level 3 with nothing claimed gives 6, and two waiting chests make
// it 8.
int countClaimableRewards() {
    int n = 0;
    for (int r = 0; r < kAdventurePassRows; ++r) {
        if (!isPassRowReached(r)) continue;
        if (!isPassRewardClaimed(r, false)) ++n;
        if (!isPassRewardClaimed(r, true)) ++n;
    }
    const int chests = record().get(kPassSlotChests);
    return n + (chests > 0 ? chests : 0);
}

int adventurePassGuideStep() { return record().get(kPassSlotGuide); }
void setAdventurePassGuideStep(int step) { setAdventurePassSlot(kPassSlotGuide, step); }

}  // namespace game
