// Magic pair: the record over "maigic_pair_config" (activity 2; stored spelling kept) and its rules.
#include "game/events/magic_pair/magic_pair_state.h"

#include <algorithm>
#include <climits>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Keeps the event's progress in one packed record and applies the rules for tickets, levels,
// chests, boosters and packs to it. Reads and writes go through record(), which first fills in a
// missing or short record. A level runs through payMagicPairPlay(), then clearMagicPairBoard(),
// which sets a flag, then finishMagicPairLevel(), which pays the chest and moves the level on.
// After level 8 a second flag blocks further plays until resetMagicPairRound().
constexpr int kStoredSlots = 6;
constexpr int kCycleCost = 30 + 32 + 34 + 36 + 36 + 38 + 38 + 38;

const bool kSlotsRegistered = registerRecordSlots(
    "maigic_pair_config",
    {countSlot("boosters held"),
     rangeSlot("level of the round (past 8: the last level's cost, 5 moves)", 0, INT32_MAX, 1),
     flagSlot("board cleared, progress not shown yet"),
     countSlot("tickets"),
     timeSlot("clock time of the last automatic show"),
     flagSlot("pair-turn guide shown")});

// The static local is created on first use, so all callers share one record.
PackedRecord& raw() {
    (void)kSlotsRegistered;
    static PackedRecord r("maigic_pair_config", 0);
    return r;
}

// The record with its defaults in place: a short one takes the new round's values and is saved.
PackedRecord& record() {
    auto& v = raw().values();
    // An empty record becomes 2, 1, 0, 30, 0, 0. A partly filled one keeps its other values, but
    // its boosters, level and tickets are overwritten. roundComplete is slot 6, beyond the six
    // values checked here, so a six-value record is not treated as short.
    if (v.size() < kStoredSlots) {
        v.resize(kStoredSlots, 0);
        v[MagicPairConfig::tickets] = 30;
        v[MagicPairConfig::boosters] = 2;
        v[MagicPairConfig::level] = 1;
        raw().save();
    }
    return raw();
}

int slot(int s) { return record().get(s); }
void setSlot(int s, int value) { record().set(s, value); }

int clampSum(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

void loadMagicPairConfig() {
    raw().load();
    record();
}
void saveMagicPairConfig() { record().save(); }

int magicPairConfigValue(int s) { return s < 0 ? 0 : slot(s); }
// Writes outside slots 0..63 are dropped without notice; the getter above guards against negative
// slots alone.
void setMagicPairConfigValue(int s, int value) {
    if (s >= 0 && s < 64) setSlot(s, value);
}

int magicPairLevel() { return slot(MagicPairConfig::level); }
int magicPairTickets() { return std::max(0, slot(MagicPairConfig::tickets)); }
int magicPairBoosters() { return slot(MagicPairConfig::boosters); }
int magicPairTicketsNeeded() { return magicPairLevelCost(magicPairLevel()); }
int magicPairMovesForLevel() { return magicPairLevelMoves(magicPairLevel()); }
bool magicPairHasEnoughTickets() { return magicPairTickets() >= magicPairTicketsNeeded(); }
bool isMagicPairLevelCleared() { return slot(MagicPairConfig::levelCleared) != 0; }
void setMagicPairLevelCleared(bool on) { setSlot(MagicPairConfig::levelCleared, on ? 1 : 0); }
bool isMagicPairRoundComplete() { return slot(MagicPairConfig::roundComplete) != 0; }

// The sum is formed in 64 bits and clamped, so a large grant cannot overflow. It starts from the
// balance as read: a stored -5 counts as 0, and adding 10 gives 10.
void addMagicPairTickets(int n) {
    setSlot(MagicPairConfig::tickets, clampSum(static_cast<long long>(magicPairTickets()) + n));
}

MagicPairAffordability magicPairAffordablePlays() {
    long long plays = 0;
    long long n = magicPairTickets();
    MagicPairAffordability out;
    // First finishes the current round from the present level. A level past 8 skips this loop and
    // goes straight to whole rounds.
    for (int l = std::max(1, magicPairLevel()); l <= kMagicPairLevels; ++l) {
        const int cost = magicPairLevelCost(l);
        if (n < cost) {
            out.plays = static_cast<float>(plays);
            out.leftover = static_cast<float>(n);
            out.nextCost = static_cast<float>(cost);
            return out;
        }
        ++plays;
        n -= cost;
    }
    // Whole rounds from level 1 by division, then the rest level by level.
    plays += n / kCycleCost * kMagicPairLevels;
    // With 600 tickets at this point, 600 / 282 gives 2 rounds or 16 plays, and 36 tickets remain
    // for the loop below.
    n %= kCycleCost;
    for (int l = 1;; ++l) {
        const int cost = magicPairLevelCost(l);
        if (n < cost) {
            out.plays = static_cast<float>(plays);
            out.leftover = static_cast<float>(n);
            out.nextCost = static_cast<float>(cost);
            return out;
        }
        ++plays;
        n -= cost;
    }
}

int magicPairSecondsLeft() { return activityTimeLeft(kMagicPairKind, kMagicPairWindow); }

bool magicPairCanShow() {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t s = static_cast<std::int64_t>(getActivityEndTime(kMagicPairKind)) - now;
    // True for the first 15 seconds of the window, with 172786 to 172800 seconds left, when the
    // panel may show whatever the balance. Later it also takes enough tickets for the current
    // level.
    const bool opening = s >= kMagicPairWindow - 14 && s <= kMagicPairWindow;
    if (!opening && !(s >= 1 && s <= kMagicPairWindow && magicPairHasEnoughTickets())) return false;
    const int shown = slot(MagicPairConfig::lastShownTime);
    // Zero means not shown yet. Otherwise more than 900 seconds must have passed: exactly 900 is
    // still too early.
    return shown == 0 || now - shown > 900;
}

void markMagicPairShown() {
    const int now = static_cast<int>(gameClockSeconds());
    engine::Settings::instance().setInt("magicpair_run_showtime", now);
    setSlot(MagicPairConfig::lastShownTime, now);
}

void resetMagicPairRound() {
    // The last-shown time and the guide flag outlive the round.
    setSlot(MagicPairConfig::boosters, 2);
    setSlot(MagicPairConfig::level, 1);
    // The balance is replaced, not topped up: 95 tickets left over become 30.
    setSlot(MagicPairConfig::tickets, 30);
    setSlot(MagicPairConfig::levelCleared, 0);
    setSlot(MagicPairConfig::roundComplete, 0);
}

// The level does not change here, so a board that is abandoned has to be paid for again at the
// same level.
bool payMagicPairPlay() {
    if (!magicPairHasEnoughTickets() || isMagicPairRoundComplete()) return false;
    setSlot(MagicPairConfig::tickets, magicPairTickets() - magicPairTicketsNeeded());
    return true;
}

void clearMagicPairBoard() { setMagicPairLevelCleared(true); }

// The cleared flag makes this a one-time step: a second call returns level 0 and an empty chest.
// The chest has random entries, so callers must show the returned list, which is what was paid,
// and not draw it again.
MagicPairLevelEnd finishMagicPairLevel() {
    MagicPairLevelEnd end;
    if (!isMagicPairLevelCleared()) return end;
    end.level = magicPairLevel();
    end.chest = magicPairChestRewards(end.level);
    for (const auto& g : end.chest) {
        // Coins have their own balance; other goods go to the item inventory.
        if (g.item == kMagicPairCoinsItem) addCoins(g.count);
        else addItemCount(g.item, g.count);
    }
    setMagicPairLevelCleared(false);
    // Level 3 becomes 4, while level 8 stays 8 and sets the round flag.
    if (end.level <= kMagicPairLevels - 1) setSlot(MagicPairConfig::level, end.level + 1);
    else {
        // Kept until the start popup's button: a play meanwhile would clear level 8 again.
        setSlot(MagicPairConfig::roundComplete, 1);
        end.roundComplete = true;
    }
    return end;
}

// Takes the coins and nothing more: on Done the caller has to add the moves. Exactly 5,000 coins
// is enough.
MagicPairBuy buyMagicPairMoves() {
    if (getCoins() < kMagicPairMovesPrice) return MagicPairBuy::Short;
    addCoins(-kMagicPairMovesPrice);
    return MagicPairBuy::Done;
}

// Done does not tell whether a held booster or coins were used. A bought one is meant for
// immediate use and never enters the stored count.
MagicPairBuy spendMagicPairBooster() {
    if (magicPairBoosters() >= 1) {
        setSlot(MagicPairConfig::boosters, magicPairBoosters() - 1);
        return MagicPairBuy::Done;
    }
    if (getCoins() < kMagicPairBoosterPrice) return MagicPairBuy::Short;
    addCoins(-kMagicPairBoosterPrice);
    return MagicPairBuy::Done;
}

// p is not checked here, so the caller must keep it within 0..2, as the loop in
// payMagicPairPurchases() does.
void grantMagicPairPack(int p) {
    const MagicPairPack& pack = magicPairPack(p);
    addMagicPairTickets(pack.tickets);
    addCoins(pack.coins);
    addItemCount(pack.item.item, pack.item.count);
}

}  // namespace game
