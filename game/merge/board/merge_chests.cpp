// Merge chests and tickets: counts per chest kind, what a chest puts on the board, the daily chest's rules.
#include "game/merge/board/merge_chests.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/random_helpers.h"
#include "game/merge/board/merge_board_host.h"
#include "game/merge/items/merge_state.h"

namespace game {
namespace {

// Keeps chest and ticket counts in the engine's settings, and the daily chest's day, wait and
// count in merge state slots. Grants made on the board and ticket conversion both go through
// changeMergeChestCount, which stores the count, clears the refresh flag and posts; resetChests
// writes the counts directly and posts nothing. The refresh flag is the one value held in memory,
// and a reset hook puts it back to false. The button rule and canShowDailyChest work from stored
// values on each call.
struct ChestState {
    bool refreshDone = false;
};
ChestState& chestState() {
    static ChestState s;
    // A static initialiser runs once, so the hook is registered on first use and not again on
    // later calls.
    static const bool registered = [] {
        engine::addResetHook("merge chests", [] { s = ChestState{}; });
        return true;
    }();
    (void)registered;
    return s;
}

std::string chestKey(int kind) { return "merge_chest_count" + std::to_string(kind); }

constexpr MergeChestContent kContents[kMergeChestKinds] = {
    {6, 6, 3, false}, {7, 7, 7, false}, {6, 6, 9, false}, {6, 0, 1, true}};

}  // namespace

int mergeChestCount(int chestKind) {
    // The default applies only while nothing is stored: a stored 0 stays 0, and a negative value
    // reads as 0.
    return std::max(0, engine::Settings::instance().getInt(chestKey(chestKind), chestKind == 0 ? 2 : 0));
}

void changeMergeChestCount(int n, int chestKind) {
    // Summed in 64 bits so that a count near INT_MAX cannot overflow before the clamp. A negative
    // n takes chests away: 2 with n = -5 gives -3, stored as 0.
    const long long sum = static_cast<long long>(mergeChestCount(chestKind)) + n;
    engine::Settings::instance().setInt(chestKey(chestKind), static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
    chestState().refreshDone = false;
    engine::Notifications::instance().post("daily_merge_reward_chest_times_change");
    engine::Notifications::instance().post("merge_chest_changed");
}

void grantMergeChests(int n, int chestKind) {
    // Away from the board the chests wait in their plate slots; the plate add-chest popup puts them
    // on the board at the next visit.
    if (n > 0 && chestKind >= 0 && chestKind < kMergeWaitingChestKinds && !MergeBoardHost::current()) {
        const int slot = kMergeWaitingChestSlot + chestKind;
        const long long sum = static_cast<long long>(std::max(0, getMergeConfig(slot))) + n;
        setMergeConfig(slot, static_cast<int>(std::min<long long>(sum, INT_MAX)));
        return;
    }
    // Also reached away from the board for kind 3 and for n of 0 or less, which do not use the
    // waiting slots.
    changeMergeChestCount(n, chestKind);
}

void resetChests() {
    auto& store = engine::Settings::instance();
    for (int k = 0; k < kMergeChestKinds; ++k) store.setInt(chestKey(k), k == 0 ? 2 : 0);
}

int mergeTicketCount() { return std::max(0, engine::Settings::instance().getInt("merge_ticket", 0)); }

void addMergeTickets(int n) {
    const long long sum = static_cast<long long>(mergeTicketCount()) + n;
    engine::Settings::instance().setInt("merge_ticket", static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

int convertTicketsToChestsNow() {
    // Integer division leaves the remainder as tickets: 37 tickets make 2 chests and 7 stay.
    const int n = mergeTicketCount() / kMergeTicketsPerChest;
    if (n < 1) return 0;
    // Tickets and chests change in one step, before anything flies.
    engine::Settings::instance().setInt("merge_ticket", mergeTicketCount() - n * kMergeTicketsPerChest);
    changeMergeChestCount(n, 0);
    return n;
}

MergeChestContent mergeChestContent(int chestKind) {
    if (chestKind < 0 || chestKind >= kMergeChestKinds) return {};
    return kContents[chestKind];
}

std::vector<int> mergeChestGeneratorKinds() {
    switch (getMergeConfig(kMergeBuildV2IndexSlot)) {
    case 1: return {17, 18};
    case 2: return {19};
    default: return {17 + randomInt() % 3};
    }
}

bool mergeChestButtonShows(int chestKind, bool dailyChestShowing) {
    // Each kind requires the higher kinds to be at 0, so at most one button shows. Kind 0 does not
    // look at its own count, so its button can show with no chest left.
    const int c3 = mergeChestCount(3), c2 = mergeChestCount(2), c1 = mergeChestCount(1);
    switch (chestKind) {
    case 3: return c3 > 0;
    case 2: return c2 > 0 && c3 == 0;
    case 1: return c1 > 0 && c2 == 0 && c3 == 0;
    case 0: return c1 == 0 && c2 == 0 && c3 == 0 && !dailyChestShowing;
    default: return false;
    }
}

bool mergeChestRefreshDone() { return chestState().refreshDone; }
void setMergeChestRefreshDone(bool done) { chestState().refreshDone = done; }

bool canShowDailyChest() {
    const int today = clockDayOfYear();
    const int now = static_cast<int>(gameClockSeconds());
    if (getMergeConfig(kMergeDailyChestDaySlot) != today) {
        // The day first: the count's change posts, and its observers ask again.
        setMergeConfig(kMergeDailyChestDaySlot, today);
        // Starting the wait here makes the first call of a new day answer false.
        setMergeConfig(kMergeDailyChestWaitSlot, now);
        setMergeConfig(kMergeDailyChestCountSlot, 0);
    }
    // A slot of 0 counts as a wait not yet started, so it starts now.
    if (getMergeConfig(kMergeDailyChestWaitSlot) == 0) setMergeConfig(kMergeDailyChestWaitSlot, now);
    if (getMergeConfig(kMergeDailyChestCountSlot) > 9) return false;
    if (!MergeBoardHost::current()) return false;
    // With a wait from second 1000, second 1020 is still refused and 1021 passes.
    if (now - getMergeConfig(kMergeDailyChestWaitSlot) < 21) return false;
    return mergeChestCount(0) == 0;
}

void restartDailyChestWait() { restartDailyChestWaitAt(gameClockSeconds()); }
void restartDailyChestWaitAt(std::int64_t at) {
    // The slot holds an int, so the 64-bit time is clamped first. A time of 0 or less stores 0,
    // which canShowDailyChest replaces with the current second.
    setMergeConfig(kMergeDailyChestWaitSlot, static_cast<int>(std::clamp<std::int64_t>(at, 0, INT_MAX)));
}


}  // namespace game
