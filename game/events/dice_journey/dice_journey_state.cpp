// Dice journey: its record "asiajourney_config", dice tables, windows, tasks and board rules (activity 13).
#include "game/events/dice_journey/dice_journey_state.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/notifications.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "engine/platform/log.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Holds the dice journey's rules and keeps their results in one 32-slot record. A roll takes a
// die, draws a side, then either moves the marker and applies the cell it lands on, or sends bolts
// to a building or the goal. These steps report to the running task through taskProgress, which
// counts only the matching type. Results are stored at once, and the returned structs describe
// what happened so that it can be shown afterwards. Claiming a task starts the next one, and
// collecting the big win resets the journey.
constexpr std::array<int, 8> kDiceSides{1, 2, 3, 4, 5, 6, 10, 20};
// Each side is worth double the normal die at the same index, so a stored side stays valid when
// the super pack starts or ends.
constexpr std::array<int, 8> kSuperDiceSides{2, 4, 6, 8, 10, 12, 20, 40};
// One row per building, each entry an item kind and its count; every building gives 3 of item 32.
constexpr std::array<std::array<JourneyReward, 3>, kJourneyBuildings> kBuildingRewards{{
    {{{1, 1}, {32, 3}, {3, 1}}}, {{{0, 1}, {32, 3}, {4, 1}}}, {{{1, 1}, {32, 3}, {5, 1}}}, {{{0, 1}, {32, 3}, {6, 1}}},
    {{{1, 1}, {32, 3}, {3, 1}}}, {{{0, 1}, {32, 3}, {4, 1}}}, {{{1, 1}, {32, 3}, {5, 1}}},
}};
constexpr int kShowGap = 1201;
constexpr int kBalloonReach = 30, kBalloonLastStart = 315;

// The order here is the layout of the record and has to agree with the slot constants. With seven
// buildings and seven bonus timers it comes to 32 slots, the size given in record(); the unused
// slot keeps the later ones in place.
const bool kSlotsRegistered = registerRecordSlots(
    "asiajourney_config",
    {countSlot("journey pieces"),
     countSlot("dice"),
     clamped(rangeSlot("last rolled side (8 reads as one)", 0, 8, 7)),
     guideSlot("guide step"),
     clamped(rangeSlot("marker position", 0, kJourneyLast)),
     timeSlot("end time of the extra-coins window"),
     timeSlot("end time of the super-dice window"),
     repeated(rangeSlot("progress of building 0..6 (60 built)", 0, kJourneyBuildingFull), kJourneyBuildings),
     rangeSlot("progress of the goal on the last cell", 0, kJourneyGoalFull),
     countSlot("coins pot"),
     timeSlot("task deadline"),
     rangeSlot("task type", 0, 4),
     countSlot("task need"),
     countSlot("task progress"),
     countSlot("tasks finished"),
     repeated(timeSlot("bonus timer of building 0..6"), kJourneyBuildings),
     anySlot("not used"),
     guideSlot("task guide step"),
     guideSlot("balloon guide step"),
     timeSlot("time the board panel was last shown by itself")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Created on first use and shared by all functions here.
    static PackedRecord r("asiajourney_config", 32);
    return r;
}
long long now() { return gameClockSeconds(); }
int nowInt() { return static_cast<int>(std::clamp<long long>(now(), INT_MIN, INT_MAX)); }
// The mask removes the sign bit, so a remainder taken from the result is never negative.
int draw() { return engine::Random::next() & INT_MAX; }
void post(const char* name) { engine::Notifications::instance().post(name); }
// Returns the seconds left, or 0 when the end has passed or lies further off than the bound. With
// a bound of 100, an end 40 s ahead gives 40 and one 101 s ahead gives 0, so a moved clock cannot
// leave a window open for long.
int secondsWithin(long long end, int bound) {
    const long long left = end - now();
    return left >= 1 && left <= bound ? static_cast<int>(left) : 0;
}
void extendWindow(int slot, int bound) {
    const long long end = record().get(slot);
    // A running window grows from its end, a finished one starts again from now.
    long long next = now() < end ? end + kJourneyWindowStep : now() + kJourneyWindowStep;
    // Capped at the bound because secondsWithin reads anything beyond it as 0, so one extension
    // too many would otherwise close the window.
    next = std::min(next, now() + bound);
    record().set(slot, static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}
// Returns -1 outside the layout, which also covers an empty one.
int kindAt(std::span<const int> kinds, int p) {
    return p >= 0 && p < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(p)] : -1;
}

}  // namespace

int journeyPieces() { return std::max(0, record().get(kJourneyPieces)); }
void addJourneyPieces(int n) { record().addFloored(kJourneyPieces, n); }
int journeyDiceCount() { return std::max(0, record().get(kJourneyDice)); }
void addJourneyDice(int n) {
    record().addFloored(kJourneyDice, n);
    // Posted for spending as well, since journeyTakeDie adds -1 through here.
    post("aisa_dice_changed");
}
// A stored 8 is accepted on reading, and diceSides then gives it the value 1; the setter takes 0
// to 7.
int journeySide() { return std::clamp(record().get(kJourneySide), 0, 8); }
void setJourneySide(int side) {
    if (side >= 0 && side <= 7) record().set(kJourneySide, side);
}
int journeyPosition() { return std::clamp(record().get(kJourneyPosition), 0, kJourneyLast); }
void setJourneyPosition(int position) { record().set(kJourneyPosition, std::clamp(position, 0, kJourneyLast)); }
int journeyGuideStep() { return record().get(kJourneyGuide); }
void setJourneyGuideStep(int step) { record().set(kJourneyGuide, step); }
int journeyTaskGuideStep() { return record().get(kJourneyTaskGuide); }
void setJourneyTaskGuideStep(int step) { record().set(kJourneyTaskGuide, step); }
int journeyBalloonGuide() { return record().get(kJourneyBalloonGuide); }
void setJourneyBalloonGuide(int step) { record().set(kJourneyBalloonGuide, step); }

int diceSides(int side) { return side >= 0 && side <= 7 ? kDiceSides[static_cast<std::size_t>(side)] : 1; }
int superDiceSides(int side) { return side >= 0 && side <= 7 ? kSuperDiceSides[static_cast<std::size_t>(side)] : 1; }
// Side 7 is worth 20, or 40 while the super pack runs. The value is worked out at the time of the
// call, not stored with the side.
int sideValue(int side) { return superPackSecondsLeft() > 0 ? superDiceSides(side) : diceSides(side); }

int diceJourneySecondsLeft() { return activityTimeLeft(kJourneyKind, kJourneyWindow); }
int superPackSecondsLeft() { return secondsWithin(record().get(kJourneySuperPackEnd), kJourneySuperBound); }
int extraCoinsSecondsLeft() { return secondsWithin(record().get(kJourneyExtraCoinsEnd), kJourneyExtraBound); }
void extendExtraCoins() { extendWindow(kJourneyExtraCoinsEnd, kJourneyExtraBound); }
void extendSuperDice() { extendWindow(kJourneySuperPackEnd, kJourneySuperBound); }

// Index 7 is the goal, whose slot follows those of the seven buildings.
int buildingProgress(int index) { return index >= 0 && index < 8 ? record().get(kJourneyBuilding0 + index) : 0; }
void setBuildingProgress(int index, int value) {
    if (index < 0 || index > 7) return;
    // Progress stops at full, so bolts beyond it are dropped.
    record().set(kJourneyBuilding0 + index, std::clamp(value, 0, index == 7 ? kJourneyGoalFull : kJourneyBuildingFull));
}
int goalProgress() { return buildingProgress(kJourneyGoalTarget); }
void startBuildingBonus(int index) {
    if (index < 0 || index >= kJourneyBuildings) return;
    record().set(kJourneyBonus0 + index, nowInt() + kJourneyBonusSeconds);
}
int buildingBonusSecondsLeft(int index) {
    if (index < 0 || index >= kJourneyBuildings) return 0;
    // The bound is one second below the full time, so the bonus counts from the second after its
    // start.
    return secondsWithin(record().get(kJourneyBonus0 + index), kJourneyBonusSeconds - 1);
}
std::array<JourneyReward, 3> journeyBuildingRewards(int index) {
    return kBuildingRewards[static_cast<std::size_t>(std::clamp(index, 0, kJourneyBuildings - 1))];
}
int journeyBuildingCoins(int index) { return index <= 2 ? 10000 : 11000; }

int journeyPot() { return std::max(0, record().get(kJourneyPot)); }
void setJourneyPot(int coins) { record().set(kJourneyPot, std::max(0, coins)); }
int journeyTaskType() { return std::clamp(record().get(kJourneyTaskType), 0, 4); }
// A need below 1 reads as 2, so an empty record does not look like a finished task.
int journeyTaskNeed() {
    const int need = record().get(kJourneyTaskNeed);
    return need < 1 ? 2 : need;
}
// Capped at the need for reading, though the stored number may be higher.
int journeyTaskProgress() { return std::min(std::max(0, record().get(kJourneyTaskProgress)), journeyTaskNeed()); }
void setJourneyTaskProgress(int n) { record().set(kJourneyTaskProgress, std::max(0, n)); }
int journeyTasksDone() { return std::max(0, record().get(kJourneyTasksDone)); }
void setJourneyTasksDone(int n) { record().set(kJourneyTasksDone, std::max(0, n)); }
int journeyTaskSecondsLeft() { return secondsWithin(record().get(kJourneyTaskEnd), kJourneyTaskSeconds); }

// Ignores progress for any type but the running one. It adds to the capped progress: with a need
// of 11000 and 10500 reached, 2000 coins store 12500, which reads as 11000. The sum is made in 64
// bits so that a large n cannot overflow.
void taskProgress(int type, int n) {
    if (type != record().get(kJourneyTaskType)) return;
    const long long next = static_cast<long long>(journeyTaskProgress()) + n;
    record().set(kJourneyTaskProgress, static_cast<int>(std::clamp<long long>(next, 0, INT_MAX)));
    record().save();
    post("aisa_task_changed");
}

// Draws one of five types, matching the numbers passed to taskProgress: 0 wants 30 to 49 steps, 1
// wants 10 to 19 dice, 2 a rolled total of 80 to 109, 3 wants 11000 to 16000 coins in thousands, 4
// wants 2 to 5 chests. Progress and deadline start afresh.
void newTask() {
    auto& r = record();
    const int type = draw() % 5;
    int need = 2;
    switch (type) {
    case 0: need = draw() % 20 + 30; break;
    case 1: need = draw() % 10 + 10; break;
    case 2: need = draw() % 30 + 80; break;
    case 3: need = (draw() % 6) * 1000 + 11000; break;
    default: need = draw() % 4 + 2; break;
    }
    r.set(kJourneyTaskType, type);
    r.set(kJourneyTaskNeed, need);
    r.set(kJourneyTaskProgress, 0);
    r.set(kJourneyTaskEnd, nowInt() + kJourneyTaskSeconds);
    r.save();
    post("aisa_task_changed");
}

bool canShowDiceJourney() {
    // At least 1201 s have to pass between two showings.
    if (now() - record().get(kJourneyShownAt) < kShowGap) return false;
    // Counts the dice that journeyOnOpen would make from the pieces. 12 pieces and no dice give 3
    // and pass; 11 pieces and one die give 1 and do not.
    return journeyPieces() / 12 * 3 + journeyDiceCount() > 1;
}
void markDiceJourneyShown() { record().set(kJourneyShownAt, nowInt()); }

// Starts the journey over but keeps the guide steps and both paid windows. newTask() has to come
// after freshKeeping, which would otherwise wipe the new task, and a chest still waiting to be
// shown is dropped with the old journey.
void resetDiceJourney() {
    auto& v = record().freshKeeping(32, {kJourneyGuide, kJourneyExtraCoinsEnd, kJourneySuperPackEnd, kJourneyTaskGuide,
                                         kJourneyBalloonGuide});
    v[kJourneySide] = 7;
    v[kJourneyPieces] = 0;
    v[kJourneyDice] = 2;
    newTask();
    record().save();
    clearJourneyChestToShow();
}

// Turns each full dozen of pieces into 3 dice and keeps the rest: 30 pieces become 6 dice and 6
// pieces.
void journeyOnOpen() {
    const int pieces = journeyPieces();
    if (pieces <= 11) return;
    addJourneyDice(pieces / 12 * 3);
    record().set(kJourneyPieces, pieces % 12);
}

// Returns false with nothing changed when there are no dice; callers must then not roll.
bool journeyTakeDie() {
    if (journeyDiceCount() < 1) return false;
    addJourneyDice(-1);
    taskProgress(1, 1);
    return true;
}

int journeyRollSide() {
    const int side = draw() % 8;
    setJourneySide(side);
    // Uses the super value where it applies, so the task for rolled totals advances faster during
    // the super pack.
    const int value = sideValue(side);
    taskProgress(2, value);
    return value;
}

// Plans without storing anything. The marker stops early at the first cell ahead whose kind is
// above kJourneyChest, whatever is left of the roll; the cell it starts on is not tested, so it
// can leave such a cell again.
JourneyMove journeyPlanMove(int from, int value, std::span<const int> kinds) {
    JourneyMove m;
    m.from = std::clamp(from, 0, kJourneyLast);
    // Never past the last position, whether or not the layout puts the goal there.
    m.target = std::min(m.from + std::max(0, value), kJourneyLast);
    for (int j = m.from + 1; j <= m.target; ++j) {
        if (kindAt(kinds, j) > kJourneyChest) {
            m.target = j;
            break;
        }
    }
    m.steps = m.target - m.from;
    // Long moves are two jumps and then slides. With 12 steps, 10 slides share 2 s at 0.2 s each;
    // with 6 steps, 4 slides take 0.3 s each.
    if (m.steps > 4) {
        m.jumps = 2;
        m.slides = m.steps - 2;
        m.slideSeconds = m.slides > 4 ? 2.0f / static_cast<float>(m.slides) : 0.3f;
    } else {
        m.jumps = m.steps;
    }
    return m;
}

int journeyStepOn() {
    const int p = std::min(journeyPosition() + 1, kJourneyLast);
    setJourneyPosition(p);
    taskProgress(0, 1);
    return p;
}

// Gives 1000 or 2000 with equal chance.
int journeyCoinPopAmount() { return draw() % 2 * 1000 + 1000; }

// The one way journey coins are paid from cells, balloons and buildings, so that they also count
// for task type 3.
void journeyPayCoinPop(int coins) {
    if (coins <= 0) return;
    addCoins(coins);
    taskProgress(3, coins);
}

JourneyLanding journeyLand(int position, std::span<const int> kinds) {
    JourneyLanding l;
    l.kind = kindAt(kinds, std::clamp(position, 0, kJourneyLast));
    // Plain cells pay only in the extra-coins window, coin cells pay at any time.
    if (l.kind == kJourneyPlain && extraCoinsSecondsLeft() > 0) l.coins = journeyCoinPopAmount();
    else if (l.kind == kJourneyCoins) l.coins = journeyCoinPopAmount();
    else if (l.kind == kJourneyChest) l.chest = true;
    else if (l.kind == kJourneyGoalCell) l.goalHint = true;
    else if (l.kind >= kJourneyBuildingFirst && l.kind <= kJourneyBuildingLast) {
        l.building = l.kind - kJourneyBuildingFirst;
        // Landing on a building starts its bonus timer; filling it before the timer ends adds the
        // item rewards in journeySendBolts.
        startBuildingBonus(l.building);
    }
    journeyPayCoinPop(l.coins);
    return l;
}

// Returns how far a balloon carries the marker. It is 0 near the end or when a cell above
// kJourneyChest lies within the next 30 cells counted from p, so a balloon does not skip a
// building. Otherwise it is the furthest plain cell up to 30 ahead: if cells 30 and 29 are not
// plain and 28 is, the result is 28. With no plain cell at all it is 30.
int journeyBalloonDistance(int p, std::span<const int> kinds) {
    if (p >= kBalloonLastStart) return 0;
    for (int j = p; j < p + kBalloonReach; ++j)
        if (kindAt(kinds, j) > kJourneyChest) return 0;
    for (int a = kBalloonReach; a >= 0; --a)
        if (kindAt(kinds, p + a) == kJourneyPlain) return a;
    return kBalloonReach;
}

JourneyBalloonMove journeyTakeBalloon(std::span<const int> kinds) {
    JourneyBalloonMove m;
    m.from = journeyPosition();
    m.to = m.from + journeyBalloonDistance(m.from, kinds);
    // No distance means no move and no coins, with from equal to to.
    if (m.to == m.from) return m;
    setJourneyPosition(m.to);
    if (extraCoinsSecondsLeft() > 0) m.coins = journeyCoinPopAmount();
    journeyPayCoinPop(m.coins);
    return m;
}

// Spreads the bolts at most 0.2 s apart and within 1.2 s in all: 3 bolts start 0.2 s apart, 12
// bolts 0.1 s apart. Without bolts the delay is 0.
float journeyBoltDelay(int i, int n) { return n <= 0 ? 0.0f : static_cast<float>(i) * std::min(0.2f, 1.2f / static_cast<float>(n)); }

JourneyBolt journeyBoltArrives(int target, bool last) {
    JourneyBolt b;
    if (target < 0 || target > kJourneyGoalTarget) return b;
    const int before = buildingProgress(target);
    setBuildingProgress(target, before + 1);
    b.progress = buildingProgress(target);
    const int full = target == kJourneyGoalTarget ? kJourneyGoalFull : kJourneyBuildingFull;
    // Only the last bolt of a volley can report completion, judged by the progress before it
    // arrived.
    b.completed = last && before >= full - 1;
    return b;
}

// Stores a whole volley in one step, with the same result as its bolts arriving one after another.
// For a building at 55 of 60, 5 bolts put 59 before the last one and complete it; 4 bolts put 58
// there and do not.
JourneyBoltsSent journeySendBolts(int target, int n) {
    JourneyBoltsSent out;
    if (target < 0 || target > kJourneyGoalTarget || n <= 0) return out;
    out.target = target;
    out.n = std::min(n, 1000);
    // Read before the progress is raised, as the return value and the completion test both need
    // the old number.
    out.before = buildingProgress(target);
    const int full = target == kJourneyGoalTarget ? kJourneyGoalFull : kJourneyBuildingFull;
    const int beforeLast = std::min(out.before + out.n - 1, full);
    setBuildingProgress(target, out.before + out.n);
    out.completed = beforeLast >= full - 1;
    // The goal pays nothing here; its prize waits for journeyCollectBigWin.
    if (out.completed && target != kJourneyGoalTarget) {
        out.coins = journeyBuildingCoins(target);
        journeyPayCoinPop(out.coins);
        out.bonus = buildingBonusSecondsLeft(target) > 0;
        if (out.bonus)
            for (const auto& r : journeyBuildingRewards(target)) addItemCount(r.kind, r.count);
    }
    return out;
}

JourneyRollPlay journeyPlayRoll(std::span<const int> kinds) {
    JourneyRollPlay play;
    // Taken before any step, so the caller still knows the start once the stored position has
    // moved on.
    play.from = journeyPosition();
    if (!journeyTakeDie()) return play;
    play.rolled = true;
    play.value = journeyRollSide();
    // On the last position there is nowhere to walk, so the value goes to the goal as bolts.
    if (play.from >= kJourneyLast) {
        play.bolts = true;
        play.sent = journeySendBolts(kJourneyGoalTarget, play.value);
        return play;
    }
    play.move = journeyPlanMove(play.from, play.value, kinds);
    // Walks one cell at a time because each step counts for task type 0.
    for (int i = 0; i < play.move.steps; ++i) journeyStepOn();
    play.landing = journeyLand(journeyPosition(), kinds);
    return play;
}

// The value goes into the building and the marker stays where it is. An index out of range is
// brought to the nearest building after the die has been spent.
JourneyRollPlay journeyPlayBuildingRoll(int building) {
    JourneyRollPlay play;
    play.from = journeyPosition();
    if (!journeyTakeDie()) return play;
    play.rolled = true;
    play.value = journeyRollSide();
    play.bolts = true;
    play.sent = journeySendBolts(std::clamp(building, 0, kJourneyBuildings - 1), play.value);
    return play;
}

bool journeyBigWinDue() { return goalProgress() >= kJourneyGoalFull; }

namespace {
constexpr const char* kChestShowKey = "asiajourney_chest_show";
// The order matters: the first five entries are the redraw pool of journeyChestDraw, and entry 5
// is the balloon.
constexpr std::array<JourneyChestReward, 9> kChest{{{3, 2}, {6, 2}, {32, 2}, {0, 1}, {33, 2000}, {34, 1}, {33, 3000}, {5, 2}, {33, 5000}}};
}  // namespace

JourneyChestReward journeyChestReward(int index) { return kChest[static_cast<std::size_t>(std::clamp(index, 0, 8))]; }

int journeyChestDraw(int balloonDistance, bool boardShown) {
    int i = (engine::Random::next() & 0x7fffffff) % 9;
    // A balloon that would carry the marker 9 cells or fewer is replaced by one of the first five
    // prizes. Without a board the distance is unknown, so the balloon stays.
    if (i == 5 && boardShown && balloonDistance <= 9) i = (engine::Random::next() & 0x7fffffff) % 5;
    return i;
}

JourneyChestOpen journeyOpenChest(std::span<const int> kinds, bool boardShown) {
    JourneyChestOpen out;
    taskProgress(4, 1);
    // Measured before the draw, since the draw depends on it.
    const int distance = boardShown ? journeyBalloonDistance(journeyPosition(), kinds) : 0;
    out.index = journeyChestDraw(distance, boardShown);
    const JourneyChestReward r = journeyChestReward(out.index);
    if (r.kind == kJourneyPotItem) setJourneyPot(journeyPot() + r.count);
    else if (r.kind != kJourneyBalloonItem) addItemCount(r.kind, r.count);
    else if (boardShown) out.balloon = journeyTakeBalloon(kinds);
    // Stored as index, from, to and coins joined by asterisks, so that a prize already granted can
    // still be shown later; journeyChestToShow reads the same form.
    engine::Settings::instance().setString(kChestShowKey, std::to_string(out.index) + "*" + std::to_string(out.balloon.from) + "*" +
                                                              std::to_string(out.balloon.to) + "*" + std::to_string(out.balloon.coins));
    return out;
}

// Reads the stored chest back and returns the default result unless all four fields check out, so
// a damaged entry shows nothing odd. It changes nothing; clearJourneyChestToShow removes the
// entry.
JourneyChestOpen journeyChestToShow() {
    JourneyChestOpen out;
    const std::string text = engine::Settings::instance().getString(kChestShowKey, "");
    std::array<int, 4> v{-1, -1, -1, -1};
    std::size_t at = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t end = std::min(text.find('*', at), text.size());
        const std::string part = at <= text.size() ? text.substr(at, end - at) : std::string();
        // At most seven digits and nothing else, which keeps stoi from throwing or overflowing.
        if (part.empty() || part.size() > 7 || part.find_first_not_of("0123456789") != std::string::npos) return out;
        v[i] = std::stoi(part);
        // After the last field this lies one past the end of the text, which makes a missing field
        // come out empty and lets the test below notice a surplus one.
        at = end + 1;
    }
    if (at <= text.size()) return out;  // more than four fields
    // A balloon's move lies on the path, forward; its coin pop is one of the pop amounts or none.
    if (v[0] > 8 || v[1] > kJourneyLast || v[2] > kJourneyLast || v[2] < v[1] || v[3] > 1'000'000) return out;
    out.index = v[0];
    out.balloon = {v[1], v[2], v[3]};
    return out;
}

void clearJourneyChestToShow() {
    auto& s = engine::Settings::instance();
    if (s.has(kChestShowKey)) s.remove(kChestShowKey);
}

bool journeyTaskExpired() {
    const long long end = record().get(kJourneyTaskEnd);
    // A deadline further ahead than a task lasts also counts as expired, because the seconds left
    // then read 0.
    return end == now() || journeyTaskSecondsLeft() == 0;
}

// Pays a finished task once: newTask() sets the progress back to 0, so a second claim finds
// nothing to pay.
JourneyTaskClaim journeyClaimTask() {
    JourneyTaskClaim c;
    if (journeyTaskProgress() < journeyTaskNeed()) return c;
    c.claimed = true;
    // Decided before the count of finished tasks goes up, so exactly the first kJourneyEarlyTasks
    // claims bring the extra item.
    c.earlyItem = journeyTasksDone() < kJourneyEarlyTasks;
    addJourneyDice(kJourneyTaskDice);
    if (c.earlyItem) addItemCount(1, 1);
    setJourneyTasksDone(journeyTasksDone() + 1);
    newTask();
    return c;
}

// Added in 64 bits and capped, so a huge pot cannot overflow.
int journeyBigWinPrize() { return static_cast<int>(std::min<long long>(static_cast<long long>(journeyPot()) + kJourneyBigWinCoins, INT_MAX)); }

int journeyCollectBigWin() {
    // Once per full goal: a second collect (a second tap, an old popup) finds the journey restarted.
    if (!journeyBigWinDue()) return 0;
    // Worked out before the reset, which does not keep the pot.
    const int coins = journeyBigWinPrize();
    addCoins(coins);
    resetDiceJourney();
    return coins;
}

namespace {
// The negative kind marks an empty place, which both the grant and the icons skip.
constexpr JourneyReward kNoItem{-1, 0};
// Indexed by item number minus kJourneyFirstPackItem, so the order has to follow the item numbers.
// The last number of each entry is its dice.
constexpr std::array<JourneyPack, 6> kPacks{{
    {JourneyPackPopup::CoinsComplete, {{{2, 5}, {1, 3}}}, 5},
    {JourneyPackPopup::CoinsComplete, {{{0, 4}, {3, 4}}}, 9},
    {JourneyPackPopup::DiceComplete, {{kNoItem, kNoItem}}, 5},
    {JourneyPackPopup::SuperDiceOffer, {{{4, 2}, {1, 2}}}, 6},
    {JourneyPackPopup::SuperDiceOffer, {{{0, 3}, {3, 3}}}, 12},
    {JourneyPackPopup::DiceComplete, {{kNoItem, kNoItem}}, 5},
}};
}  // namespace

JourneyPack journeyPack(int item) {
    if (item < kJourneyFirstPackItem || item > kJourneyLastPackItem) return {};
    return kPacks[static_cast<std::size_t>(item - kJourneyFirstPackItem)];
}

// Grants the items and dice, and a super or extra pack also extends its window. A number that is
// not a pack gives false and changes nothing, which ends the payout loop for it.
bool journeyGrantPack(int item) {
    const JourneyPack pack = journeyPack(item);
    if (pack.popup == JourneyPackPopup::None) {
        ENGINE_LOG_ERROR("journey: item %d is not a journey pack, nothing granted", item);
        return false;
    }
    for (const auto& r : pack.items)
        if (r.kind >= 0) addItemCount(r.kind, r.count);
    addJourneyDice(pack.dice);
    if (pack.popup == JourneyPackPopup::SuperDiceOffer) extendSuperDice();
    if (pack.popup == JourneyPackPopup::CoinsComplete) extendExtraCoins();
    return true;
}

}  // namespace game
