// Egg smash: the "egg_smash_config" record, window, show rule, price, prize draw, smash and board change.
#include "game/sidegames/eggsmash/egg_smash_state.h"

#include <algorithm>

#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/app/settings_access.h"
#include "game/progress/items/coins.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {
// Keeps the egg game's progress in one packed record of integer slots and makes the changes to it.
// payEggSmash trades tickets for an armed hammer, and smashEgg uses that hammer on one egg, draws
// the board's prize order if none is stored, pays the next prize in that order and disarms the
// hammer. Winning prize slot 0 finishes the board, and no smash pays again until startNextEggBoard
// clears it. switchEggBoardSet works from the board number, so it belongs after that step.
const bool kSlotsRegistered = registerRecordSlots(
    "egg_smash_config",
    {countSlot("egg tickets"),
     rangeSlot("board number, from 1", 0, kRecordCountCap, 1),
     rangeSlot("reward set", 0, 1),
     rangeSlot("smashes done on this board", 0, 10),
     repeated(rangeSlot("prize slot of smash 1..10 (-1 not drawn)", -1, 9, -1), 10),
     repeated(flagSlot("prize slot 0..9 won"), 10),
     repeated(flagSlot("egg 0..9 smashed"), 10),
     anySlot("not used"),
     flagSlot("hammer armed"),
     guideSlot("guide step"),
     countSlot("position in the shop's offer chain"),
     anySlot("not used"),
     flagSlot("shop chain in its looping tail")});

// The record is built on the first call and shared by every function in this file through this one
// accessor.
PackedRecord& record() {
    (void)kSlotsRegistered;
    static PackedRecord r("egg_smash_config", kEggRecordLength);
    return r;
}
int get(int slot) { return record().get(slot); }
void setFlag(int slot, bool on) { record().set(slot, on ? 1 : 0); }

constexpr int kTickets = 0, kBoard = 1, kSet = 2, kDone = 3, kOrder = 4, kWon = 14, kSmashed = 24, kArmed = 35,
              kGuide = 36, kShop = 37, kShopTail = 39;

// The row is the reward set and the column the prize slot. Column 0 is the grand prize that ends a
// board. For kinds 7, 8 and 15 the count is a time that grant multiplies by 60, so {15, 5} passes
// 300.
constexpr EggReward kRewards[2][10] = {
    {{54, 1}, {11, 500}, {55, 1}, {11, 1000}, {2, 1}, {15, 5}, {55, 1}, {8, 5}, {7, 5}, {55, 1}},
    {{54, 1}, {11, 2000}, {55, 1}, {11, 6000}, {3, 2}, {6, 2}, {55, 1}, {5, 2}, {4, 2}, {55, 1}},
};

void grant(const EggReward& r) {
    if (r.kind == 11) {
        addCoins(r.count);
    } else if (r.kind == 7 || r.kind == 8 || r.kind == 15) {
        addUnlimitedItemTime(r.kind, static_cast<std::int64_t>(r.count) * 60);
    } else {
        grantItem(r.kind, r.count);
    }
}

// With evenly spread draws, 20 in 100 give kind 0 or 1 and the other 80 give one of 2 to 6.
int boosterKind() {
    const int k = randomInt() % 5 + 2;
    return randomInt() % 100 <= 19 ? randomInt() % 2 : k;
}
}  // namespace

void loadEggSmashConfig() { record().load(); }
void saveEggSmashConfig() { record().save(); }

int eggSmashTimeLeft() { return activityTimeLeft(kActivityEggSmash, kEggWindow); }

// Starts the game over but keeps the guide step. The ten tickets pay for exactly one smash, and
// the -1 values mark the prize order as not drawn.
void resetEggSmash() {
    auto& v = record().freshKeeping(kEggRecordLength, {kGuide});
    v[kTickets] = 10;
    v[kBoard] = 1;
    for (int slot = kOrder; slot < kOrder + 10; ++slot) v[static_cast<std::size_t>(slot)] = -1;
    record().save();
}

void addEggTickets(int n) { record().addFloored(kTickets, n); }
int eggTickets() { return std::max(get(kTickets), 0); }
int eggSmashBoard() { return std::max(get(kBoard), 1); }
int eggSmashPrice() { return 10; }  // every board's entry of the price table
bool hasTicketsForSmash() { return eggTickets() >= eggSmashPrice(); }
int eggSmashGuideStep() { return get(kGuide); }
void setEggSmashGuideStep(int step) { record().set(kGuide, step); }

bool mayShowEggSmash() {
    const int t = eggSmashTimeLeft();
    // In about the first 86,400 seconds of the window the screen may show without tickets. Later
    // it needs time left and enough tickets for a smash.
    const bool early = t >= 172786 && t <= kEggWindow;
    if (!early && !(t >= 1 && hasTicketsForSmash())) return false;
    const std::int64_t last = getStoredInt64("EggSmash_run_showtime", 0);
    // A stored 0 counts as not shown yet. Otherwise more than 900 seconds must have passed, so
    // exactly 900 still refuses.
    return last == 0 || gameClockSeconds() - last > 900;
}

int eggSmashesDone() { return std::clamp(get(kDone), 0, 10); }
void addEggSmashDone() { record().set(kDone, std::min(eggSmashesDone() + 1, 10)); }
int eggSmashPrizeOf(int k) {
    if (k < 0 || k >= 10) return -1;
    const int p = get(kOrder + k);
    return p >= 0 && p <= 9 ? p : -1;
}
void setEggSmashPrizeOf(int k, int prize) {
    if (k >= 0 && k < 10) record().set(kOrder + k, prize >= 0 && prize <= 9 ? prize : -1);
}
bool eggPrizeWon(int prize) { return prize >= 0 && prize < 10 && get(kWon + prize) != 0; }
void setEggPrizeWon(int prize, bool won) {
    if (prize >= 0 && prize < 10) setFlag(kWon + prize, won);
}
bool eggSmashed(int egg) { return egg >= 0 && egg < 10 && get(kSmashed + egg) != 0; }
void setEggSmashed(int egg, bool smashed) {
    if (egg >= 0 && egg < 10) setFlag(kSmashed + egg, smashed);
}
bool eggHammerArmed() { return get(kArmed) != 0; }
void setEggHammerArmed(bool armed) { setFlag(kArmed, armed); }
int eggShopPosition() { return std::max(get(kShop), 0); }
// The sum is made in 64 bits, so a position at the int maximum is clamped instead of overflowing.
void advanceEggShopPosition() { record().set(kShop, clampToInt32(std::int64_t{eggShopPosition()} + 1)); }
void setEggShopPosition(int position) { record().set(kShop, std::max(position, 0)); }
bool eggShopInTail() { return get(kShopTail) != 0; }
void setEggShopInTail(bool on) { setFlag(kShopTail, on); }
int eggRewardSet() {
    const int s = get(kSet);
    return s == 1 ? 1 : 0;
}

EggReward eggReward(int set, int prize) {
    return kRewards[set == 1 ? 1 : 0][std::clamp(prize, 0, 9)];
}

std::array<int, 10> eggPrizeOrder(const std::array<int, 9>& d, int r) {
    // Index 9 maps to prize 0, the grand prize, and indexes 0 to 8 map to prizes 1 to 9. A draw of
    // 3 becomes index 2 and so prize 3 again.
    constexpr std::array<int, 10> T{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    std::array<int, 10> s{};
    for (int k = 0; k < 8; ++k) s[static_cast<std::size_t>(k)] = d[static_cast<std::size_t>(k)] - 1;
    // The grand prize comes tenth, or ninth when r is a multiple of 4. With d[8] = 5, r = 8 ends
    // the order in 0, 5 and r = 7 ends it in 5, 0.
    if (r % 4 != 0) {
        s[8] = d[8] - 1;
        s[9] = 9;
    } else {
        s[8] = 9;
        s[9] = d[8] - 1;
    }
    std::array<int, 10> order{};
    for (std::size_t k = 0; k < 10; ++k) order[k] = T[static_cast<std::size_t>(std::clamp(s[k], 0, 9))];
    return order;
}

void drawEggPrizes() {
    // The first order slot stands for the whole order. Once it holds a prize the order stays
    // fixed, so repeated calls don't redraw it.
    if (get(kOrder) != -1) return;
    std::array<int, 9> d{};
    pickDistinctRandoms(d, 10);
    const auto order = eggPrizeOrder(d, randomInt());
    auto& v = record().values();
    for (std::size_t k = 0; k < 10; ++k) v[kOrder + k] = order[k];
    record().save();
}

bool payEggSmash() {
    if (!hasTicketsForSmash()) return false;
    auto& v = record().values();
    v[kTickets] = std::max(v[kTickets] - eggSmashPrice(), 0);
    // The charge and the armed hammer go into the same save, so a paid smash stays on record until
    // it is used.
    v[kArmed] = 1;
    record().save();
    return true;
}

std::vector<EggReward> drawEggBox(int boxKind) {
    if (boxKind == kEggSmallBox) return {{11, 2000}, {boosterKind(), 1}};
    const int a = boosterKind();
    const int b = boosterKind();
    // The coins are 2000, 3000, 4000 or 5000, and the two boosters may be of the same kind.
    return {{a, 1}, {b, 1}, {11, 1000 * (randomInt() % 4) + 2000}};
}

EggSmashResult smashEgg(int egg) {
    EggSmashResult out;
    if (!eggHammerArmed() || egg < 0 || egg >= 10 || eggSmashed(egg)) return out;
    drawEggPrizes();
    const int done = eggSmashesDone();
    const int p = eggSmashPrizeOf(done);
    // After ten smashes eggSmashPrizeOf(10) gives -1, which ends here too. The hammer stays armed
    // on this path.
    if (p < 0 || eggPrizeWon(0)) return out;
    const EggReward r = eggReward(eggRewardSet(), p);
    out.prize = p;
    out.grandPrize = p == 0;
    // A box is replaced by its drawn contents, so grant doesn't receive the box kind itself.
    out.granted = r.kind == kEggBigBox || r.kind == kEggSmallBox ? drawEggBox(r.kind) : std::vector<EggReward>{r};
    // The record and the grants change in one step: a stop after this loses nothing, doubles nothing.
    auto& v = record().values();
    v[static_cast<std::size_t>(kWon + p)] = 1;
    v[kDone] = done + 1;
    v[kArmed] = 0;
    v[static_cast<std::size_t>(kSmashed + egg)] = 1;
    record().save();
    for (const auto& g : out.granted) grant(g);
    return out;
}

void startNextEggBoard() {
    auto& v = record().values();
    v[kBoard] = clampToInt32(std::int64_t{eggSmashBoard()} + 1);
    v[kDone] = 0;
    for (int slot = kOrder; slot < kOrder + 10; ++slot) v[static_cast<std::size_t>(slot)] = -1;
    // This range covers the won flags, the smashed flags, the unused slot 34 and the hammer.
    // Tickets, reward set, guide step and shop slots lie outside it and carry over.
    for (int slot = kWon; slot <= kArmed; ++slot) v[static_cast<std::size_t>(slot)] = 0;
    record().save();
}

void switchEggBoardSet() {
    const int b = eggSmashBoard();
    // Flips the set on boards 5, 6, 10, 11, 15, 16 and so on. Starting from set 0, boards 5, 10
    // and 15 use set 1 and the boards between use set 0. It is a toggle, so a second call for the
    // same board undoes the first.
    if (b % 5 == 0 || (b >= 6 && b % 5 == 1)) record().set(kSet, eggRewardSet() == 0 ? 1 : 0);
}

}  // namespace game
