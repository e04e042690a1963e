// Panda maze: the "panda_maze_config" record, its accessors, window, show rule, ticket cost and resets.
#include "game/sidegames/maze/panda_maze_state.h"

#include <algorithm>
#include <array>

#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/app/packed_record.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the maze's progress in one record of 98 integers and answers questions drawn from it, such
// as what a play costs, whether the event may show and which layout comes next. The accessors all
// go through record(); several getters map an odd stored value back into range, so callers can
// index tables with the result. Functions that edit the value vector directly call save()
// themselves once the edit is complete. The slot list must match PandaMazeSlot in order and
// length: 28 leading slots, then 70 cells.
const bool kSlotsRegistered = registerRecordSlots(
    "panda_maze_config",
    {countSlot("maze tickets"),
     flagSlot("maze started"),
     rangeSlot("board layout", 0, 5, 1),
     rangeSlot("panda row (-1 none)", -1, 6),
     rangeSlot("panda column (-1 none)", -1, 9),
     rangeSlot("panda pose", 0, 11, 11),
     rangeSlot("goal row (-1 none)", -1, 6),
     rangeSlot("goal column (-1 none)", -1, 9),
     repeated(rangeSlot("item kind in bag slot 0..5 (-1 empty)", -1, kItemKindCount - 1, -1), 6),
     repeated(countSlot("count in bag slot 0..5"), 6),
     anySlot("reserved"),
     guideSlot("guide step"),
     countSlot("lives: steps left in the maze"),
     countSlot("pumpkins waiting"),
     rangeSlot("maze of the round", 0, 2),
     rangeSlot("pumpkin stash", 0, 12),
     countSlot("candies"),
     rangeSlot("builds completed", 0, 30),
     repeated(rangeSlot("cell state (0 hidden, 1 revealed, 2 item shown, 3 taken)", 0, 3), 70)});

// Built on the first call and shared by the accessors below. Naming kSlotsRegistered only marks it
// as used; the registration runs when the file's constants are initialised.
PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("panda_maze_config", kMazeRecordLength);
    return r;
}
int get(int slot) { return record().get(slot); }
void setFloor0(int slot, int v) { record().set(slot, std::max(v, 0)); }
// Any negative becomes -1, the "none" mark of rows and columns; setFloor0() would turn it into the
// real row or column 0.
void setCellValue(int slot, int v) { record().set(slot, v < 0 ? -1 : v); }
bool validCell(int row, int col) { return row >= 0 && row < kMazeRows && col >= 0 && col < kMazeCols; }

// Indexed by the layout number itself, so layouts 1 to 5 cost 30 each; the 6 is reached only with
// an index of 0 or below.
constexpr std::array<int, 9> kCost{6, 30, 30, 30, 30, 30, 30, 30, 30};
constexpr std::array<int, 3> kBonus{2000, 4000, 8000};
constexpr std::array<int, kMazeBuilds> kBuildCost{20,  40,  70,  100, 130, 160, 190,  240,  290,  340,
                                                  390, 440, 500, 560, 620, 680, 740,  810,  880,  950,
                                                  1020, 1090, 1170, 1250, 1330, 1410, 1530, 1650, 1770, 1890};

// 70 is 7 rows of 10 columns, so the fill covers slots 28 to 97; the vector must already hold all
// 98 values.
void clearCells(std::vector<std::int32_t>& v) { std::fill(v.begin() + kMazeCells, v.begin() + kMazeCells + 70, 0); }
}  // namespace

void loadPandaMazeConfig() { record().load(); }
void savePandaMazeConfig() { record().save(); }
int pandaMazeValue(int slot) { return get(slot); }

int pandaMazeTickets() { return get(kMazeTickets); }
void pandaMazeAddTickets(int n) { record().addFloored(kMazeTickets, n); }
int pandaMazeLives() { return get(kMazeLives); }
void pandaMazeAddLives(int n) { record().addFloored(kMazeLives, n); }
int pandaMazePumpkins() { return get(kMazePumpkins); }
void pandaMazeAddPumpkins(int n) { record().addFloored(kMazePumpkins, n); }
int pandaMazeCandies() { return get(kMazeCandies); }
void pandaMazeAddCandies(int n) { record().addFloored(kMazeCandies, n); }

int pandaMazePumpkinStash() { return std::clamp(get(kMazeStash), 0, kMazeStashMax); }
// A negative n empties the stash instead of subtracting: from 10, adding 5 stores 12 and adding -1
// stores 0.
void pandaMazeAddPumpkinStash(int n) {
    const int sum = get(kMazeStash) + n;
    record().set(kMazeStash, n < 0 || sum < 0 ? 0 : std::min(sum, kMazeStashMax));
}

int pandaMazeBuildIndex() { return std::clamp(get(kMazeBuildIndex), 0, kMazeBuilds); }
// No upper cap is applied here, unlike the stash; pandaMazeBuildIndex() limits the value on
// reading, so 29 plus 2 still reads as 30.
void pandaMazeAddBuildIndex(int n) {
    const int sum = get(kMazeBuildIndex) + n;
    record().set(kMazeBuildIndex, n < 0 || sum < 0 ? 0 : sum);
}

int pandaMazeNumber() {
    const int n = get(kMazeNumber);
    return n >= 0 && n <= 2 ? n : 0;
}
// Counts on from the raw stored number: from 2 it passes on 3, a value pandaMazeNumber() reports
// as 0. pandaMazeNextMazeChange() stops at 2 instead.
void pandaMazeNextNumber() {
    const int old = get(kMazeNumber);
    record().set(kMazeNumber, old < -1 ? 0 : old + 1);
}

bool pandaMazeStarted() { return get(kMazeStarted) != 0; }
void pandaMazeSetStarted(int v) { setFloor0(kMazeStarted, v); }

int pandaMazeLayoutNumber() {
    const int l = get(kMazeLayout);
    return l >= 1 && l <= 5 ? l : 1;
}

void pandaMazeSetPandaCell(int row, int col) {
    setCellValue(kMazePandaRow, row);
    setCellValue(kMazePandaCol, col);
}
PandaMazeCell pandaMazePandaCell() { return {get(kMazePandaRow), get(kMazePandaCol)}; }
void pandaMazeSetGoalCell(int row, int col) {
    setCellValue(kMazeGoalRow, row);
    setCellValue(kMazeGoalCol, col);
}
PandaMazeCell pandaMazeGoalCell() { return {get(kMazeGoalRow), get(kMazeGoalCol)}; }

int pandaMazePandaPose() { return get(kMazePandaPose); }
void pandaMazeSetPandaPose(int v) { setFloor0(kMazePandaPose, v); }

int pandaMazeBagKind(int i) { return i >= 0 && i < kMazeBagSlots ? get(kMazeBagKind + i) : -1; }
void pandaMazeSetBagKind(int i, int v) {
    if (i >= 0 && i < kMazeBagSlots) setFloor0(kMazeBagKind + i, v);
}
// The index check keeps neighbouring slots apart: the counts fill slots 14 to 19, and a seventh
// would land on slot 20.
int pandaMazeBagCount(int i) { return i >= 0 && i < kMazeBagSlots ? get(kMazeBagCount + i) : 0; }
void pandaMazeAddBagCount(int i, int n) {
    if (i >= 0 && i < kMazeBagSlots) record().addFloored(kMazeBagCount + i, n);
}

// Cells lie row by row from slot 28: row 2, column 3 is 28 + 20 + 3 = 51. Off the board the answer
// is 0, the same as a hidden cell.
int pandaMazeCellState(int row, int col) { return validCell(row, col) ? get(kMazeCells + row * 10 + col) : 0; }
// For -1 the row and column are ignored and the record is saved here. A single-cell write does not
// call save(), and is dropped silently when the cell is off the board.
void pandaMazeSetCellState(int row, int col, int v) {
    if (v == -1) {
        clearCells(record().values());
        record().save();
        return;
    }
    if (validCell(row, col)) setFloor0(kMazeCells + row * 10 + col, v);
}

int pandaMazeGuideStep() { return get(kMazeGuide); }
void pandaMazeSetGuideStep(int step) { record().set(kMazeGuide, step); }

int pandaMazeCostAt(int index) {
    if (index < 0) return kCost[0];
    return index < static_cast<int>(kCost.size()) ? kCost[static_cast<std::size_t>(index)] : 30;
}
int pandaMazeBonusCoins(int mazeNumber) { return kBonus[static_cast<std::size_t>(std::clamp(mazeNumber, 0, 2))]; }
// Once all builds are done pandaMazeBuildIndex() returns 30, one past the table, which gives -1.
int pandaMazeBuildCost(int index) {
    return index >= 0 && index < kMazeBuilds ? kBuildCost[static_cast<std::size_t>(index)] : -1;
}

int pandaMazeTimeLeft() { return activityTimeLeft(kActivityPandaMaze, kMazeWindow); }
int pandaMazeTicketCost() { return pandaMazeCostAt(pandaMazeLayoutNumber()); }
bool hasPandaMazeTickets() { return pandaMazeTickets() >= pandaMazeTicketCost(); }

// With at least 172786 seconds left the tickets do not matter; later the player must afford a
// play, so 100000 seconds left and 29 tickets at a cost of 30 gives false. In both cases more than
// 900 seconds must have passed since the stored show time, where 0 counts as not shown yet. The
// show time is only read here.
bool pandaMazeMayShow() {
    const std::int64_t last = getStoredInt64("PandaMaze_run_showtime", 0);
    const std::int64_t now = gameClockSeconds();
    const std::int64_t left = static_cast<std::int64_t>(getActivityEndTime(kActivityPandaMaze)) - now;
    const bool runs = left >= 1 && left <= kMazeWindow;
    if (!(runs && left >= 172786)) {
        if (!runs || pandaMazeTickets() < pandaMazeTicketCost()) return false;
    }
    return last == 0 || now - last > 900;
}

// Spends the tickets play by play from the current layout: with 100 tickets on layout 3 it pays
// three times 30 and returns 3 plays, rest 10 and cost 30 for the next one.
PandaMazePlays pandaMazeTicketPlays() {
    PandaMazePlays p{0, pandaMazeTickets(), 0};
    for (int i = pandaMazeLayoutNumber(); i <= 8; ++i) {
        const int c = pandaMazeCostAt(i);
        if (p.rest < c) {
            p.cost = c;
            return p;
        }
        ++p.plays;
        p.rest -= c;
    }
    // Reached when the rest covered each table entry up to index 8; whatever remains is divided at
    // the flat price of 30.
    p.plays += p.rest / 30;
    p.rest %= 30;
    p.cost = 30;
    return p;
}

// Cycles 1 to 5 and back to 1; zero or a negative also leads to 1.
int pandaMazeNextLayout(int layout) { return layout > 4 ? 1 : std::max(layout, 0) + 1; }

// Starts over with only the guide step named to be kept. The 30 tickets pay for exactly one play
// on layout 1.
void pandaMazeResetRound() {
    auto& v = record().freshKeeping(kMazeRecordLength, {kMazeGuide});
    v[kMazeTickets] = 30;
    v[kMazeLayout] = 1;
    v[kMazePandaPose] = 11;
    for (int i = 0; i < kMazeBagSlots; ++i) v[static_cast<std::size_t>(kMazeBagKind + i)] = -1;
    v[kMazeLives] = 10;
    record().save();
}

// Empties the bag, cells and maze number but leaves tickets, pumpkins, stash, candies, builds and
// guide step untouched.
void pandaMazeNewRoundChange() {
    const int layout = pandaMazeNextLayout(pandaMazeLayoutNumber());
    auto& v = record().values();
    v[kMazeStarted] = 0;
    v[kMazeNumber] = 0;
    for (int i = 0; i < kMazeBagSlots; ++i) {
        v[static_cast<std::size_t>(kMazeBagKind + i)] = -1;
        v[static_cast<std::size_t>(kMazeBagCount + i)] = 0;
    }
    v[kMazeReserved] = 0;
    v[kMazePandaRow] = v[kMazePandaCol] = v[kMazeGoalRow] = v[kMazeGoalCol] = 0;
    v[kMazePandaPose] = 11;
    v[kMazeLayout] = layout;
    v[kMazeLives] = 10;
    clearCells(v);
    record().save();
}

// Moves on within the round: the bag and the started flag stay as they are, while the panda and
// goal cells go back to "none".
void pandaMazeNextMazeChange() {
    const int layout = pandaMazeNextLayout(pandaMazeLayoutNumber());
    const int old = get(kMazeNumber);
    auto& v = record().values();
    v[kMazePandaRow] = v[kMazePandaCol] = v[kMazeGoalRow] = v[kMazeGoalCol] = -1;
    v[kMazeLives] = 10;
    v[kMazePandaPose] = 11;
    // Capped at the last maze: from 2 the sum is 3 and 2 is stored.
    v[kMazeNumber] = std::min(old < -1 ? 0 : old + 1, 2);
    v[kMazeLayout] = layout;
    clearCells(v);
    record().save();
}

}  // namespace game
