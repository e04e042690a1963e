// The panda home event's record "panda_home_config", its window and ticket rules; no nodes.
#include "game/home/panda/panda_home_state.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/home/panda/panda_home_tables.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/home/panda/panda_home_board_state.h"
#include "game/progress/items/coins.h"
#include "game/app/packed_record.h"

namespace game {

// Keeps the event's progress as one list of 48 integers, with named accessors over its slots.
// Getters read through the record, which loads on first use; setters change the list in memory and
// save it. Recording a found item advances the item first and the phase second, because the phase
// depends on the new count. Two separately stored integers remember a find and a phase claim that
// are still unsettled. The window functions compare the activity's end time with the game clock
// and do not touch the record.
std::int64_t PandaHomeStatics::endTime = 0;
bool PandaHomeStatics::bCollectBlock = false;
bool PandaHomeStatics::bCongratsWin = false;

namespace {

// The order must follow PandaSlot, as slots are addressed by position: twelve single slots and 36
// block slots make up the record length of 48.
const bool kSlotsRegistered = registerRecordSlots(
    "panda_home_config",
    {countSlot("tickets"),
     rangeSlot("play step, from 1", 0, kRecordCountCap, 1),
     guideSlot("guide step"),
     flagSlot("paid pack bought, free packs waiting"),
     flagSlot("free pack 1 claimed"),
     flagSlot("free pack 2 claimed"),
     anySlot("never read"),
     clamped(rangeSlot("phase index", 0, 4)),
     clamped(rangeSlot("items found in the cycle", 0, 30)),
     clamped(rangeSlot("items recorded in the album", 0, 30)),
     rangeSlot("item cell row (-1 not placed)", -1, 5, -1),
     rangeSlot("item cell column (-1 not placed)", -1, 5, -1),
     repeated(rangeSlot("block covers its cell", 0, 1, 1), kPandaBlockCells)});

// A function-local static, so the record is built at its first use, whatever the order of static
// initialisation.
PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r(kPandaRecordKey, kPandaRecordLength);
    return r;
}

// The statics live as long as the process, so a reset has to put them back to their starting
// values explicitly.
const bool kResetRegistered = [] {
    engine::addResetHook("panda home statics", [] {
        PandaHomeStatics::endTime = 0;
        PandaHomeStatics::bCollectBlock = false;
        PandaHomeStatics::bCongratsWin = false;
    });
    return true;
}();

std::int32_t slot(int i) { return record().get(i); }

// Changes the list without saving, so callers can combine it with other changes in one save. The
// list must already have its full length.
void coverBoard(std::vector<std::int32_t>& v) {
    v[kPandaSlotItemRow] = -1;
    v[kPandaSlotItemColumn] = -1;
    for (int k = 0; k < kPandaBlockCells; ++k) v[static_cast<std::size_t>(kPandaSlotBlocks + k)] = 1;
}

// The record with every slot this file writes present, even when a caller shortened the list.
std::vector<std::int32_t>& full() {
    auto& v = pandaHomeConfigs();
    if (v.size() < static_cast<std::size_t>(kPandaRecordLength)) v.resize(kPandaRecordLength, 0);
    return v;
}

// Running totals of the phase sizes 7, 7, 8 and 8. They must change together with that table and
// with pandaHomeItemsInPhase.
bool isPhaseEnd(int found) { return found == 7 || found == 14 || found == 22 || found == 30; }

// Each read also refreshes the shared endTime.
std::int64_t windowEnd() {
    std::int64_t end = getActivityEndTime(kPandaActivityKind);
    PandaHomeStatics::endTime = end;
    return end;
}

}  // namespace

// Hands out the live list: a caller that writes through the reference has to save the record
// itself.
std::vector<std::int32_t>& pandaHomeConfigs() {
    (void)kResetRegistered;
    record().get(0);  // loads when empty
    return record().values();
}

void loadPandaHomeRecord() { record().load(); }
void savePandaHomeRecord() { record().save(); }

int pandaHomeTickets() { return slot(kPandaSlotTickets); }
// A negative n spends tickets. The record is loaded first, so the sum builds on the stored count.
void pandaHomeAddTickets(int n) {
    (void)pandaHomeConfigs();
    record().addFloored(kPandaSlotTickets, n);
}
int pandaHomeStep() { return slot(kPandaSlotStep); }
int pandaHomeGuideStep() { return slot(kPandaSlotGuide); }
void pandaHomeSetGuideStep(int v) {
    full()[kPandaSlotGuide] = v;
    savePandaHomeRecord();
}

// The range test comes first, so another slot's value can never pass for a pack flag.
bool pandaHomePackFlag(int i) { return i >= kPandaSlotPack0 && i <= kPandaSlotPack2 && slot(i) != 0; }
void pandaHomeMarkPackBought(int i) {
    if (i < kPandaSlotPack0 || i > kPandaSlotPack2) return;
    full()[static_cast<std::size_t>(i)] = 1;
    savePandaHomeRecord();
}
// The three flags fall in a single save, so no half-cleared cycle is stored.
void pandaHomeClearPackFlags() {
    auto& v = full();
    v[kPandaSlotPack0] = v[kPandaSlotPack1] = v[kPandaSlotPack2] = 0;
    savePandaHomeRecord();
}

int pandaHomePhase() { return slot(kPandaSlotPhase); }
int pandaHomePhaseSize() { return pandaPhaseSizeOf(pandaHomePhase()); }
int pandaHomeItemsFound() { return slot(kPandaSlotFound); }

// Subtracts the items of the finished phases: 16 found gives 2 in the third phase. At 30 it gives
// 7, not 8, to match the size of 7 reported for phase 4.
int pandaHomeItemsInPhase() {
    int f = pandaHomeItemsFound();
    if (f < 7) return f;
    if (f < 14) return f - 7;
    if (f < 22) return f - 14;
    if (f < 30) return f - 22;
    return f - 23;
}

int pandaHomeCollected() { return slot(kPandaSlotCollected); }
int pandaHomeItemTotal() { return kPandaItemTotal; }

// Steps count from 1 and the cost table from 0. Steps beyond the table cost one ticket.
int pandaHomeStepCost() {
    int step = pandaHomeStep();
    return step <= kPandaCostSteps ? pandaTicketCostEntry(step - 1) : 1;
}

bool pandaHomeHasTicketsForStep() { return pandaHomeTickets() >= pandaHomeStepCost(); }

// Spends the tickets step by step until one is too dear. With 3 tickets at step 7, steps 7 and 8
// take one each, and the last ticket buys a third play beyond the table.
PandaHomePlays pandaHomePlaysFor(int tickets, int step) {
    PandaHomePlays r;
    r.nextCost = 0;
    int left = tickets;
    // A step below 1 only comes from a damaged record; start at the first cost then.
    for (int i = std::max(1, step); i <= kPandaCostSteps; ++i) {
        int cost = pandaTicketCostEntry(i - 1);
        if (left < cost) {
            r.nextCost = cost;
            break;
        }
        ++r.plays;
        left -= cost;
    }
    // Still 0 means the loop ran past the table without meeting an unaffordable step, so each
    // ticket left is one more play.
    if (r.nextCost == 0) {
        r.plays += std::max(0, left);
        r.nextCost = 1;
    }
    return r;
}

PandaHomePlays pandaHomePlays() { return pandaHomePlaysFor(pandaHomeTickets(), pandaHomeStep()); }

bool pandaHomeBlockPresent(int k) {
    return k >= 0 && k < kPandaBlockCells && slot(kPandaSlotBlocks + k) != 0;
}

void pandaHomeOpenBlock(int k) {
    if (k < 0 || k >= kPandaBlockCells) return;
    full()[static_cast<std::size_t>(kPandaSlotBlocks + k)] = 0;
    savePandaHomeRecord();
}

std::pair<int, int> pandaHomeItemCell() { return {slot(kPandaSlotItemRow), slot(kPandaSlotItemColumn)}; }

// Fractions are cut towards zero, so 3.9 becomes 3. Values outside the 32-bit range stop at its
// ends, as converting them directly would be undefined.
void pandaHomeSetItemCell(double row, double column) {
    auto& v = full();
    auto truncate = [](double d) {
        // Written as a negation so that NaN, which fails each comparison, also ends up here.
        if (!(d > -2147483648.0)) return static_cast<std::int32_t>(-2147483647 - 1);
        if (d >= 2147483647.0) return static_cast<std::int32_t>(2147483647);
        return static_cast<std::int32_t>(d);
    };
    v[kPandaSlotItemRow] = truncate(row);
    v[kPandaSlotItemColumn] = truncate(column);
    savePandaHomeRecord();
}

// Moves on to the next item with a freshly covered board and an unplaced item. The phase is left
// alone, so pandaHomeAdvancePhase has to follow.
void pandaHomeNextItem() {
    auto& v = full();
    // The found count indexes the item tables: it stays within 0..30.
    v[kPandaSlotFound] = std::clamp(v[kPandaSlotFound] + 1, 0, kPandaItemTotal);
    v[kPandaSlotCollected] = std::clamp(v[kPandaSlotCollected] + 1, 0, kPandaItemTotal);
    v[kPandaSlotStep] += 1;
    coverBoard(v);
    savePandaHomeRecord();
}

// Looks at the found count alone, so it must run once per recorded item: a second call at 7 would
// move from phase 1 to 2.
void pandaHomeAdvancePhase() {
    auto& v = full();
    // Phase 4 (all found) is the last: a thirtieth item recorded twice never moves it past.
    if (isPhaseEnd(v[kPandaSlotFound])) v[kPandaSlotPhase] = std::clamp(v[kPandaSlotPhase] + 1, 0, kPandaPhases);
    savePandaHomeRecord();
}

namespace {
constexpr const char* kPhaseClaimKey = "pandaHome_phase_claim";  // finished phase + 1; 0 none
constexpr const char* kFindKey = "pandaHome_found_reward";       // 1 + base x 2 + doubled; 0 none
}  // namespace

// The seventh item moves phase 0 to 1, stores phase 0 as waiting for its claim and returns true.
bool pandaHomeRecordFoundItem() {
    int old = pandaHomePhase();
    pandaHomeNextItem();
    pandaHomeAdvancePhase();
    storeInt(kFindKey, 0);  // the find is settled with its record
    if (pandaHomePhase() == old) return false;
    pandaHomeSetPendingPhaseClaim(pandaHomePhase() - 1);
    return true;
}

// The stored value is shifted by one so that 0 can mean none: 4 reads as phase 3, while 0 or 5
// gives -1.
int pandaHomePendingPhaseClaim() {
    const int v = getStoredInt(kPhaseClaimKey, 0) - 1;
    return v >= 0 && v < kPandaPhases ? v : -1;
}

void pandaHomeSetPendingPhaseClaim(int phase) { storeInt(kPhaseClaimKey, phase < 0 ? 0 : phase + 1); }

// Packs base and doubling into one integer: a base of 50, doubled, is stored as 102. The note is
// written before the coins are added.
HomeCollectReward pandaHomeRecordFind(HomeCollectReward reward) {
    storeInt(kFindKey, 1 + reward.base * 2 + (reward.doubled ? 1 : 0));
    addCoins(reward.reward);
    return reward;
}

// Reverses that packing: 102 gives base 50, doubled, reward 100. It pays nothing, accepts a null
// out, and leaves out untouched when no find waits.
bool pandaHomePendingFind(HomeCollectReward* out) {
    const int v = getStoredInt(kFindKey, 0) - 1;
    if (v < 0) return false;
    if (out) {
        out->base = v / 2;
        out->doubled = v % 2 == 1;
        out->reward = out->doubled ? 2 * out->base : out->base;
    }
    return true;
}

// Starts again at the first item but keeps tickets, guide step and pack flags.
void pandaHomeRestartBoard() {
    auto& v = full();
    v[kPandaSlotStep] = 1;
    v[kPandaSlotUnused6] = v[kPandaSlotPhase] = v[kPandaSlotFound] = v[kPandaSlotCollected] = 0;
    coverBoard(v);
    savePandaHomeRecord();
}

// Wipes the record for a new round, with two tickets to start and any waiting claim or find
// dropped.
void pandaHomeResetRound() {
    // Read before the list is overwritten, as the guide step is the one value carried over.
    int guide = pandaHomeGuideStep();
    auto& v = pandaHomeConfigs();
    v.assign(kPandaRecordLength, 0);
    v[kPandaSlotTickets] = 2;
    v[kPandaSlotStep] = 1;
    v[kPandaSlotGuide] = guide;
    coverBoard(v);
    savePandaHomeRecord();
    storeInt(kPhaseClaimKey, 0);
    storeInt(kFindKey, 0);
}

// An end more than 604800 seconds ahead counts as outside the window, just like one that has
// passed. Inside it the result is at least 1, so -1 is unambiguous.
std::int64_t pandaHomeTimeLeft() {
    std::int64_t end = windowEnd();
    std::int64_t now = gameClockSeconds();
    if (now < end && end - now <= kPandaWindowSeconds) return end - now;
    return -1;
}

bool pandaHomeRunning() { return pandaHomeTimeLeft() != -1; }

bool pandaHomeCanAutoShow() {
    std::int64_t last = getStoredInt64(kPandaShowTimeKey, 0);
    std::int64_t end = windowEnd();
    std::int64_t now = gameClockSeconds();
    std::int64_t left = end - now;
    // With at least 172786 seconds left the event may show without tickets; below that the player
    // must afford the next step.
    bool early = now < end && left >= 172786 && left <= kPandaWindowSeconds;
    if (!early && !(now < end && left >= 1 && left <= kPandaWindowSeconds && pandaHomeHasTicketsForStep())) {
        return false;
    }
    // Either never shown before or last shown more than 900 seconds ago; exactly 900 is still too
    // soon.
    return last == 0 || now - last > 900;
}

void pandaHomeMarkAutoShown() { storeInt64(kPandaShowTimeKey, gameClockSeconds()); }

}  // namespace game
