// Farm record "farm_config": slots, first entry, experience and levels, factory queues, barn, orders.
#include "game/farm/farm_state.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/app/game_clock.h"
#include "game/app/packed_record.h"

namespace game {

namespace {

// Keeps the whole farm in one packed record of integers and applies the rules of production, cash,
// levels, barn and orders to it. Small getters and setters turn a factory, product or order number
// into a record slot, and the actions are built on them. A product goes from a factory's queue to
// its storage and from there to the barn. Only queue slot 0 is in production, timed from the
// factory's single start time, where a value below 1 means idle. initFarmData tells a new farm by
// the record's contents, so it belongs after loadFarmConfig.
constexpr int kOpened = 0;
constexpr int kQueue = 1;
constexpr int kStartTime = 6;
constexpr int kStorage = 7;
constexpr int kCapacity = 13;
// An empty queue slot still takes this long to pass when the clock settles a factory.
constexpr int kEmptySlotSeconds = 150;

// The farm's slots: four counters, eight factories of eighteen, the barn, three orders, customers, unlocks.
std::vector<RecordSlot> farmSlots() {
    // The entries are laid out in record order, so they must add up to the bases in EFarmConfig.
    // Adding or dropping one here shifts the meaning of every slot after it.
    std::vector<RecordSlot> t{countSlot("farm level"), anySlot("experience within the level"), anySlot("farm cash"),
                              countSlot("barn level")};
    const RecordSlot product = rangeSlot("product (-1 empty)", -1, kFarmProductCount - 1, -1);
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        t.push_back(flagSlot("factory opened"));
        t.push_back(repeated(product, kFarmQueueSlots));
        t.push_back(timeSlot("start time of the first queued product"));
        t.push_back(repeated(product, kFarmStorageSlots));
        t.push_back(rangeSlot("queue capacity", 0, kFarmQueueSlots));
        // Fourteen slots are used per factory and four pad it to the stride of 18. The last
        // factory has no padding: 4 + 7 * 18 + 14 = 144, and the five unused slots below lead to
        // the barn base, 149.
        if (f + 1 < kFarmFactoryCount) t.push_back(repeated(anySlot("not used"), 4));
    }
    t.push_back(repeated(anySlot("not used"), 5));
    t.push_back(repeated(countSlot("barn count of product 0..23"), kFarmProductCount));
    t.push_back(anySlot("not used"));
    t.push_back(repeated(rangeSlot("order row: counts, products, kinds and amounts", -1, kRecordCountCap),
                         kFarmOrderCount * kFarmOrderLength));
    t.push_back(anySlot("not used"));
    t.push_back(repeated(indexSlot("customer picture of order 0..2", kFarmNpcCount), kFarmOrderCount));
    t.push_back(repeated(flagSlot("product 0..23 unlocked"), kFarmProductCount));
    return t;
}

const bool kSlotsRegistered = registerRecordSlots("farm_config", farmSlots());

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on first use and shared by every function here, so all of them see the same values.
    static PackedRecord r("farm_config", kFarmConfigLength);
    return r;
}

bool gLevelUp = false;
// The handler lives inside a function so that it exists as soon as it is asked for, even when
// another file registers during static initialisation.
std::function<void()>& levelUpHandler() {
    static std::function<void()> handler;
    return handler;
}

// The flag is a plain global and would outlive a reset of the process state, so the hook clears
// it.
const bool kResetRegistered = [] {
    engine::addResetHook("farm level-up flag", [] { gLevelUp = false; });
    return true;
}();

// A negative index turns into a huge unsigned number, so one comparison rejects both ends.
bool inRange(int i, int size) { return static_cast<unsigned>(i) < static_cast<unsigned>(size); }

// Record slot of a factory's field, or -1 (logged) for a factory outside 0..7 or an index past its field.
int factorySlot(FarmFactoryType f, int field, int index = 0, int count = 1) {
    if (!inRange(f, kFarmFactoryCount) || !inRange(index, count)) {
        ENGINE_LOG_WARN("farm: factory %d slot %d out of range", f, index);
        return -1;
    }
    // For example, storage place 3 of factory 2 is 4 + 18 * 2 + 7 + 3 = 50.
    return kFarmFactoryBase + kFarmFactoryStride * f + field + index;
}

// Serves both the barn counts and the unlock flags, depending on the base. Callers must test for
// -1 before they touch the record.
int productSlot(int base, FarmProductType p) {
    if (!inRange(p, kFarmProductCount)) {
        ENGINE_LOG_WARN("farm: product %d out of range", p);
        return -1;
    }
    return base + p;
}

// Clock values are 64-bit but record slots hold 32 bits, so a time is held at the limit instead of
// wrapping round.
std::int32_t clampClock(std::int64_t t) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- record and slots ----

void loadFarmConfig() {
    (void)kResetRegistered;
    record().load();
}
void saveFarmConfig() { record().save(); }
std::int32_t farmConfigValue(int slot) { return record().get(slot); }
void setFarmConfigValue(int slot, std::int32_t value) { record().set(slot, value); }
void addFarmConfigValue(int slot, std::int32_t delta) { record().change(slot, delta); }

int farmLevel() { return record().get(kFarmLevel); }
int farmExp() { return record().get(kFarmExp); }
int farmCash() { return record().get(kFarmCash); }
int farmBarnLevel() { return record().get(kFarmBarnLevel); }

void addFarmCash(int n) {
    record().change(kFarmCash, n);
    engine::Notifications::instance().post("farm_cash_change");
}

// Raises at most one level per call, and only when experience goes past the need, not when it
// equals it. With a need of 100, going from 90 to 100 changes nothing, while going to 120 raises
// the level and leaves 20. The need is read before the handler runs, so the amount taken off is
// that of the level being left.
void addFarmExp(int n) {
    PackedRecord& r = record();
    r.change(kFarmExp, n);
    const int need = farmUpgradeExp(r.get(kFarmLevel));
    if (r.get(kFarmExp) > need) {
        // The popup is built before the level rises: it shows and pays the level being left.
        gLevelUp = true;
        // Calling an empty std::function throws, so the farm must also work with no handler
        // registered.
        if (levelUpHandler()) levelUpHandler()();
        r.set(kFarmExp, clampClock(static_cast<std::int64_t>(r.get(kFarmExp)) - need));
        r.change(kFarmLevel, 1);
    }
    engine::Notifications::instance().post("farm_exp_change");
}

bool isFarmLevelUp() { return gLevelUp; }
void setFarmLevelUp(bool on) { gLevelUp = on; }
std::function<void()> setFarmLevelUpHandler(std::function<void()> handler) {
    return std::exchange(levelUpHandler(), std::move(handler));
}

void initFarmData() {
    PackedRecord& r = record();
    // Product 0 is among the products unlocked below, so its flag marks the farm as set up and a
    // second call changes nothing.
    if (r.get(kFarmUnlockBase) != 0) return;
    for (int p : kFarmInitUnlockProducts) r.set(kFarmUnlockBase + p, 1);
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        // Empty places need an explicit -1, because 0 is a real product and a zeroed record would
        // read as full of product 0.
        for (int i = 0; i < kFarmStorageSlots; ++i) r.set(factorySlot(f, kStorage, i, kFarmStorageSlots), -1);
        for (int i = 0; i < kFarmQueueSlots; ++i) r.set(factorySlot(f, kQueue, i, kFarmQueueSlots), -1);
    }
    for (int o = 0; o < kFarmOrderCount; ++o) {
        saveFarmOrder(o, farmStartOrder(o));
        r.set(kFarmNpcBase + o, o);
    }
    addFarmCash(100);
}

// ---- factories ----

bool farmFactoryLinked(FarmFactoryType f) {
    const int s = factorySlot(f, kOpened);
    return s >= 0 && record().get(s) != 0;
}

void setFarmFactoryOpened(FarmFactoryType f) {
    const int s = factorySlot(f, kOpened);
    if (s >= 0) record().set(s, 1);
}

int farmFactoryProductAt(FarmFactoryType f, int i) {
    const int s = factorySlot(f, kQueue, i, kFarmQueueSlots);
    return s >= 0 ? record().get(s) : -1;
}

void setFarmFactoryProduct(FarmFactoryType f, int i, int product) {
    const int s = factorySlot(f, kQueue, i, kFarmQueueSlots);
    if (s >= 0) record().set(s, product);
}

std::int32_t farmFactoryStartTime(FarmFactoryType f) {
    const int s = factorySlot(f, kStartTime);
    return s >= 0 ? record().get(s) : 0;
}

void startFarmFactory(FarmFactoryType f, std::int32_t time) {
    const int s = factorySlot(f, kStartTime);
    if (s >= 0) record().set(s, time);
}

// This getter can write: a stored capacity of 0 or 1, as in a new record, is raised to 2 in the
// record itself. Larger values are capped at 5 for the caller only, so loops over the queue stay
// inside its slots.
int farmQueueCapacity(FarmFactoryType f) {
    const int s = factorySlot(f, kCapacity);
    if (s < 0) return 2;
    if (record().get(s) <= 1) record().set(s, 2);
    return std::min(record().get(s), kFarmQueueSlots);
}

void setFarmQueueCapacity(FarmFactoryType f, int capacity) {
    const int s = factorySlot(f, kCapacity);
    if (s >= 0) record().set(s, capacity);
}

int farmFreeQueueSlot(FarmFactoryType f) {
    const int c = farmQueueCapacity(f);
    for (int i = 0; i < c; ++i) {
        if (farmFactoryProductAt(f, i) == -1) return i;
    }
    return -1;
}

// Closes the gaps in the queue without changing the order: -1, 4, -1, 5 becomes 4, 5, -1, -1. Each
// empty place takes the nearest product behind it. The start time is left alone, so the caller
// must set it when the head changes.
void advanceFarmFactory(FarmFactoryType f) {
    if (!inRange(f, kFarmFactoryCount)) return;
    const int c = farmQueueCapacity(f);
    for (int i = 0; i < c; ++i) {
        if (farmFactoryProductAt(f, i) != -1) continue;
        for (int j = i + 1; j < c; ++j) {
            const int p = farmFactoryProductAt(f, j);
            if (p == -1) continue;
            setFarmFactoryProduct(f, i, p);
            setFarmFactoryProduct(f, j, -1);
            break;
        }
    }
}

int farmFactoryStorageSlot(FarmFactoryType f, int i) {
    const int s = factorySlot(f, kStorage, i, kFarmStorageSlots);
    return s >= 0 ? record().get(s) : -1;
}

void setFarmFactoryTop(FarmFactoryType f, int i, int product) {
    const int s = factorySlot(f, kStorage, i, kFarmStorageSlots);
    if (s >= 0) record().set(s, product);
}

int farmFreeStorageSlot(FarmFactoryType f) {
    if (!inRange(f, kFarmFactoryCount)) return -1;
    for (int i = 0; i < kFarmStorageSlots; ++i) {
        if (farmFactoryStorageSlot(f, i) == -1) return i;
    }
    return -1;
}

int farmStoredCount(FarmFactoryType f) {
    if (!inRange(f, kFarmFactoryCount)) return 0;
    int n = 0;
    for (int i = 0; i < kFarmStorageSlots; ++i) n += farmFactoryStorageSlot(f, i) != -1;
    return n;
}

bool isFarmStorageFull(FarmFactoryType f) {
    return inRange(f, kFarmFactoryCount) && farmStoredCount(f) == kFarmStorageSlots;
}
bool isFarmStorageEmpty(FarmFactoryType f) { return farmStoredCount(f) == 0; }

// Busy needs both a head product and room to store it; with full storage the head only waits.
bool farmFactoryBusy(FarmFactoryType f) {
    return inRange(f, kFarmFactoryCount) && farmFactoryProductAt(f, 0) != -1 && farmFreeStorageSlot(f) >= 0;
}

// Replays the time that passed while nobody was watching, one queue slot after another. Each
// finished product moves the start on by its own duration, so spare time counts for the next. Say
// the start is 1000, now is 1500 and two products take 300 and 600 s: the first is stored, the
// start becomes 1300, and the second stays queued with 200 s already done.
void checkFarmOnStart() {
    const std::int64_t now = gameClockSeconds();
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        if (!farmFactoryLinked(f)) continue;
        const int c = farmQueueCapacity(f);
        std::int64_t start = farmFactoryStartTime(f);
        // A start below 1 marks an idle factory. Measured from 0, every product would look
        // finished.
        if (start < 1) continue;
        for (int k = 0; k < c; ++k) {
            const int product = farmFactoryProductAt(f, k);
            const int t = product == -1 ? kEmptySlotSeconds : farmProduceSeconds(product);
            if (now - start < t) break;
            const int s = farmFreeStorageSlot(f);
            // With no room the product stays queued and the start does not move, so nothing is
            // lost.
            if (s < 0) continue;
            // For an empty queue slot this writes -1 into a place that is already empty, so only
            // the clock moves on.
            setFarmFactoryTop(f, s, product);
            setFarmFactoryProduct(f, k, -1);
            start += t;
            startFarmFactory(f, clampClock(start));
        }
        // Compacted only after the loop, because the loop walks the queue by index and would skip
        // products if they moved under it.
        advanceFarmFactory(f);
    }
}

// ---- a factory's actions ----

int farmFinishNowPrice(FarmFactoryType f) {
    const int p = farmFactoryProductAt(f, 0);
    if (p == -1) return 0;
    const double need = farmProduceSeconds(p);
    // A clock set back must not price the product above making it again.
    const double elapsed = std::clamp<double>(static_cast<double>(gameClockSeconds() - farmFactoryStartTime(f)), 0.0, need);
    // The price falls with the time already spent. A product of 600 s and cost 200, 150 s in,
    // costs (1 - 0.25) * 200 = 150. The fraction is cut off, and a product that is already due
    // still costs 1.
    return std::max(1, static_cast<int>((1.0 - elapsed / need) * farmProduceCost(p)));
}

FarmAction farmFinishNow(FarmFactoryType f) {
    // farmFinishFront returns silently when the queue is empty or storage is full, so both are
    // tested here before cash is taken.
    if (farmFactoryProductAt(f, 0) == -1 || farmFreeStorageSlot(f) < 0) return FarmAction::Nothing;
    const int price = farmFinishNowPrice(f);
    if (farmCash() < price) return FarmAction::NoCash;
    addFarmCash(-price);
    farmFinishFront(f);
    return FarmAction::Done;
}

void farmFinishFront(FarmFactoryType f) {
    const int p = farmFactoryProductAt(f, 0);
    const int s = farmFreeStorageSlot(f);
    if (p == -1 || s < 0) return;
    setFarmFactoryTop(f, s, p);
    setFarmFactoryProduct(f, 0, -1);
    advanceFarmFactory(f);
    const bool next = farmFactoryProductAt(f, 0) != -1 && farmFreeStorageSlot(f) >= 0;
    // The next product starts from now, not from when the last one was due, unlike in
    // checkFarmOnStart. With nothing queued or no room left, 0 marks the factory idle until
    // resumeIdleFarmFactory starts it.
    startFarmFactory(f, next ? clampClock(gameClockSeconds()) : 0);
}

FarmAction farmBuyQueueSlot(FarmFactoryType f, int lock) {
    // A lower lock would shrink the queue and strand the products behind it.
    if (lock < 2 || lock > 4 || !inRange(f, kFarmFactoryCount) || lock < farmQueueCapacity(f)) return FarmAction::Nothing;
    const int price = farmFactoryExtendCost(f, lock);
    if (farmCash() < price) return FarmAction::NoCash;
    addFarmCash(-price);
    // The lock is the 0-based index of the queue slot it covers, so opening lock 3 at capacity 3
    // gives capacity 4.
    setFarmQueueCapacity(f, lock + 1);
    return FarmAction::Done;
}

FarmAction farmQueueProduct(FarmFactoryType f, FarmProductType product) {
    // The test for a negative product is needed besides the division: -1 / 3 is 0 in C++, so -1
    // would pass as a product of factory 0.
    if (!inRange(f, kFarmFactoryCount) || product / 3 != f || product < 0) return FarmAction::Nothing;
    if (!isFarmProductUnlocked(product)) return FarmAction::Locked;
    const int slot = farmFreeQueueSlot(f);
    if (slot < 0) return FarmAction::QueueFull;
    const int cost = farmProduceCost(product);
    if (farmCash() < cost) return FarmAction::NoCash;
    // Cash leaves only after every refusal has been ruled out, so a failed attempt costs nothing.
    addFarmCash(-cost);
    setFarmFactoryProduct(f, slot, product);
    // A head queued into full storage waits idle (a stale start would finish it at once later).
    if (slot == 0) startFarmFactory(f, farmFreeStorageSlot(f) >= 0 ? clampClock(gameClockSeconds()) : 0);
    return FarmAction::Done;
}

FarmAction farmCollectStorage(FarmFactoryType f, int s) {
    const int product = farmFactoryStorageSlot(f, s);
    if (product == -1) return FarmAction::Nothing;
    // Tested before the storage place is emptied, so that a full barn leaves the product where it
    // is. The capacity table is read at the barn level plus one.
    if (farmBarnTotal() >= farmBarnCapacity(farmBarnLevel() + 1)) return FarmAction::BarnFull;
    setFarmFactoryTop(f, s, -1);
    addFarmBarnItem(product, 1);
    // The place just freed may be what a waiting head needed; its time starts to run here.
    resumeIdleFarmFactory(f);
    return FarmAction::Done;
}

// Finishes at most one product per call. The idle head has to be resumed first: its start of 0
// would otherwise make it look long overdue.
bool advanceFarmFactoryByClock(FarmFactoryType f) {
    resumeIdleFarmFactory(f);
    const int p = farmFactoryProductAt(f, 0);
    if (p == -1 || farmFreeStorageSlot(f) < 0) return false;
    if (gameClockSeconds() - farmFactoryStartTime(f) < farmProduceSeconds(p)) return false;
    farmFinishFront(f);
    return true;
}

void resumeIdleFarmFactory(FarmFactoryType f) {
    if (farmFactoryProductAt(f, 0) == -1 || farmFreeStorageSlot(f) < 0 || farmFactoryStartTime(f) >= 1) return;
    startFarmFactory(f, clampClock(gameClockSeconds()));
}

// ---- products, barn, orders ----

bool isFarmProductUnlocked(FarmProductType p) {
    const int s = productSlot(kFarmUnlockBase, p);
    return s >= 0 && record().get(s) != 0;
}

// The result is the state before the call, so false means newly unlocked, but also a product
// number out of range.
bool unlockFarmProduct(FarmProductType p) {
    const int s = productSlot(kFarmUnlockBase, p);
    if (s < 0) return false;
    const bool was = record().get(s) == 1;
    if (!was) record().set(s, 1);
    return was;
}

int farmBarnItemCount(FarmProductType p) {
    const int s = productSlot(kFarmBarnBase, p);
    return s >= 0 ? record().get(s) : 0;
}

void addFarmBarnItem(FarmProductType p, int delta) {
    const int s = productSlot(kFarmBarnBase, p);
    if (s >= 0) record().change(s, delta);
}

// Negative counts are taken as 0 so that they cannot hide other goods and make room in the barn.
// The sum is kept in 64 bits and capped, since 24 large counts could overflow an int.
int farmBarnTotal() {
    long long sum = 0;
    for (int p = 0; p < kFarmProductCount; ++p) sum += std::max(0, record().get(kFarmBarnBase + p));
    return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

std::vector<std::int32_t> farmOrder(int o) {
    if (!inRange(o, kFarmOrderCount)) return {};
    std::vector<std::int32_t> row(kFarmOrderLength);
    for (int i = 0; i < kFarmOrderLength; ++i) row[i] = record().get(kFarmOrderBase + kFarmOrderLength * o + i);
    return row;
}

void saveFarmOrder(int o, const std::vector<std::int32_t>& row) {
    if (!inRange(o, kFarmOrderCount)) {
        ENGINE_LOG_WARN("farm: order %d out of range", o);
        return;
    }
    // A row never spills into the next order's slots.
    const int n = std::min(static_cast<int>(row.size()), kFarmOrderLength);
    // A row shorter than 15 leaves the old values in the slots after it, so a reader must go by
    // the counts inside the row, not by what follows them.
    for (int i = 0; i < n; ++i) record().set(kFarmOrderBase + kFarmOrderLength * o + i, row[i]);
}

int farmOrderNpc(int o) {
    if (!inRange(o, kFarmOrderCount)) return 0;
    const int v = record().get(kFarmNpcBase + o);
    return inRange(v, kFarmNpcCount) ? v : 0;
}

void setFarmOrderNpc(int o, int npc) {
    if (inRange(o, kFarmOrderCount)) record().set(kFarmNpcBase + o, npc);
}

// Collects two lists from the opened factories: the products already unlocked, and for each
// factory the one after its last unlocked product. With 6 and 7 unlocked, factory 2 offers 8 in
// the second list. An order can therefore ask for a product the player cannot make yet.
int pickFarmOrderProduct() {
    std::vector<int> unlocked, next;
    for (int f = 0; f < kFarmFactoryCount; ++f) {
        if (!farmFactoryLinked(f)) continue;
        int last = 0;
        for (int j = 0; j < 3; ++j) {
            if (!isFarmProductUnlocked(3 * f + j)) continue;
            unlocked.push_back(3 * f + j);
            last = j;
        }
        if (last < 2) next.push_back(3 * f + last + 1);
    }
    // Drawn from the running generator: a reseed from the clock made picks of one second repeat.
    const int r = engine::Random::next() % 100;
    // Draws 0..19 of 100, one in five, pick from the products still to be unlocked. When that list
    // is empty the pick falls back to the unlocked ones.
    if (r <= 19 && !next.empty()) return next[engine::Random::next() % next.size()];
    if (unlocked.empty()) return 0;
    return unlocked[engine::Random::next() % unlocked.size()];
}

std::vector<std::int32_t> makeFarmOrder() {
    const int need = farmUpgradeExp(farmLevel());
    const int r = engine::Random::next() % 100;
    // One product is drawn for 0..64, two for 65..92 and three for 93..99, so 65, 28 and 7 times
    // in a hundred.
    const int wanted = r < 65 ? 1 : (r <= 92 ? 2 : 3);
    std::vector<int> products;
    for (int i = 0; i < wanted; ++i) {
        const int p = pickFarmOrderProduct();
        // A product drawn twice is kept once, so the order may have fewer lines than wanted.
        if (std::find(products.begin(), products.end(), p) == products.end()) products.push_back(p);
    }
    const int s = engine::Random::next() % 100 > 19 ? engine::Random::next() % 100 : 20;
    // The experience to reach is s percent of a third of the level's need. The third is cut to a
    // whole number first: a need of 1000 and s = 50 give 50 * 333 / 100 = 166.
    const long long target = static_cast<long long>(s) * (need / 3) / 100;

    std::vector<int> counts(products.size(), 0);
    long long exp = 0, coins = 0;
    for (int pass = 0;; ++pass) {
        for (std::size_t i = 0; i < products.size(); ++i) {
            // The first pass takes one unit of every product, so no line ends with a count of 0.
            // Later passes add a unit to each product with an even chance.
            if (pass > 0 && engine::Random::next() % 100 > 49) continue;
            const FarmOrderUnit unit = farmOrderUnitValue(products[i]);
            ++counts[i];
            exp += unit.exp;
            coins += unit.coins;
        }
        // exp 0 guards a product worth no experience from looping for ever.
        if (exp >= target || exp == 0) break;
    }

    std::vector<std::int32_t> row;
    // The row holds the number of products, a pair of product and count for each, the number of
    // rewards, then a pair of kind and amount for each. Four of product 5 for 80 experience and
    // 120 coins is 1, 5, 4, 2, 67, 80, 11, 120. The longest row, with three products and three
    // rewards, takes 14 of the 15 slots.
    row.push_back(static_cast<std::int32_t>(products.size()));
    for (std::size_t i = 0; i < products.size(); ++i) {
        row.push_back(products[i]);
        row.push_back(counts[i]);
    }
    int extraKind = -1, extraCount = 0;
    if (engine::Random::next() % 100 <= 49) {
        const FarmBoosterPrice b = farmBoosterPrice(engine::Random::next() % kFarmBoosterPriceCount);
        // The booster is paid for out of the order's coins and must cost less than half of them,
        // so coins always remain. With 500 coins, a price of 200 passes and leaves 300, while 250
        // is refused.
        if (b.price < coins / 2) {
            extraKind = b.kind;
            extraCount = b.count;
            coins -= b.price;
        }
    }
    row.push_back(extraKind >= 0 ? 3 : 2);
    row.push_back(kFarmRewardExp);
    row.push_back(static_cast<std::int32_t>(std::min<long long>(exp, INT32_MAX)));
    row.push_back(kFarmRewardCoins);
    row.push_back(static_cast<std::int32_t>(std::min<long long>(coins, INT32_MAX)));
    if (extraKind >= 0) {
        row.push_back(extraKind);
        row.push_back(extraCount);
    }
    return row;
}

}  // namespace game
