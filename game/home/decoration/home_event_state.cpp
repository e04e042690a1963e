// Rules of the home decoration event over its packed record, the settings store and the clock.
#include "game/home/decoration/home_event_state.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/process_state.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/home/decoration/home_event_tables.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

// Keeps the event's progress in one packed record of integers and answers questions about it.
// Single-value setters go through setSlot, while functions that change several slots edit the
// vector from loaded() and save once at the end. Time rules compare the activity's end with the
// game clock. The statics live only in memory and are shared with the screens, and m_index selects
// the room for phase lookups here. A reset hook unloads the record and clears the statics.
int HomeScreenStatics::m_index = 0;
std::int64_t HomeScreenStatics::endTime = 0;
int HomeScreenStatics::m_shop_type = 0;
bool HomeScreenStatics::bCollectBlock = false;
bool HomeScreenStatics::bReStart = false;

namespace {

constexpr const char* kRunShowTimeKey = "DecorateHome_run_showtime";

// Entries follow the order of HomeSlot: fourteen single slots fill 0 to 13, the 36 block cells
// fill 14 to 49, and the last entry is slot 50, one past kHomeRecordLength. Inserting one in the
// middle would shift the meaning of stored records.
const bool kSlotsRegistered = registerRecordSlots(
    "decorate_home_config",
    {countSlot("home tickets"),
     countSlot("room (0 living, 1 dining; counted on)"),
     guideSlot("first home guide step"),
     guideSlot("later home guides step"),
     flagSlot("shop pack 0 bought"),
     flagSlot("shop pack 1 claimed"),
     flagSlot("shop pack 2 claimed"),
     anySlot("read by nothing"),
     clamped(rangeSlot("phase within the room", 0, 3)),
     countSlot("items found in the room"),
     clamped(rangeSlot("living-room items built", 0, 21)),
     clamped(rangeSlot("dining-room items built", 0, 14)),
     rangeSlot("item cell row (-1 not placed)", -1, 5, -1),
     rangeSlot("item cell column (-1 not placed)", -1, 5, -1),
     repeated(rangeSlot("block cell covered", 0, 1, 1), kHomeBlockCells),
     rangeSlot("found piece waiting (1 unpaid, 2 paid, 3 recorded and still to show)", 0, 3)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("decorate_home_config", kHomeRecordLength);
    return r;
}

// The comma expression turns the hook's registration into a value, so it runs while this constant
// is initialized.
const bool kResetRegistered = (engine::addResetHook("home decoration record", [] {
    record().unload();
    HomeScreenStatics::m_index = 0;
    HomeScreenStatics::endTime = 0;
    HomeScreenStatics::m_shop_type = 0;
    HomeScreenStatics::bCollectBlock = false;
    HomeScreenStatics::bReStart = false;
}), true);

int slot(int s) { return record().get(s); }
void setSlot(int s, int v) { record().set(s, v); }

void coverBoard(std::vector<std::int32_t>& v) {
    v[kHomeSlotItemRow] = -1;
    v[kHomeSlotItemColumn] = -1;
    for (int k = 0; k < kHomeBlockCells; ++k) v[kHomeSlotBlocks + k] = 1;
}

// The record after load always holds at least 50 slots; writers that touch many slots go through
// the vector and save once.
std::vector<std::int32_t>& loaded() {
    // An empty vector means nothing is loaded yet. A short record is padded with zeros so that
    // writers can index slots 0 to 49 without checks; slot 50 still needs a size check.
    auto& v = record().values();
    if (v.empty()) record().load();
    if (v.size() < static_cast<std::size_t>(kHomeRecordLength)) v.resize(kHomeRecordLength, 0);
    return v;
}

// Uses the room copied into m_index rather than the stored room slot, so phase lookups follow the
// board's room.
int tableRoom() { return homeClampRoom(HomeScreenStatics::m_index); }

// A tampered count at the top of the range stays there rather than overflowing.
std::int32_t plusOne(std::int32_t x) { return x == INT32_MAX ? x : x + 1; }

}  // namespace

// Hands out the live vector; changes made through it are stored only after saveHomeConfig.
std::vector<std::int32_t>& homeConfigs() { return loaded(); }
void loadHomeConfig() { record().load(); }
void saveHomeConfig() { record().save(); }

int homeTickets() { return slot(kHomeSlotTickets); }

void addHomeTickets(int n) {
    // The sum is made in 64 bits, so adding to a nearly full count stops at INT32_MAX instead of
    // wrapping, and a negative n stops at 0.
    std::int64_t t = static_cast<std::int64_t>(slot(kHomeSlotTickets)) + n;
    setSlot(kHomeSlotTickets, static_cast<int>(std::clamp<std::int64_t>(t, 0, INT32_MAX)));
}

bool spendHomeTicket() {
    int t = slot(kHomeSlotTickets);
    setSlot(kHomeSlotTickets, t < 1 ? 0 : t - 1);
    return t >= 1;
}

int homeRoomIndex() { return slot(kHomeSlotRoom); }
void setHomeRoomIndex(int i) { setSlot(kHomeSlotRoom, std::max(0, i)); }
int homeGuideStep() { return slot(kHomeSlotGuide); }
void setHomeGuideStep(int s) { setSlot(kHomeSlotGuide, s); }
int homeGuideStep2() { return slot(kHomeSlotGuide2); }
void setHomeGuideStep2(int s) { setSlot(kHomeSlotGuide2, s); }

// The argument is the slot number itself, 4 to 6, not a pack number from 0; anything else counts
// as not bought.
bool homePackBought(int i) {
    if (i < kHomeSlotPack0 || i > kHomeSlotPack2) return false;
    return slot(i) != 0;
}

void recordHomePurchase(int i) {
    if (i < kHomeSlotPack0 || i > kHomeSlotPack2) return;
    setSlot(i, 1);
}

void clearHomePacks() {
    auto& v = loaded();
    v[kHomeSlotPack0] = v[kHomeSlotPack1] = v[kHomeSlotPack2] = 0;
    saveHomeConfig();
}

int homePhaseIndex() { return slot(kHomeSlotPhase); }

// Raises the phase when the found count equals a running total of phase sizes: 5, 10, 15 or 21 in
// the living room. The dining room's totals are 4, 9, 14 and 14 again because its fourth phase is
// empty; the flag makes the 14th piece raise the phase once, not twice. The found count must
// already include the new piece.
void advanceHomePhase() {
    auto& v = loaded();
    int room = tableRoom();
    int f = v[kHomeSlotFound];
    int bound = 0;
    bool atBound = false;
    for (int p = 0; p < kHomePhases; ++p) {
        bound += homePhaseItemCount(room, p);
        atBound = atBound || f == bound;
    }
    if (atBound) v[kHomeSlotPhase] = std::max(0, plusOne(v[kHomeSlotPhase]));
    saveHomeConfig();
}

int homeItemsFound() { return slot(kHomeSlotFound); }

void nextHomeItem() {
    auto& v = loaded();
    v[kHomeSlotFound] = plusOne(v[kHomeSlotFound]);
    coverBoard(v);
    // The record may end at slot 49, so the pending slot is written only when it exists.
    if (v.size() > static_cast<std::size_t>(kHomeSlotFoundPending)) v[kHomeSlotFoundPending] = kHomeFoundNone;
    saveHomeConfig();
}

int livingRoomBuilt() { return slot(kHomeSlotLivingBuilt); }
void addLivingRoomBuilt() { setSlot(kHomeSlotLivingBuilt, std::max(0, plusOne(slot(kHomeSlotLivingBuilt)))); }
int diningRoomBuilt() { return slot(kHomeSlotDiningBuilt); }
void addDiningRoomBuilt() { setSlot(kHomeSlotDiningBuilt, std::max(0, plusOne(slot(kHomeSlotDiningBuilt)))); }

std::pair<int, int> homeItemCell() { return {slot(kHomeSlotItemRow), slot(kHomeSlotItemColumn)}; }

void setHomeItemCell(int row, int column) {
    auto& v = loaded();
    v[kHomeSlotItemRow] = row;
    v[kHomeSlotItemColumn] = column;
    saveHomeConfig();
}

int homeBlockState(int k) {
    // A cell outside the 36 reads as uncovered.
    if (k < 0 || k >= kHomeBlockCells) return 0;
    return slot(kHomeSlotBlocks + k);
}

void openHomeBlock(int k) {
    if (k < 0 || k >= kHomeBlockCells) return;
    setSlot(kHomeSlotBlocks + k, 0);
}

int homeFoundState() { return std::clamp(slot(kHomeSlotFoundPending), 0, 3); }
void setHomeFoundState(int state) { setSlot(kHomeSlotFoundPending, std::clamp(state, 0, 3)); }

int homeTicketCost() {
    int i = slot(kHomeSlotRoom);
    return i > 7 ? 1 : homeTicketCostEntry(std::max(0, i));
}

bool homeHasEnoughTickets() { return homeTickets() >= homeTicketCost(); }

// Plays out the opens one by one, starting at the stored room index. With 3 tickets in room 0,
// three entries of cost 1 are paid and the fourth cannot be, giving 3 opens and a next cost of 1.
// Past entry 7 each remaining ticket counts as one open, so 10 tickets give 8 + 2 = 10.
HomeTicketOpens homeTicketOpens() {
    HomeTicketOpens r;
    int n = homeTickets();
    int i = std::max(0, slot(kHomeSlotRoom));
    while (i <= 7) {
        int cost = homeTicketCostEntry(i);
        if (n < cost) {
            r.nextCost = cost;
            return r;
        }
        ++r.opens;
        n -= cost;
        ++i;
    }
    r.opens += std::max(0, n);
    r.nextCost = 1;
    return r;
}

// Subtracts the sizes of the finished phases: 12 pieces found in the living room lie below 15, so
// 12 - 5 - 5 = 2 are done in the third phase.
int homePhaseItemsDone() {
    int room = tableRoom();
    int f = homeItemsFound();
    int c0 = homePhaseItemCount(room, 0), c1 = homePhaseItemCount(room, 1);
    int c2 = homePhaseItemCount(room, 2), c3 = homePhaseItemCount(room, 3);
    if (f < c0) return f;
    if (f < c0 + c1) return f - c0;
    if (f < c0 + c1 + c2) return f - c0 - c1;
    if (f < c0 + c1 + c2 + c3) return f - c0 - c1 - c2;
    return f - c1 - c2 - c3;
}

int homePhaseItemTotal() { return homePhaseItemCount(tableRoom(), homePhaseIndex()); }

int homeRoomItemTotal() {
    // The totals match the sums of the phase sizes, and the modulo keeps a room index that was
    // counted on within the array: 5 reads entry 1, which is 14.
    static constexpr int kTotals[4] = {21, 14, 21, 14};
    return kTotals[std::max(0, homeRoomIndex()) % 4];
}

namespace {
std::int64_t homeActivityEnd() { return getActivityEndTime(kHomeActivityKind); }
}  // namespace

std::int64_t homeEventSecondsLeft() {
    std::int64_t end = homeActivityEnd();
    HomeScreenStatics::endTime = end;
    std::int64_t now = gameClockSeconds();
    // The end second itself is already outside, so the result is at least 1 or exactly -1.
    if (now < end && end - now <= kHomeWindowSeconds) return end - now;
    return -1;
}

bool homeCanAutoShow() {
    std::int64_t last = getStoredInt(kRunShowTimeKey, 0);
    std::int64_t end = homeActivityEnd();
    HomeScreenStatics::endTime = end;
    std::int64_t now = gameClockSeconds();
    std::int64_t left = end - now;
    // With at least 172786 seconds left the screen may show without tickets; later in the window
    // it needs enough for one open.
    bool early = now < end && left >= 172786 && left <= kHomeWindowSeconds;
    if (!early && !(left >= 1 && left <= kHomeWindowSeconds && homeHasEnoughTickets())) return false;
    // A stored time of 0 skips the wait; otherwise more than 900 seconds must have passed, so
    // exactly 900 still refuses.
    return last == 0 || now - last > 900;
}

void resetHomeRound() {
    auto& v = loaded();
    int guide = v[kHomeSlotGuide], guide2 = v[kHomeSlotGuide2];
    // Wipes everything, pack flags included, and cuts the vector back to 50 slots, which drops a
    // waiting piece in slot 50. Only the two guide steps, saved above, carry over.
    v.assign(kHomeRecordLength, 0);
    v[kHomeSlotTickets] = 2;
    v[kHomeSlotGuide] = guide;
    v[kHomeSlotGuide2] = guide2;
    coverBoard(v);
    saveHomeConfig();
}

// Clears progress within the room only; tickets, packs, the room index and both built counts stay
// for the caller to handle.
void startHomeRoom() {
    auto& v = loaded();
    v[kHomeSlotUnused7] = v[kHomeSlotPhase] = v[kHomeSlotFound] = 0;
    coverBoard(v);
    if (v.size() > static_cast<std::size_t>(kHomeSlotFoundPending)) v[kHomeSlotFoundPending] = kHomeFoundNone;
    saveHomeConfig();
}

// The toggle starts at 0 and is not saved, so the first offer after a start or reset is the shop.
HomeOutOfTicketsOffer nextOutOfTicketsOffer() {
    if (HomeScreenStatics::m_shop_type == 1) {
        HomeScreenStatics::m_shop_type = 0;
        return HomeOutOfTicketsOffer::Moments;
    }
    HomeScreenStatics::m_shop_type = 1;
    return HomeOutOfTicketsOffer::Shop;
}

bool restartFinishedDiningRoom() {
    // More than 13 found means all 14 dining pieces. The test must come before startHomeRoom,
    // which sets that count to 0.
    if (homeRoomIndex() != 1 || homeItemsFound() <= 13) return false;
    startHomeRoom();
    setSlot(kHomeSlotRoom, 0);
    setSlot(kHomeSlotLivingBuilt, 0);
    setSlot(kHomeSlotDiningBuilt, 0);
    return true;
}

}  // namespace game
