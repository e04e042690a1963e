// Treasure express: the record "treasure_express_config", its prize tables, the spin rule, the
// restart and the purchase of the loaded train (activity 9).
#include "game/events/express/treasure_express_state.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the whole event in one packed record of nine integers and derives prizes, price and
// purchase request from it. A spin picks an offset for the light, turns it into a stop and stores
// that board position in the next carriage. Four spins fill the train, after which a restart or a
// delivered purchase empties it. The parity of the run count selects the prize amounts, the price
// and the request together, so starting a new run switches all three. Carriages hold positions,
// not amounts, so a prize is valued when it is read.
enum Slot { kTickets = 0, kFree = 1, kPosition = 2, kLoaded = 3, kCarriage0 = 4, kRuns = 8 };
constexpr int kSlots = 9;

// Indexed by board position, in step with both count tables. Item 0 is a real prize (positions 4
// and 6), so "no prize" is -1. Item 11 sits at 2 and 8, the positions
// isTreasureExpressCoinPosition tests.
constexpr int kItems[kTreasureExpressPositions] = {1, 3, 11, 4, 0, 2, 0, 5, 11, 6, 1, 2};
constexpr int kCountsEven[kTreasureExpressPositions] = {1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
constexpr int kCountsOdd[kTreasureExpressPositions] = {3, 4, 50000, 4, 3, 10, 5, 4, 30000, 4, 5, 10};

// The order must follow the Slot enum: the repeated entry covers slots 4 to 7, which puts the run
// count at 8.
const bool kSlotsRegistered = registerRecordSlots(
    "treasure_express_config",
    {countSlot("tickets"),
     rangeSlot("free restarts left (below 1: paid)", -kRecordCountCap, kRecordCountCap),
     rangeSlot("position of the light", 0, 11),
     clamped(rangeSlot("prizes loaded", 0, 4)),
     repeated(rangeSlot("board position of the prize in carriage 0..3", 0, 11), 4),
     countSlot("runs started")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("treasure_express_config", kSlots);
    return r;
}

bool onBoard(int position) { return position >= 0 && position < kTreasureExpressPositions; }
bool oddRun() { return record().get(kRuns) % 2 != 0; }
}  // namespace

void loadTreasureExpressRecord() { record().load(); }
void saveTreasureExpressRecord() { record().save(); }

int treasureExpressTimeLeft() { return activityTimeLeft(9, 86400); }

void treasureExpressResetRound() {
    const int runs = record().get(kRuns);
    auto& v = record().freshKeeping(kSlots, {});
    v[kTickets] = 10;
    v[kFree] = 1;
    v[kPosition] = 8;
    v[kRuns] = runs + 1;
    record().save();
}

int treasureExpressTickets() { return record().get(kTickets); }
int treasureExpressFreeRestarts() { return record().get(kFree); }
int treasureExpressPosition() {
    const int p = record().get(kPosition);
    return onBoard(p) ? p : 0;
}
int treasureExpressCollectedCount() { return std::clamp(record().get(kLoaded), 0, kTreasureExpressCarriages); }
// The stored value is returned unchecked, so callers test it against the board before using it as
// a table index.
int treasureExpressCollectedAt(int carriage) {
    if (carriage < 0 || carriage >= kTreasureExpressCarriages) return -1;
    return record().get(kCarriage0 + carriage);
}
int treasureExpressRunCount() { return record().get(kRuns); }
void addTreasureExpressTickets(int n) { record().addFloored(kTickets, n); }

int treasureExpressPrizeItem(int position) { return onBoard(position) ? kItems[position] : -1; }
int treasureExpressPrizeCount(int position) {
    if (!onBoard(position)) return 0;
    return oddRun() ? kCountsOdd[position] : kCountsEven[position];
}
ExpressPrize treasureExpressPrize(int position) {
    if (!onBoard(position)) return {};
    return {position, treasureExpressPrizeItem(position), treasureExpressPrizeCount(position)};
}
bool isTreasureExpressCoinPosition(int position) { return position == 2 || position == 8; }

int treasureExpressPurchaseRequest() { return oddRun() ? 83 : 82; }
std::string treasureExpressPrice() { return oddRun() ? "US$6.99" : "US$2.99"; }

// The forced offset cancels p: p + (13 - p) + 25 is 38, which stops at 2, and 6 more stops at 8.
// From p = 8 the offsets are 5 and 11. The plain draw of 0 to 11 may also land on a coin prize.
int chooseTreasureExpressOffset(const std::function<int()>& draw) {
    const int p = treasureExpressPosition();
    const int loaded = treasureExpressCollectedCount();
    auto noCoinIn = [](int carriages) {
        for (int i = 0; i < carriages; ++i)
            if (isTreasureExpressCoinPosition(treasureExpressCollectedAt(i))) return false;
        return true;
    };
    int a = draw() % 12;
    if (loaded == 2 && noCoinIn(2) && draw() % 100 <= 49) a = 6 * (draw() % 2) - p + 13;
    if (loaded == 3 && noCoinIn(3)) a = 6 * (draw() % 2) - p + 13;
    return a;
}

ExpressSpin spinTreasureExpressStored(const std::function<int()>& draw) {
    ExpressSpin spin;
    const int loaded = treasureExpressCollectedCount();
    if (loaded >= kTreasureExpressCarriages) {
        spin.result = ExpressSpin::Result::Full;
        return spin;
    }
    // The result returned here is still the struct's default, TooFew.
    if (treasureExpressTickets() < kTreasureExpressSpinCost) return spin;
    spin.result = ExpressSpin::Result::Spun;
    spin.from = treasureExpressPosition();
    // The offset depends on the stored position and loaded count, so it is chosen before either is
    // overwritten.
    spin.offset = chooseTreasureExpressOffset(draw);
    spin.stop = treasureExpressStop(spin.from, spin.offset);
    spin.carriage = std::min(loaded, 3);
    auto& v = record().values();
    v[kTickets] = std::max(0, v[kTickets] - kTreasureExpressSpinCost);
    v[kPosition] = spin.stop;
    v[kCarriage0 + spin.carriage] = spin.stop;
    v[kLoaded] = loaded + 1;
    record().save();
    return spin;
}

ExpressRestart restartTreasureExpress() {
    if (treasureExpressCollectedCount() < kTreasureExpressCarriages) return ExpressRestart::NotFull;
    if (treasureExpressFreeRestarts() < 1) {
        if (getCoins() < kTreasureExpressRestartCoins) return ExpressRestart::NeedsCoins;
        addCoins(-kTreasureExpressRestartCoins);
    }
    auto& v = record().values();
    v[kLoaded] = 0;
    // Paid restarts count down too, so the value goes 1, 0, -1; anything below 1 means the next
    // one costs coins. The run count stays, and with it the prize table.
    v[kFree] -= 1;
    record().save();
    return ExpressRestart::Done;
}

std::array<ExpressPrize, kTreasureExpressCarriages> payTreasureExpressTrain() {
    std::array<ExpressPrize, kTreasureExpressCarriages> paid{};
    for (int i = 0; i < kTreasureExpressCarriages; ++i) {
        const int q = treasureExpressCollectedAt(i);
        if (!onBoard(q)) {
            ENGINE_LOG_WARN("treasure express: carriage %d holds position %d, not paid", i, q);
            continue;
        }
        // Prizes keep their carriage's index, so a skipped carriage leaves a gap and does not
        // shift the others.
        paid[static_cast<std::size_t>(i)] = treasureExpressPrize(q);
    }
    record().set(kLoaded, 0);
    for (const ExpressPrize& prize : paid)
        if (prize.item >= 0) addItemCount(prize.item, prize.count);
    return paid;
}

}  // namespace game
