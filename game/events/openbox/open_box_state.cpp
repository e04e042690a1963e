// Open box: the record "open_box_config" (activity 24), its rules and tables, box openings, the quest
// pass claim and the sale pack.
#include "game/events/openbox/open_box_state.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "game/app/game_clock.h"
#include "game/app/settings_access.h"
#include "game/progress/items/item_inventory.h"
#include "game/app/packed_record.h"
#include "game/progress/rotation/event_rotation.h"

namespace game {

namespace {

// Boxes on each board, by board index. From one board to the next the count rises by at most one,
// and openBoxOpen relies on that: it closes a single added box per cleared board, so a jump of two
// would leave a box absent.
constexpr std::array<int, 20> kBoxCounts{2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8};
// Two {item, count} pairs per board, both paid when its key box is opened. Board 0 pays 2000 of
// item 11 (coins) and one of item 3.
constexpr std::array<std::array<OpenBoxReward, 2>, 20> kBoardRewards{{
    {{{11, 2000}, {3, 1}}}, {{{11, 2000}, {4, 1}}}, {{{11, 2000}, {5, 1}}}, {{{11, 2000}, {6, 1}}},
    {{{11, 3000}, {3, 1}}}, {{{11, 3000}, {4, 1}}}, {{{11, 3000}, {5, 1}}}, {{{11, 3000}, {6, 1}}},
    {{{1, 1}, {2, 2}}},     {{{11, 6000}, {2, 2}}}, {{{0, 1}, {2, 2}}},     {{{11, 6000}, {2, 2}}},
    {{{11, 6000}, {3, 1}}}, {{{1, 1}, {4, 1}}},     {{{11, 6000}, {5, 1}}}, {{{0, 1}, {6, 1}}},
    {{{11, 6000}, {3, 1}}}, {{{1, 1}, {4, 1}}},     {{{11, 6000}, {5, 1}}}, {{{0, 1}, {6, 1}}},
}};
// Pass rows of the first set; row i is reachable once the keys exceed i.
constexpr std::array<OpenBoxReward, 10> kNormal{{{64, 2}, {3, 1}, {11, 1000}, {4, 1}, {2, 1},
                                                 {64, 2}, {5, 1}, {11, 1000}, {6, 1}, {2, 1}}};
// The second set, claimed against the same keys as kNormal but counted in its own slot.
constexpr std::array<OpenBoxReward, 10> kExtra{{{64, 5}, {3, 1}, {11, 5000}, {4, 1}, {1, 1},
                                                {64, 5}, {5, 1}, {11, 5000}, {6, 1}, {0, 1}}};
constexpr std::array<OpenBoxReward, 4> kSale{{{11, 12000}, {64, 16}, {1, 2}, {2, 2}}};
constexpr const char* kShowTimeKey = "OpenBox_run_showtime";

// Slots 0..8 are described one by one and the repeated box state fills 9..16, which makes the 17
// values record() asks for. The order here is the storage order, so an entry moved or inserted
// would shift every index used below.
const bool kSlotsRegistered = registerRecordSlots(
    "open_box_config",
    {countSlot("tickets"),
     rangeSlot("stage: number of the next opening", 0, 9, 1),
     countSlot("keys found"),
     rangeSlot("board index", 0, 19),
     anySlot("reserved"),
     guideSlot("guide step"),
     rangeSlot("quest pass rows of the second set claimed", 0, 10),
     rangeSlot("quest pass rows of the first set claimed", 0, 10),
     anySlot("not used"),
     repeated(rangeSlot("state of box 0..7 (0 absent, 1 closed, 2 opened)", 0, 2), 8)});

PackedRecord& record() {
    (void)kSlotsRegistered;
    // Built on first use, after the slot flag above has been touched.
    static PackedRecord r("open_box_config", 17);
    return r;
}

// Held in memory only and not part of the record.
bool passAll = false;
const bool kPassAllReset = (engine::addResetHook("open box pass all", [] { passAll = false; }), true);

// Takes a long long so that callers can add before clamping: a stored INT32_MAX plus 1 stays at
// INT32_MAX instead of overflowing.
void setFloored(int slot, long long v) {
    record().set(slot, v < 0 ? 0 : static_cast<int>(std::min<long long>(v, INT32_MAX)));
}

// A default OpenBoxReward (item -1, count 0) grants nothing, so callers need no check of their
// own.
void grant(const OpenBoxReward& r) {
    if (r.item >= 0 && r.count > 0) addItemCount(r.item, r.count);
}

std::int64_t now() { return gameClockSeconds(); }

}  // namespace

int openBoxBoardBoxCounts(int board) { return kBoxCounts[static_cast<std::size_t>(std::clamp(board, 0, 19))]; }
std::array<OpenBoxReward, 2> openBoxBoardRewards(int board) {
    return kBoardRewards[static_cast<std::size_t>(std::clamp(board, 0, 19))];
}
OpenBoxReward openBoxNormalReward(int row) { return kNormal[static_cast<std::size_t>(std::clamp(row, 0, 9))]; }
OpenBoxReward openBoxExtraReward(int row) { return kExtra[static_cast<std::size_t>(std::clamp(row, 0, 9))]; }
const std::array<OpenBoxReward, 4>& openBoxSaleRewards() { return kSale; }

void loadOpenBoxConfig() { record().load(); }
void saveOpenBoxConfig() { record().save(); }
const std::vector<std::int32_t>& openBoxRecordValues() { return record().values(); }

void openBoxAddTickets(int n) { record().addFloored(0, n); }

void openBoxAddKeys(int n) {
    const long long sum = static_cast<long long>(record().get(2)) + n;
    // Adding 0 empties the keys: the stored behaviour the pass relies on.
    setFloored(2, n == 0 ? 0 : sum);
}

// Stored as given, without the floor at 0 that the setters below apply.
void openBoxSetGuideStep(int step) { record().set(5, step); }
void openBoxSetPassExtraRowsClaimed(int n) { setFloored(6, n); }
void openBoxSetPassRowsClaimed(int n) { setFloored(7, n); }
void openBoxSetBoxState(int box, int state) {
    // Without this check box -1 would write slot 8 and box 8 would fall past the last slot, 16.
    if (box < 0 || box >= kOpenBoxBoxes) return;
    setFloored(9 + box, state);
}
void openBoxAdvanceStage() { setFloored(1, static_cast<long long>(record().get(1)) + 1); }
void openBoxAdvanceBoard() { setFloored(3, static_cast<long long>(record().get(3)) + 1); }
// Leaves the box states alone and does not wrap: after the last board slot 3 holds 20, which
// openBoxOpen tests before it restarts the boards.
void openBoxNextBoard() {
    auto& v = record().values();
    v[1] = 1;
    v[3] = std::max(0, v[3]) + 1;
    record().save();
}
void openBoxRestartBoards() {
    auto& v = record().values();
    v[3] = 0;
    v[1] = 1;
    // Two closed boxes match the count of board 0 in kBoxCounts. Tickets, keys and claimed pass
    // rows are kept.
    for (int i = 0; i < kOpenBoxBoxes; ++i) v[static_cast<std::size_t>(9 + i)] = i < 2 ? 1 : 0;
    record().save();
}
void openBoxResetRound() {
    // Slot 5, the guide step, is the one named to survive the reset. The two starting tickets pay
    // the first opening (cost 1) and leave one, too few for the second (cost 2).
    auto& v = record().freshKeeping(17, {5});
    v[0] = 2;
    v[1] = 1;
    v[9] = 1;
    v[10] = 1;
    record().save();
}

int openBoxTickets() { return record().get(0); }
int openBoxStage() { return record().get(1); }
int openBoxKeys() { return record().get(2); }
int openBoxBoard() { return record().get(3); }
int openBoxBoardIndex() { return std::clamp(openBoxBoard(), 0, 19); }
int openBoxGuideStep() { return record().get(5); }
int openBoxPassExtraRowsClaimed() { return record().get(6); }
int openBoxPassRowsClaimed() { return record().get(7); }
// A box out of range reads as absent, so openBoxOpen turns it down before it indexes the record
// with it.
int openBoxBoxState(int box) { return box >= 0 && box < kOpenBoxBoxes ? record().get(9 + box) : 0; }

namespace {
int stageCost(int s) { return s > 8 ? 10 : std::max(s, 1); }
}  // namespace

int openBoxTicketsNeeded() { return stageCost(openBoxStage()); }
bool openBoxHasEnoughTickets() { return openBoxTickets() >= openBoxTicketsNeeded(); }

// Pays stage after stage until the tickets run short. With 5 tickets at stage 1 it pays 1 and 2,
// keeps 2 and stops at cost 3, giving {2, 2, 3}.
OpenBoxOpenings openBoxAffordableOpenings() {
    int x = 0, z = 0, t = openBoxTickets();
    for (int s = std::max(openBoxStage(), 1); s <= 8; ++s) {
        const int c = stageCost(s);
        if (t < c) {
            z = c;
            break;
        }
        ++x;
        t -= c;
    }
    // z is still 0 when no stage up to 8 was left unpaid.
    if (z == 0) {
        // Whole cycles of 1..8 (36 tickets) first: a big stock never loops ticket by ticket.
        x += 8 * (t / 36);
        t %= 36;
        // The remainder is below 36, the sum of 1..8, so this loop always breaks with z set.
        for (int c = 1; c <= 8; ++c) {
            if (t < c) {
                z = c;
                break;
            }
            ++x;
            t -= c;
        }
    }
    return {static_cast<float>(x), static_cast<float>(t), static_cast<float>(z)};
}

int openBoxTimeLeft() { return activityTimeLeft(kActivityOpenBox, kOpenBoxWindowSeconds); }

bool openBoxMayShow() {
    const std::int64_t end = getActivityEndTime(kActivityOpenBox);
    const std::int64_t left = end - now();
    // With this much time left the popup may show even without tickets; later in the window it
    // also needs enough for the next opening.
    const bool first = now() < end && left >= 172786 && left <= kOpenBoxWindowSeconds;
    if (!first) {
        if (now() >= end || left > kOpenBoxWindowSeconds || left < 1) return false;
        if (!openBoxHasEnoughTickets()) return false;
    }
    const int last = getStoredInt(kShowTimeKey, 0);
    // 0 means no show time is stored. Otherwise more than 900 seconds must have passed; the time
    // is only read here, not written.
    return last == 0 || now() - last > 900;
}

int openBoxRevealNextBox() {
    int present = 0;
    // The state is read before it is changed, so a box that was just closed again still counts as
    // present.
    for (int i = 0; i < kOpenBoxBoxes; ++i) {
        const int s = openBoxBoxState(i);
        if (s == 2) openBoxSetBoxState(i, 1);
        if (s == 1 || s == 2) ++present;
    }
    // Reads the board number already advanced, so openBoxNextBoard must run first. Going from
    // board 0 to 1 finds 2 boxes and returns 3; from 1 to 2 it finds 3 and returns -1.
    const int n = openBoxBoardBoxCounts(openBoxBoard());
    return present == n ? -1 : n;
}

bool& openBoxPassAll() { return passAll; }

bool openBoxIsKeyBox(int closed, int u, int guideStep) {
    if (guideStep == 3) return true;
    // The last closed box always holds the key, so a board can be finished. Of the 100 values of
    // u, 54 hit with two closed boxes, 44 with three and 15 with four; with five or more none
    // does.
    switch (closed) {
    case 1: return true;
    case 2: return u < 40 || u > 85;
    case 3: return u < 30 || u > 85;
    case 4: return u < 15;
    default: return closed < 1;
    }
}

int openBoxGrandPrizeShown(int total, int k) {
    // Before step 120 the last digits are replaced by a changing pattern. For a total of 100000,
    // step 55 gives 45833, shown as 45000 + 555 + 210 = 45765.
    const int c = static_cast<int>(static_cast<float>(total) / 120.0f * static_cast<float>(k));
    if (k >= 120) return c;
    return 1000 * (c / 1000) + 111 * (k % 10) + 210;
}

OpenBoxOpening openBoxOpen(int box, int u, int r) {
    OpenBoxOpening out;
    if (openBoxBoxState(box) != 1) return out;
    const int cost = openBoxTicketsNeeded();
    if (openBoxTickets() < cost) return out;
    // Counted before the box is marked opened, so the box being opened is included and the last
    // one gives 1.
    int closed = 0;
    for (int i = 0; i < kOpenBoxBoxes; ++i) closed += openBoxBoxState(i) == 1 ? 1 : 0;
    out.opened = true;
    out.keyBox = openBoxIsKeyBox(closed, u, openBoxGuideStep());
    auto& v = record().values();
    v[0] = std::max(0, v[0] - cost);
    v[static_cast<std::size_t>(9 + box)] = 2;
    if (!out.keyBox) {
        // Only an opening without the key raises the stage, and so the next cost; a key box sets
        // it back to 1 through openBoxNextBoard.
        v[1] = std::max(0, v[1]) + 1;
        out.reward = r <= 39 ? OpenBoxReward{11, 300} : r <= 69 ? OpenBoxReward{11, 500}
                   : r <= 79 ? OpenBoxReward{11, 1000} : OpenBoxReward{2, 1};
        // The spent tickets and the opened box are saved before the reward is granted.
        record().save();
        grant(out.reward);
        return out;
    }
    out.reward = {11, r <= 49 ? 1000 : r <= 89 ? 2000 : 4000};
    v[2] = v[2] < 0 ? 1 : v[2] + 1;
    // Taken before openBoxNextBoard raises slot 3, otherwise the rewards would be those of the
    // following board.
    out.clearedBoard = std::clamp(v[3], 0, 19);
    out.boardRewards = openBoxBoardRewards(out.clearedBoard);
    record().save();
    openBoxNextBoard();
    // True only after the 20th board. The restart lays out its own two boxes, so no box is
    // revealed and addedBox stays -1.
    if (openBoxBoard() >= kOpenBoxBoards) {
        openBoxRestartBoards();
        passAll = true;
        out.grandPrize = true;
    } else {
        out.addedBox = openBoxRevealNextBox();
        // addedBox is a count, so the new box has the index one below it.
        if (out.addedBox > 0) openBoxSetBoxState(out.addedBox - 1, 1);
    }
    grant(out.reward);
    for (const auto& b : out.boardRewards) grant(b);
    if (out.grandPrize) grant({11, kOpenBoxGrandPrize});
    ENGINE_LOG_INFO("open box: board %d cleared%s", out.clearedBoard + 1, out.grandPrize ? ", grand prize" : "");
    return out;
}

std::vector<OpenBoxReward> claimOpenBoxPassRows() {
    const int k = openBoxKeys();
    int a = std::max(0, openBoxPassRowsClaimed());
    int b = std::max(0, openBoxPassExtraRowsClaimed());
    std::vector<OpenBoxReward> out;
    for (int i = 0; i < kOpenBoxPassRows; ++i) {
        // b and a are the first unclaimed rows of the two sets. With 3 keys, b = 0 and a = 1 the
        // list gets extra rows 0..2 and normal rows 1 and 2, five rewards, and both end at 3.
        if (b <= i && i < k) {
            out.push_back(kExtra[static_cast<std::size_t>(i)]);
            b = i + 1;
        }
        if (a <= i && i < k) {
            out.push_back(kNormal[static_cast<std::size_t>(i)]);
            a = i + 1;
        }
    }
    if (out.empty()) return out;
    auto& v = record().values();
    v[6] = b;
    v[7] = a;
    // When the loop brings b to 10 there are at least 10 keys, so a has reached 10 too and the
    // reset drops no normal row. Keys above ten carry over: 12 leave 2 for the next pass.
    if (b >= kOpenBoxPassRows) {
        v[2] = std::max(0, v[2] - 10);
        v[6] = 0;
        v[7] = 0;
    }
    record().save();
    for (const auto& r : out) grant(r);
    return out;
}

std::vector<OpenBoxReward> deliverOpenBoxSale() {
    std::vector<OpenBoxReward> out;
    for (const auto& e : kSale) {
        // The table holds the single amounts, so 12000 coins are paid as 24000.
        out.push_back({e.item, 2 * e.count});
        grant(out.back());
    }
    return out;
}

}  // namespace game
