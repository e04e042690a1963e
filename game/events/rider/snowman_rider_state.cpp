// Snowman rider: the record, run prices, tracks, pick-ups and the bought run's rewards.
#include "game/events/rider/snowman_rider_state.h"

#include <algorithm>

#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Keeps the rider's progress in two packed records and one stored integer, and works out prices,
// tracks and rewards from them. A run is charged once, its track is made from the run number, and
// each pick-up is written to the reward slots at once until a fourth item or an explicit finish
// sets the finished flag. The shop's request copies those rewards into the second record, which
// lets the payment work after the next run has cleared the slots. Slots are addressed by bare
// number, so the registered order and the indexes used below must change together.
constexpr int kPrices[8] = {30, 32, 34, 36, 36, 38, 38, 38};
// The sum of the eight prices: 30+32+34+36+36+38+38+38 = 282. It must be updated with the table,
// because the affordable-run count divides by it.
constexpr int kBlockCost = 282;
constexpr const char* kPaidRunKey = "snowman_rider_paid_run";

// The order fixes the indexes: 0 tickets, 1 finished, 2 run number, 3 to 7 reward kinds, 8 to 12
// amounts, 13 lane, 14 bought, 15 guide step. The amount of the reward at slot s is therefore at s
// + 5.
const bool kSlotsRegistered = registerRecordSlots(
    "snowman_rider_config",
    {countSlot("tickets"),
     flagSlot("run finished"),
     rangeSlot("run number", 0, kRecordCountCap, 1),
     repeated(rangeSlot("reward kind of reward slot 0..3 (-1 empty)", -1, kItemKindCount - 1, -1), 4),
     rangeSlot("kind of reward slot 4 (coins)", -1, kItemKindCount - 1, 11),
     repeated(countSlot("amount of reward slot 0..3"), 4),
     countSlot("coins collected in the run"),
     rangeSlot("rider lane", -1, 1),
     flagSlot("this run's rewards bought"),
     guideSlot("guide step")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("snowman_rider_config", 16);
    return r;
}

// Run number, then five kinds and five amounts: the rewards the shop's request offered.
const bool kPurchaseSlotsRegistered = registerRecordSlots(
    "snowman_rider_purchase",
    {countSlot("run number of the request"),
     repeated(rangeSlot("reward kind 0..4 offered (-1 empty)", -1, kItemKindCount - 1, -1), 5),
     repeated(countSlot("amount of reward 0..4 offered"), 5)});

PackedRecord& purchaseCopy() {
    (void)kPurchaseSlotsRegistered;
    // Eleven values: the run number at 0, kinds at 1 to 5 and amounts at 6 to 10.
    static PackedRecord r("snowman_rider_purchase", 11);
    return r;
}

// Returns a reference into the record's values; writing through it does not save, so callers
// finish with record().save().
std::int32_t& slot(int i) { return record().values()[static_cast<std::size_t>(i)]; }

struct Placed {
    int cell, kind, amount;
};

// Writes over whatever the cell held, so the last placement wins when a cell is named twice. Cells
// must be below 60, as the index is not checked.
void place(RiderTrack& t, int lane, std::initializer_list<Placed> cells) {
    for (const Placed& p : cells) t[static_cast<std::size_t>(lane)][static_cast<std::size_t>(p.cell)] = {p.kind, p.amount};
}

void placeCoins(RiderTrack& t, int lane, std::initializer_list<int> cells) {
    for (int c : cells) t[static_cast<std::size_t>(lane)][static_cast<std::size_t>(c)] = {kRiderCoinPile, 900};
}

// Every lane gets the finish at cell 55, so the run can end in whichever lane the rider is; other
// cells start with kind -1.
RiderTrack emptyTrack() {
    RiderTrack t{};
    for (auto& lane : t) lane[kRiderFinishCell] = {kRiderFinishKind, 0};
    return t;
}

}  // namespace

int snowmanRiderSecondsLeft() { return activityTimeLeft(kActivitySnowmanRider, kRiderWindow); }

std::vector<std::int32_t>& snowmanRiderRecord() { return record().values(); }
void saveSnowmanRider() { record().save(); }

void resetSnowmanRider() {
    // Slot 15 is kept so that the guide does not start over with a new round.
    auto& v = record().freshKeeping(16, {15});
    // Exactly the price of run 1, so a new round begins with one run affordable.
    v[0] = 30;
    v[2] = 1;
    for (int s = 3; s <= 6; ++s) v[static_cast<std::size_t>(s)] = -1;
    v[7] = kRiderCoinBag;
    record().save();
    // Run numbers start again at 1, so a paid mark left from the last round could make the new run
    // 1 free.
    storeInt(kPaidRunKey, 0);
}

void addSnowmanRiderTickets(int n) { record().addFloored(0, n); }
int snowmanRiderTickets() { return record().get(0); }
int snowmanRiderRunNumber() { return record().get(2); }
// Runs outside the table use its ends: run 0 costs 30 and run 12 costs 38.
int snowmanRiderPriceOf(int run) { return kPrices[std::clamp(run, 1, 8) - 1]; }
int snowmanRiderRunPrice() { return snowmanRiderPriceOf(snowmanRiderRunNumber()); }
bool hasSnowmanRiderTickets() { return snowmanRiderTickets() >= snowmanRiderRunPrice(); }
bool snowmanRiderRunFinished() { return record().get(1) == 1; }
bool snowmanRiderRunBought() { return record().get(14) == 1; }
int snowmanRiderLane() { return std::clamp(record().get(13), -1, 1); }
void setSnowmanRiderLane(int lane) { record().set(13, std::clamp(lane, -1, 1)); }
void markSnowmanRiderBought() { record().set(14, 1); }

void startNextSnowmanRiderRun() {
    record().values();
    for (int s = 3; s <= 6; ++s) slot(s) = -1;
    slot(7) = kRiderCoinBag;
    // Clears the amounts, the coins, the lane and the bought flag; tickets (0) and the guide step
    // (15) carry over.
    for (int s = 8; s <= 14; ++s) slot(s) = 0;
    slot(1) = 0;
    slot(2) += 1;
    record().save();
}

int snowmanRiderGuideStep() { return record().get(15); }
void setSnowmanRiderGuideStep(int step) { record().set(15, step); }

RiderRunsAffordable snowmanRiderRunsAffordable() {
    RiderRunsAffordable r;
    int n = std::max(1, snowmanRiderRunNumber());
    int t = std::max(0, snowmanRiderTickets());
    // Spends the tickets run by run: 100 at run 1 pay 30, 32 and 34, leaving 4 against a price of
    // 36, so runs is 3.
    while (n <= 8) {
        const int price = kPrices[n - 1];
        if (t < price) {
            r.left = t;
            r.nextPrice = price;
            return r;
        }
        ++r.runs;
        t -= price;
        ++n;
    }
    // Past the eighth run the count walks whole blocks of the first eight prices.
    r.runs += t / kBlockCost * 8;
    t %= kBlockCost;
    int i = 0;
    // The remainder is below 282, the sum of all eight prices, so this stops at index 7 at the
    // latest and never reads past the table.
    while (t >= kPrices[i]) {
        ++r.runs;
        t -= kPrices[i];
        ++i;
    }
    r.left = t;
    r.nextPrice = kPrices[i];
    return r;
}

bool chargeSnowmanRiderRun() {
    const int run = snowmanRiderRunNumber();
    // Already paid for this run, as after a restart in the middle of it, so no tickets are taken.
    if (getStoredInt(kPaidRunKey, 0) == run) return true;
    if (!hasSnowmanRiderTickets()) return false;
    // The price and the run it paid for are written in the same frame.
    addSnowmanRiderTickets(-snowmanRiderRunPrice());
    storeInt(kPaidRunKey, run);
    return true;
}

bool snowmanRiderRunPaid() { return getStoredInt(kPaidRunKey, 0) == snowmanRiderRunNumber(); }

RiderTrack snowmanRiderTrack(int run) {
    // A drawn track is not stored, so each call for run 3 or later gives a new one; the caller has
    // to keep the one it plays.
    if (run >= 3) return randomSnowmanRiderTrack();
    RiderTrack t = emptyTrack();
    if (run <= 1) {
        place(t, 0, {{9, 5, 6}, {17, 21, 900}, {18, 11, 10000}, {19, 21, 900}, {24, 1, 3}, {28, 21, 900},
                     {29, 11, 10000}, {30, 21, 900}, {37, 3, 10}, {42, 21, 900}, {43, 21, 900}, {48, 2, 20}});
        placeCoins(t, 1, {13, 14, 16, 20, 21, 22, 26, 27, 31, 32, 39, 40, 45, 46});
        place(t, 1, {{9, 0, 3}, {24, 2, 20}, {37, 1, 3}, {48, 1, 3}});
        place(t, 2, {{9, 6, 6}, {15, 21, 900}, {24, 4, 6}, {33, 21, 900}, {34, 11, 10000}, {35, 21, 900},
                     {37, 0, 3}, {48, 4, 6}});
        return t;
    }
    placeCoins(t, 0, {4, 5, 15, 16, 20, 21, 38, 39, 40, 41});
    place(t, 0, {{11, 4, 3}, {23, 1, 3}, {25, 11, 10000}, {34, 2, 20}, {45, 3, 10}});
    placeCoins(t, 1, {2, 3, 13, 14, 27, 28, 29, 31, 32, 36, 43});
    place(t, 1, {{7, 21, 0}, {8, 11, 900}, {9, 21, 10000}, {11, 1, 6}, {18, 11, 10000}, {23, 0, 3}, {34, 1, 3},
                 {45, 4, 10}});
    placeCoins(t, 2, {4, 5, 15, 16, 20, 21, 38, 39, 40, 41});
    place(t, 2, {{11, 2, 20}, {23, 5, 6}, {25, 11, 10000}, {34, 4, 6}, {45, 0, 3}});
    return t;
}

RiderTrack randomSnowmanRiderTrack() {
    static constexpr int kBase[7] = {3, 3, 10, 5, 5, 5, 5};
    static constexpr int kRange[7] = {5, 5, 15, 10, 10, 10, 10};
    RiderTrack t = emptyTrack();
    for (auto& lane : t) {
        int items = 0;
        // Cells 0 and 1 stay empty. The fourth item falls on cell 48 and ends the loop, so nothing
        // but the finish lies beyond it.
        for (int c = 2; c < kRiderCells && items < 4; ++c) {
            if (c == kRiderFinishCell) continue;
            if (c == 11 || c == 23 || c == 35 || c == 48) {
                const int k = randomInt() % 7;
                // Kind 2, for example, gives 10 plus 0 to 14, so 10 to 24. The remainder also
                // indexes the tables, so randomInt() must not return a negative number.
                lane[static_cast<std::size_t>(c)] = {k, kBase[k] + randomInt() % kRange[k]};
                ++items;
                continue;
            }
            const int r = randomInt() % 100;
            // Of 100 equally likely values, 20 give a coin pile, 2 a coin bag and 78 leave the
            // cell empty.
            if (r < 20) lane[static_cast<std::size_t>(c)] = {kRiderCoinPile, 900};
            else if (r >= 98) lane[static_cast<std::size_t>(c)] = {kRiderCoinBag, 10000};
        }
    }
    return t;
}

RiderPick pickSnowmanRiderItem(const RiderCell& cell) {
    if (cell.kind < 0 || cell.kind == kRiderFinishKind || snowmanRiderRunFinished()) return RiderPick::None;
    record().values();
    if (cell.kind == kRiderCoinPile || cell.kind == kRiderCoinBag) {
        // Slot 12 is also the amount of the fifth reward, so collected coins appear in the rewards
        // without another step. The sum is made in 64 bits and clamped, so it cannot overflow.
        slot(12) = clampToInt32(std::int64_t{slot(12)} + std::max(0, cell.amount));
        record().save();
        return RiderPick::Coins;
    }
    for (int s = 0; s < 4; ++s) {
        // The first slot with kind -1 takes the item, and a repeated kind takes a slot of its own
        // instead of adding to the earlier amount.
        if (slot(3 + s) != -1) continue;
        slot(3 + s) = cell.kind;
        slot(8 + s) = cell.amount;
        // Set before the save, so the fourth item and the finished flag are stored together.
        if (s == 3) slot(1) = 1;
        record().save();
        return s == 3 ? RiderPick::LastItem : RiderPick::Item;
    }
    return RiderPick::None;
}

void finishSnowmanRiderRun() { record().set(1, 1); }

std::array<RiderReward, kRiderRewardSlots> snowmanRiderRewards() {
    std::array<RiderReward, kRiderRewardSlots> out{};
    for (int k = 0; k < kRiderRewardSlots; ++k)
        out[static_cast<std::size_t>(k)] = {record().get(3 + k), record().get(8 + k)};
    return out;
}

void requestSnowmanRiderPurchase() {
    auto& copy = purchaseCopy().values();
    // Replaces an earlier request that has not been paid yet; one copy is held at a time.
    copy.assign(11, 0);
    copy[0] = snowmanRiderRunNumber();
    const auto rewards = snowmanRiderRewards();
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        copy[1 + k] = rewards[k].kind;
        copy[6 + k] = rewards[k].amount;
    }
    purchaseCopy().save();
}

std::vector<RiderReward> paySnowmanRiderPurchase() {
    std::vector<RiderReward> granted;
    int run = purchaseCopy().get(0);
    if (run > 0) {
        for (int k = 0; k < kRiderRewardSlots; ++k) granted.push_back({purchaseCopy().get(1 + k), purchaseCopy().get(6 + k)});
        // Emptied before the items are granted, so the same copy cannot be paid by a second
        // report.
        purchaseCopy().reset();
    } else if (snowmanRiderRunFinished() && !snowmanRiderRunBought()) {
        // A report with no stored request pays the finished run it can only be for.
        run = snowmanRiderRunNumber();
        for (const RiderReward& r : snowmanRiderRewards()) granted.push_back(r);
    } else {
        return granted;
    }
    // If the player has moved on, say the copy is from run 4 and run 5 is under way, run 5 stays
    // unmarked and can still be bought.
    if (run == snowmanRiderRunNumber()) markSnowmanRiderBought();
    // Drops unfilled slots and a coin reward of 0, so the caller gets just what is added to the
    // inventory.
    std::erase_if(granted, [](const RiderReward& r) { return r.kind < 0 || r.amount <= 0; });
    for (const RiderReward& r : granted) addItemCount(r.kind, r.amount);
    return granted;
}

}  // namespace game
