// Merge record "merge_config", rubies, the ruby market, chest counts and the queue of items for the board.
#include "game/merge/items/merge_state.h"

#include "game/merge/event/merge_event_state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/level/level_flow.h"
#include "game/app/packed_record.h"

namespace game {

namespace {
// Keeps the merge event's persistent numbers in one packed record and builds the ruby market,
// guide check and reset on top of it; items waiting for the board live in a separate settings
// string. A slot's number is its position in this list, 125 in total, so an entry can't be
// inserted or dropped without shifting all later slots and the constants in merge_state.h. Changes
// are written to the record first, then saved, and only then announced, so observers read new
// values. The season and the time source live in memory alone and are lost on restart.
const bool kSlotsRegistered = registerRecordSlots(
    "merge_config",
    {timeSlot("ruby market: next regeneration time"),
     repeated(anySlot("ruby market offer field (8 offers of 6)"), 6 * kRubyMarketOffers),
     anySlot("not used"),
     countSlot("rubies"),
     timeSlot("second order popup deadline"),
     repeated(countSlot("chests waiting to be placed, kind 0..2"), 3),
     anySlot("not used"),
     timeSlot("clock time of the last board save"),
     guideSlot("merge guide step"),
     countSlot("item info bar count"),
     timeSlot("item info bar time"),
     rangeSlot("daily chests opened today", 0, 10),
     rangeSlot("day of the year of that count", 0, 365),
     timeSlot("daily chest last hidden or taken"),
     countSlot("build v2: current build"),
     countSlot("build v2: progress"),
     countSlot("planes"),
     repeated(timeSlot("build v2 node timer"), 51),
     anySlot("build v2 toggle"),
     rangeSlot("plane quest: claimed reward index", -1, kRecordCountCap),
     countSlot("boss drops collected"),
     anySlot("not used"),
     rangeSlot("boss-drop pass: last claimed tier", -1, kRecordCountCap),
     anySlot("not used"),
     flagSlot("merge guide finished"),
     countSlot("times the record was reset")});

PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("merge_config", kMergeConfigLength);
    return r;
}

struct Hooks {
    std::function<int()> secondsLeft;
};
Hooks& hooks() {
    static Hooks h;
    static const bool registered = [] {
        // The lambda calls hooks() again, so it must not run while this static is still being
        // initialised.
        engine::addResetHook("merge state hooks", [] { hooks() = Hooks{}; });
        return true;
    }();
    (void)registered;
    return h;
}

int& seasonOverride() {
    static int season = 0;
    static const bool registered = [] {
        engine::addResetHook("merge season", [] { season = 0; });
        return true;
    }();
    (void)registered;
    return season;
}

void post(const char* name) { engine::Notifications::instance().post(name); }

// Offer 4's stock (field 2) lands in slot 1 + 24 + 2 = 27. The last field of offer 7 is slot 48,
// which stays clear of the rubies in slot 50.
int offerSlot(int offer, int field) { return kMergeMarketFirstSlot + offer * 6 + field; }

// Writes the values without saving, so the caller must save afterwards. The field order must match
// the one rubyMarketOffers reads back.
void writeOffer(int offer, const RubyMarketOffer& o) {
    auto& v = record().values();
    const int values[6] = {o.kind, o.level, o.stock, o.pricePercent, o.currency, o.basePrice};
    for (int f = 0; f < 6; ++f) v[offerSlot(offer, f)] = values[f];
}

// Levels 3 to 6 map to the four entries and anything outside is clamped to the nearest: level 5
// costs 65 rubies or 25000 coins before the discount.
int basePriceFor(int currency, int level) {
    static constexpr int kCoins[] = {8000, 14000, 25000, 45000};
    static constexpr int kRubies[] = {16, 32, 65, 120};
    const int i = std::clamp(level - 3, 0, 3);
    return currency == 1 ? kCoins[i] : kRubies[i];
}
}  // namespace

// The fraction is cut off, not rounded: 30 percent of 127 is 38.1 and costs 38. The free offer has
// percent 0 and base price 0, so it leaves through the first return with 0.
int rubyOfferPrice(const RubyMarketOffer& offer) {
    if (offer.pricePercent < 1) return offer.basePrice;
    return static_cast<int>(static_cast<float>(offer.pricePercent) / 100.0f * static_cast<float>(offer.basePrice));
}

void loadMergeConfig() { record().load(); }
void saveMergeConfig() {
    record().get(0);
    record().save();
}
int getMergeConfig(int slot) { return record().get(slot); }

void setMergeConfig(int slot, int value) {
    if (record().get(slot) == value) return;
    record().set(slot, value);
    if (slot == kMergeDailyChestCountSlot) {
        // Cleared before the posts, so observers that react to them already see the refresh as not
        // done.
        setMergeChestRefreshDone(false);
        post("daily_merge_reward_chest_times_change");
        post("merge_chest_changed");
    } else if (slot == kMergeInfoBarCountSlot) {
        post("daily_merge_reward_item_times_change");
    }
}

// Slots 58 and 60 post only through setMergeConfig; changing them here would leave their observers
// unaware.
void addToMergeConfig(int slot, int delta) {
    record().change(slot, delta);
    // After the change, so observers read the new count.
    if (slot == kMergeBossDropSlot) post("merge_miss_boss_drop_count_change");
    if (slot == kMergePlaneSlot) post("merge_plane_count_change");
}

int mergeRubyCount() { return record().get(kMergeRubySlot); }

// A negative n spends rubies. Overspending stops at 0 without telling the caller, so check
// mergeRubyCount first.
void addMergeRubies(int n) {
    record().addFloored(kMergeRubySlot, n);
    post("ruby_count_change");
}

// Zeroing the market slots also makes the next reads rebuild it: rubyMarketOffers no longer finds
// kind 26 in offer 0, and rubyMarketSecondsLeft finds no due time. Nothing is posted from here.
void resetMergeConfig() {
    record().load();
    auto& v = record().freshKeeping(kMergeConfigLength, {kMergeResetCountSlot});
    // Widened before adding, so a count already at INT32_MAX stays there instead of overflowing.
    const long long next = static_cast<long long>(v[kMergeResetCountSlot]) + 1;
    v[kMergeResetCountSlot] = static_cast<int>(std::min<long long>(next, INT32_MAX));
    record().save();
}

int mergeSeason() { return seasonOverride(); }
void setMergeSeasonOverride(int season) { seasonOverride() = season; }

void setMergeEventSecondsLeftSource(std::function<int()> source) { hooks().secondsLeft = std::move(source); }

// Needs an unfinished guide, "merge_guide" of at least 2, a running window and player level 32 or
// more.
bool isMergeGuidePending() {
    if (getMergeConfig(kMergeGuideDoneSlot) != 0) return false;
    if (engine::Settings::instance().getInt("merge_guide", 0) <= 1) return false;
    // Without a source this asks mergeEventSecondsLeft, which by its header can start a new window
    // and wipe merge progress. It is therefore no plain read, and the checks above keep it from
    // running when the guide can't be due anyway.
    const int secondsLeft = hooks().secondsLeft ? hooks().secondsLeft() : mergeEventSecondsLeft();
    if (secondsLeft <= 0) return false;
    return playerLevel() > 31;
}

// Checks table limits only, not the kind's own maximum: 16/9 passes although kind 16 ends at level
// 1, and so does the empty (0, 0).
bool isStoredMergeItem(int kind, int level) {
    return kind >= 0 && kind <= kMergeKindMax && level >= 0 && level <= kMergeMaxTableLevel;
}

std::vector<MergeItemData> pendingMergeItems() {
    const auto values = PackedRecord::parse(engine::Settings::instance().getString("merge_add_items"));
    std::vector<MergeItemData> items;
    // Reads whole pairs only, so a leftover last number is ignored: 5, 3, 26 yields just 5/3.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        if (!isStoredMergeItem(values[i], values[i + 1])) {
            ENGINE_LOG_WARN("merge_add_items: item %d/%d dropped", values[i], values[i + 1]);
            continue;
        }
        items.push_back({values[i], values[i + 1]});
    }
    return items;
}

// Rewrites the whole string from the items that still parse, so entries dropped on reading are now
// gone from storage too. The new pair isn't checked until it is read back. Duplicates stay
// separate entries.
void queueMergeItemToAdd(int kind, int level) {
    std::vector<std::int32_t> flat;
    for (const auto& item : pendingMergeItems()) {
        flat.push_back(item.kind);
        flat.push_back(item.level);
    }
    flat.push_back(kind);
    flat.push_back(level);
    engine::Settings::instance().setString("merge_add_items", PackedRecord::format(flat));
}

// Empties the whole queue, so a caller that placed only some of the items must queue the others
// again.
void clearPendingMergeItems() { engine::Settings::instance().setString("merge_add_items", ""); }

std::vector<RubyMarketOffer> rubyMarketOffers() {
    // Generation puts kind 26 in offer 0 and buying lowers only the stock, so any other kind there
    // means the market was not yet built. Rebuilding here leaves the refresh time untouched.
    if (record().get(offerSlot(0, 0)) != 26) generateRubyMarketOffers();
    std::vector<RubyMarketOffer> offers;
    for (int k = 0; k < kRubyMarketOffers; ++k) {
        RubyMarketOffer o{record().get(offerSlot(k, 0)), record().get(offerSlot(k, 1)), record().get(offerSlot(k, 2)),
                          record().get(offerSlot(k, 3)), record().get(offerSlot(k, 4)),
                          record().get(offerSlot(k, 5))};
        if (!isStoredMergeItem(o.kind, o.level)) {
            ENGINE_LOG_WARN("merge_config: ruby offer %d item %d/%d dropped", k, o.kind, o.level);
            // Blanked rather than skipped, so a position in the result still equals the offer
            // number.
            o = {};
        }
        offers.push_back(o);
    }
    return offers;
}

void markRubyMarketItemBought(int kind, int level) {
    record().get(0);
    auto& v = record().values();
    for (int k = 0; k < kRubyMarketOffers; ++k) {
        // Requiring stock of at least 1 keeps it from going negative. No payment is taken here.
        if (v[offerSlot(k, 0)] == kind && v[offerSlot(k, 1)] == level && v[offerSlot(k, 2)] >= 1) {
            --v[offerSlot(k, 2)];
        }
    }
    record().save();
}

// Asking for the time also refreshes a market that is past due, so a call can replace the offers.
int rubyMarketSecondsLeft() {
    // The stored refill is the next 6-hour boundary of the local day, plus a minute.
    const std::int64_t now = gameClockSeconds();
    const int due = getMergeConfig(kMergeMarketRefreshSlot);
    if (due == 0 || due < now) {
        // At 14:20:30 this is 4 x 3600 - 1200 - 30 = 13170 s, which reaches 18:00:00. Exactly on a
        // boundary it gives the full 21600.
        const int toBoundary = (6 - clockHour() % 6) * 3600 - clockMinute() * 60 - clockSecond();
        record().values()[kMergeMarketRefreshSlot] =
            static_cast<int>(std::min<std::int64_t>(now + toBoundary + 60, INT32_MAX));
        record().save();
        generateRubyMarketOffers();
    }
    // Read again, because due still holds the old time after a refresh.
    return static_cast<int>(getMergeConfig(kMergeMarketRefreshSlot) - now);
}

void generateRubyMarketOffers() {
    const int b = engine::Settings::instance().getInt("merge_build_index", 0);
    // The same 8, 10, 12 or 14 chains as unlockedChainCountForOrders, written as a formula; change
    // both together.
    const int m = (b >= 1 && b <= 3) ? 2 * b + 8 : 8;
    record().get(0);
    for (int k = 1; k < kRubyMarketOffers; ++k) {
        RubyMarketOffer o;
        o.kind = randomInt() % m + 1;
        // Levels 3 to 6 exist in every chain that can be drawn, as the shortest of chains 1 to 14
        // has 7, and they match the four price entries of basePriceFor.
        o.level = 3 + randomInt() % 4;
        o.stock = randomInt() % 3 + 3;
        o.pricePercent = (randomInt() % 6) * 10 + 10;
        o.currency = randomInt() % 2 + 1;
        o.basePrice = basePriceFor(o.currency, o.level);
        writeOffer(k, o);
    }
    writeOffer(0, {26, 1, 1, 0, 0, 0});
    // Must come after the loop, which fills offer 4 with a random item too. The discount leaves 30
    // to 80 percent of 127 rubies, so the price runs from 38 to 101.
    writeOffer(4, {27, 1, 2, (randomInt() % 6) * 10 + 30, 2, 127});
    record().save();
}

}  // namespace game
