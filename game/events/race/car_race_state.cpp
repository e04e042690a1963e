// Car race (activity 15): the "car_real_config" record, drivers, player steps, ranking and rewards.
#include "game/events/race/car_race_state.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/items/reward_list_popup.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the whole race in one saved record of 18 numbers and holds the rules that change it.
// Player steps come from level wins, driver steps are made up afterwards from the time that has
// passed, and the race stops once three racers reach 15. The ranking is worked out from the
// progress on each call, and the reward is paid once, after the player's finish has been shown.
// Functions that change the record save it themselves; code that writes through carRaceRecord has
// to call saveCarRace.
const bool kSlotsRegistered = registerRecordSlots(
    "car_real_config",
    {repeated(rangeSlot("progress of racer 0..4 (15 and above: finished)", 0, 20), 5),
     repeated(rangeSlot("step chance of driver 0..3, percent", 0, 100), 4),
     repeated(rangeSlot("progress of racer 0..4 as last shown", 0, 20), 5),
     timeSlot("clock time of the last driver step"),
     anySlot("reserved"),
     flagSlot("place reward granted"),
     flagSlot("start popup shown")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on first use, which keeps it independent of the order in which static objects of other
    // sources are initialised.
    static PackedRecord r("car_real_config", kCarRaceLength);
    return r;
}
std::vector<std::int32_t>& loaded() { return record().values(); }
int slot(int i) { return loaded()[static_cast<std::size_t>(i)]; }

bool windowOpen() {
    const std::int64_t left = static_cast<std::int64_t>(cachedActivityEndTime(kActivityCarRace)) - gameClockSeconds();
    // The upper bound refuses an end further away than one window, as after the clock was set
    // back.
    return left >= 1 && left <= kCarRaceWindow;
}

// A step of racer n: the finished ones move up first, so earlier finishers hold higher values.
void stepRacer(int n) {
    // Any step of another racer lifts those at 15 or above by one. With racer 1 at 15, racer 2
    // going from 14 to 15 makes racer 1 16, so the two cannot tie and the earlier finisher stays
    // ahead.
    auto& v = loaded();
    for (int i = 0; i < 5; ++i)
        if (i != n && v[static_cast<std::size_t>(i)] >= kCarRaceFinish) ++v[static_cast<std::size_t>(i)];
    ++v[static_cast<std::size_t>(n)];
}

// Pairs of item kind and amount, indexed by place from 0.
const std::vector<std::pair<int, int>> kRewards[3] = {
    {{13, 60}, {3, 1}, {4, 1}, {5, 1}, {2, 1}, {0, 1}, {1, 1}, {6, 1}},
    {{13, 30}, {0, 1}, {3, 1}, {4, 1}, {5, 1}},
    {{1, 1}, {3, 1}, {4, 1}},
};
}  // namespace

void loadCarRace() { record().load(); }
void saveCarRace() { record().save(); }
std::vector<std::int32_t>& carRaceRecord() { return loaded(); }

int carRaceSecondsLeft() { return activityTimeLeftFromEnd(cachedActivityEndTime(kActivityCarRace), kCarRaceWindow); }

void resetCarRace() {
    auto& v = record().freshKeeping(kCarRaceLength, {17});
    // The drivers' time starts now; an old value would give them rounds from before the race.
    v[14] = static_cast<int>(gameClockSeconds());
    static std::mt19937 shuffler{std::random_device{}()};
    std::array<int, 4> base{50, 35, 20, 10};
    // Shuffles the four base chances, so the strongest driver differs from race to race.
    for (int i = 0; i < 3; ++i) {
        const int k = std::uniform_int_distribution<int>(0, 3 - i)(shuffler);
        if (k > 0) std::swap(base[static_cast<std::size_t>(i)], base[static_cast<std::size_t>(i + k)]);
    }
    for (int d = 0; d < 4; ++d) {
        const int r = randomInt() % 10;
        const int b = base[static_cast<std::size_t>(d)];
        // Moves the base by -5 to +4 for r of 0..9: a base of 35 with r = 7 becomes 37 percent.
        v[static_cast<std::size_t>(5 + d)] = b + r >= 105 ? 100 : b + r - 5;
    }
    saveCarRace();
}

bool carRacePodiumOpen() {
    int finished = 0;
    for (int i = 0; i < 5; ++i) finished += slot(i) > 14 ? 1 : 0;
    return finished < 3;
}

void addCarRaceWin() {
    // No step once three have finished or the player has; the win then changes nothing.
    if (carRacePodiumOpen() && slot(0) <= 14) stepRacer(0);
    saveCarRace();
}

// One chance for driver d, who is racer d + 1. It does not look at the podium, so the caller has
// to test that before each call, as catchUpCarRaceBots does.
void tryCarRaceBotStep(int d) {
    if (d < 0 || d > 3) return;
    const int r = randomInt() % 100;
    // r below the chance means a step: at 37 percent the values 0..36 move the driver.
    if (r < std::max(slot(5 + d), 0) && slot(d + 1) <= 14) stepRacer(d + 1);
    saveCarRace();
}

// Plays the rounds missed since the stored time, one for each full minute: 250 seconds give 4
// rounds, and the odd 10 seconds are dropped. Gaps under a minute leave the stored time alone, so
// they add up.
void catchUpCarRaceBots() {
    auto& v = loaded();
    const int now = static_cast<int>(gameClockSeconds());
    if (v[14] == 0) {
        v[14] = now;
    } else if (windowOpen() && std::int64_t{now} - v[14] >= 60) {
        // A race lasts one window: a stored time far back (or a clock moved ahead) needs no more
        // rounds than the window holds.
        const std::int64_t rounds = std::min<std::int64_t>((std::int64_t{now} - v[14]) / 60, kCarRaceWindow / 60);
        // Tested again before each driver, so a third finish in the middle of a round stops the
        // others at once.
        for (std::int64_t round = 0; round < rounds && carRacePodiumOpen(); ++round)
            for (int d = 0; d < 4; ++d)
                if (carRacePodiumOpen()) {
                    tryCarRaceBotStep(d);
                    loaded()[14] = now;
                }
    }
    saveCarRace();
}

std::array<int, 5> carRaceRanking() {
    std::vector<int> list{4};
    for (int n = 3; n >= 0; --n) {
        // Inserts racers from 4 down to 0 in front of the first with equal or lower progress, so
        // ties go to the lower number and the player wins his. Progress 3, 5, 3, 0, 5 gives the
        // order 1, 4, 0, 2, 3.
        auto it = std::find_if(list.begin(), list.end(), [&](int m) { return slot(n) >= slot(m); });
        list.insert(it, n);
    }
    std::array<int, 5> out{};
    std::copy(list.begin(), list.end(), out.begin());
    return out;
}

int carRacePlayerPlace() {
    // A player without a step also gets 0, the same as the leader, so callers have to check the
    // progress themselves.
    if (slot(0) < 1) return 0;
    const auto r = carRaceRanking();
    return static_cast<int>(std::find(r.begin(), r.end(), 0) - r.begin());
}

// Slot 9 is the shown progress, so the reward waits until the player's car has been seen to
// finish.
bool carRaceRewardPending() { return carRacePlayerPlace() <= 2 && slot(16) == 0 && slot(9) > 14; }

std::vector<std::pair<int, int>> carRaceRewards(int place) {
    return place >= 0 && place <= 2 ? kRewards[place] : std::vector<std::pair<int, int>>{};
}

// May be called repeatedly: without a pending reward it returns false and changes nothing. A null
// parent still pays and leaves out the popup.
bool grantCarRaceReward(engine::Node* parent) {
    if (!carRaceRewardPending()) return false;
    const auto rewards = carRaceRewards(carRacePlayerPlace());
    // Paid and marked in one step; the popup only shows what is already stored.
    loaded()[16] = 1;
    saveCarRace();
    for (const auto& [kind, amount] : rewards) addItemCount(kind, amount);
    if (parent) {
        auto popup = createRewardListPopup();
        if (popup) {
            popup->setShowOnly(true);
            for (const auto& [kind, amount] : rewards) popup->addRewardListItem(kind, amount);
            parent->addChild(popup.get());
            popup->showRewardList();
        }
    }
    return true;
}

bool canStartCarRace() { return windowOpen() && slot(17) == 0; }

void markCarRaceStarted() {
    loaded()[17] = 1;
    saveCarRace();
}

// Asks for the screen when some racer has gained at least 4 steps unseen, the player being tested
// first. With driver 0 at 9 and last shown at 4 it answers true and 5. The gap closes when the
// panel's animation saves the shown progress.
std::pair<bool, int> canShowCarRace() {
    if (!windowOpen()) return {false, 0};
    const int gain = std::min(std::max(slot(0), 0), 15) - std::max(slot(9), 0);
    if (gain > 3) return {true, gain};
    for (int d = 0; d < 4; ++d) {
        const int g = std::min(std::max(slot(d + 1), 0), 15) - std::max(slot(d + 10), 0);
        if (g > 3) return {true, g};
    }
    return {false, 0};
}

void markCarRaceShown() {}

int carRacePlayerProgress() { return std::max(slot(0), 0); }
int carRaceShownPlayerProgress() { return std::max(slot(9), 0); }
int carRaceBotProgress(int d) { return d >= 0 && d < 4 ? std::clamp(slot(d + 1), 0, 15) : 0; }
int carRaceBotChance(int d) { return d >= 0 && d < 4 ? std::max(slot(d + 5), 0) : 0; }
int carRaceShownBotProgress(int d) { return d >= 0 && d < 4 ? std::max(slot(d + 10), 0) : 0; }
// Start at 131, then about 35.67 for each step, cut to a whole number: 0 gives 131, 1 gives 166
// and 15 gives 666.
int carTrackX(int p) { return static_cast<int>(131 + static_cast<float>(p) * 35.666668f); }

}  // namespace game
