// Christmas Santa: the record "jolly_santa_config" (activity 21), its rules, tables, pack and pack lock.
#include "game/events/santa/santa_state.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

// Keeps Santa's progress in one eight-slot record and builds on it the rules that price a run, pay
// rewards and decide when the event may appear. Run gold is paid by claimSantaRunReward, which
// then zeroes it. Packs go through deliverSantaPack, which moves the purchase step that
// santaBarBonusDue watches; claimSantaBarBonus takes three steps off again and starts the lock.
// Rewards are worked out from the record before its slots are cleared, so that order must stay.
// The lock end and the last show time live in the settings, outside the record.
const std::array<int, 9> santaMoveCosts{1, 1, 1, 1, 1, 1, 1, 1, 5};
const std::array<int, 4> giftPer{6, 13, 21, 30};

namespace {

constexpr const char* kShowTimeKey = "jollySanta_run_showtime";
constexpr const char* kDoorKey = "jollySanta_door_run_endtime";
// A show without enough tickets needs at least this much time left: 259200 - 172786 = 86414, so it
// is possible only in the first 86,414 s of the window.
constexpr int kFreeShowSeconds = 172786;
constexpr int kShowRest = 900;

using Row = std::array<SantaReward, 7>;
// Fills the unused tail of a row; grant skips it because its item is below 0.
constexpr SantaReward kNone{-1, 0};
// Tier 3's coins stand below tier 2's on purpose: stored prices and the shop rely on the table.
const std::array<Row, 5> kShop{{
    {{{11, 15000}, {0, 2}, {5, 4}, kNone, kNone, kNone, kNone}},
    {{{11, 20000}, {0, 2}, {5, 4}, {1, 3}, kNone, kNone, kNone}},
    {{{11, 35000}, {0, 2}, {5, 4}, {1, 3}, {6, 3}, kNone, kNone}},
    {{{11, 15000}, {0, 2}, {5, 4}, {1, 3}, {6, 3}, {3, 6}, kNone}},
    {{{11, 50000}, {0, 2}, {5, 4}, {1, 4}, {6, 3}, {3, 6}, {4, 3}}},
}};

// The order of this list is the slot numbering. The accessors below use bare indexes, so an entry
// moved or inserted here would describe the wrong slot.
const bool kSlotsRegistered = registerRecordSlots(
    "jolly_santa_config",
    {countSlot("tickets"),
     rangeSlot("purchase step (index of the run cost table)", 0, 8, 1),
     guideSlot("guide step"),
     clamped(rangeSlot("gifts reached on the board (tier of the pack)", 0, 4)),
     clamped(rangeSlot("gifts already celebrated", 0, 4)),
     clamped(rangeSlot("stage on the staircase", 0, 30)),
     countSlot("gold won in the run, not yet paid"),
     countSlot("purchases of the pack counted")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on the first call and shared by every accessor here; the 8 has to match the slots
    // registered above and the size santaResetRound passes.
    static PackedRecord r("jolly_santa_config", 8);
    return r;
}

// Adds in 64 bits so the sum cannot overflow, then caps it at INT32_MAX. A negative n is not
// subtracted but wipes the slot: 500 gold with n = -1 stores 0.
void addNonNegative(int slot, int n) {
    const long long sum = static_cast<long long>(record().get(slot)) + n;
    record().set(slot, n < 0 || sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX)));
}

void grant(const std::vector<SantaReward>& rewards) {
    for (const auto& r : rewards)
        if (r.item >= 0 && r.count > 0) addItemCount(r.item, r.count);
}

std::int64_t now() { return gameClockSeconds(); }

}  // namespace

const std::array<SantaReward, 7>& shopRewardItems(int tier) {
    return kShop[static_cast<std::size_t>(std::clamp(tier, 0, 4))];
}
int shopRewardItemsCount(int tier) { return std::clamp(tier, 0, 4) + 3; }

void loadSantaRecord() { record().load(); }
void saveSantaRecord() { record().save(); }
const std::vector<std::int32_t>& santaRecordValues() { return record().values(); }

void santaAddTickets(int delta) { record().addFloored(0, delta); }
void santaAddGiftsReached(int n) { addNonNegative(3, n); }
void santaAddGold(int n) { addNonNegative(6, n); }
void santaAddShopPurchase(int n) { addNonNegative(7, n); }
void santaSetGiftsCelebrated(int n) { record().set(4, std::max(n, 0)); }
void santaSetStage(int n) { record().set(5, std::max(n, 0)); }
void santaSetGuideStep(int step) { record().set(2, step); }
void santaAdvancePurchaseStep() { record().change(1, 1); }

int santaTickets() { return record().get(0); }
int santaPurchaseStep() { return record().get(1); }
int santaGuideStep() { return record().get(2); }
int santaGiftsReached() { return record().get(3); }
int santaGiftsCelebrated() { return record().get(4); }
int santaStage() { return record().get(5); }
int santaGold() { return record().get(6); }
int santaPurchases() { return record().get(7); }
int santaTier() { return std::clamp(santaGiftsReached(), 0, kSantaGifts); }
int santaStageIndex() { return std::clamp(santaStage(), 0, kSantaTopStage); }

void santaResetRound() {
    auto& v = record().freshKeeping(8, {2});
    // The starting values go in after freshKeeping has rebuilt the slots and before save, or they
    // would be lost.
    v[0] = 2;
    v[1] = 1;
    record().save();
}

void santaClearBoard() {
    auto& v = record().values();
    v[1] = 1;
    for (int s = 3; s <= 7; ++s) v[static_cast<std::size_t>(s)] = 0;
    record().save();
}

int santaMoveCost() {
    const int i = santaPurchaseStep();
    // Step 3 costs 1 and step 8 costs 5; the range check keeps a stray step from indexing outside
    // the table.
    return i >= 0 && i <= 8 ? santaMoveCosts[static_cast<std::size_t>(i)] : 1;
}

bool santaHasTicketsForMove() { return santaTickets() >= santaMoveCost(); }

// Spends a copy of the tickets step by step up to step 8: runs counts what they cover, next is the
// price of the run after that. With 12 tickets at step 1 the loop takes 8 runs and the 4 tickets
// left count as one run each, so runs is 12 and next 1.
SantaPlays santaPlaysAffordable() {
    SantaPlays p;
    int n = santaTickets();
    // The cost just below the step is read on purpose: the badge has always counted this way.
    for (int i = santaPurchaseStep(); i <= 8; ++i) {
        const int cost = i >= 1 ? santaMoveCosts[static_cast<std::size_t>(i - 1)] : 1;
        if (n < cost) {
            p.next = static_cast<float>(cost);
            return p;
        }
        p.runs += 1;
        n -= cost;
    }
    p.runs += static_cast<float>(n);
    p.next = 1;
    return p;
}

int santaTimeLeft() { return activityTimeLeft(kActivitySanta, kSantaWindowSeconds); }

bool canShowSantaEvent() {
    const std::int64_t end = getActivityEndTime(kActivitySanta);
    const std::int64_t t = end - now();
    const bool free = now() < end && t >= kFreeShowSeconds && t <= kSantaWindowSeconds;
    if (!free) {
        // Past the free part the event still shows while time is left, but only to a player who
        // can pay for a run now.
        const bool running = now() < end && t >= 1 && t <= kSantaWindowSeconds;
        if (!running || santaTickets() < santaMoveCost()) return false;
    }
    const int last = getStoredInt(kShowTimeKey, 0);
    // A stored 0 means no show yet. Otherwise more than 900 s must have passed, so exactly 900 is
    // still too soon.
    return last == 0 || now() - last > kShowRest;
}

int santaPackLockTimeLeft() {
    const double stored = engine::Settings::instance().getDouble(kDoorKey, 0);
    // Converting a double beyond the int64 range is undefined behaviour, so the stored value is
    // clamped first.
    const std::int64_t door = static_cast<std::int64_t>(std::clamp(stored, -1e15, 1e15));
    const std::int64_t left = door - now();
    // A lock end further off than a full lock, as after the clock was set back, counts as no lock
    // and gives -1.
    return now() < door && left <= kSantaLockSeconds ? static_cast<int>(left) : -1;
}

void storeSantaPackLock() {
    engine::Settings::instance().setDouble(kDoorKey, static_cast<double>(now() + kSantaLockSeconds));
}
void clearSantaPackLock() { engine::Settings::instance().setDouble(kDoorKey, 0); }

int deliverSantaPack() {
    const int tier = santaTier();
    const auto& row = shopRewardItems(tier);
    std::vector<SantaReward> goods(row.begin(), row.begin() + shopRewardItemsCount(tier));
    grant(goods);
    addNonNegative(7, 1);
    santaAdvancePurchaseStep();
    ENGINE_LOG_INFO("santa pack of tier %d paid, bar step %d", tier, santaPurchaseStep());
    return tier;
}

bool santaBarBonusDue() { return santaPurchaseStep() > 3; }

// Every branch leaves at least one entry, which out[0] relies on. With 500 gold, 4 gifts give the
// coins and the item, 3 gifts the coins alone; without gold it is the item alone. The bonus
// overwrites the first entry, so 500 gold and 4 gifts then give two of kItemWildCard and the item.
std::vector<SantaReward> santaRewardsFor(bool bonus, int randomKind) {
    const int gold = santaGold();
    const int gifts = santaGiftsReached();
    const SantaReward item{std::clamp(randomKind, 0, 5), 1};
    std::vector<SantaReward> out;
    if (gifts >= kSantaGifts) {
        if (gold > 0) out = {{kItemCoins, gold}, item};
        else out = {item};
    } else {
        out = {gold > 0 ? SantaReward{kItemCoins, gold} : item};
    }
    if (bonus) out[0] = {kItemWildCard, 2};
    return out;
}

std::vector<SantaReward> claimSantaRunReward(int randomKind) {
    auto rewards = santaRewardsFor(false, randomKind);
    grant(rewards);
    // Without the bonus, gold above 0 is always among the rewards, so zeroing it drops nothing
    // unpaid and keeps a second claim from paying it again.
    record().values()[6] = 0;
    record().save();
    return rewards;
}

std::vector<SantaReward> claimSantaBarBonus(int randomKind) {
    if (!santaBarBonusDue()) return {};
    auto rewards = santaRewardsFor(true, randomKind);
    grant(rewards);
    auto& v = record().values();
    // Purchases past the third stay on the next bar; the unpaid gold waits for the next run's reward.
    const int carried = v[1] - 3;
    // v refers to the live slots, so the gold must be copied before the loop clears slot 6. The
    // carried steps turn step 4 into 1 and step 5 into 2.
    const int gold = v[6];
    for (int s = 3; s <= 7; ++s) v[static_cast<std::size_t>(s)] = 0;
    v[1] = carried;
    v[6] = gold;
    record().save();
    storeSantaPackLock();
    return rewards;
}

}  // namespace game
