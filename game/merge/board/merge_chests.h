// Merge chests and tickets: counts per chest kind, what a chest puts on the board, the daily chest's rules.
#pragma once
#include <cstdint>

#include <functional>
#include <string>
#include <vector>

namespace game {

constexpr int kMergeChestKinds = 4;
constexpr int kMergeTicketsPerChest = 15;

// "merge_chest_count" + kind; kind 0 reads 2 until stored.
int mergeChestCount(int chestKind);
// Never below 0; clears the refresh-done flag; posts "daily_merge_reward_chest_times_change", then
// "merge_chest_changed".
void changeMergeChestCount(int n, int chestKind);
// Chests of kinds 0 to 2 granted from outside the board: at once while the board shows, else kept
// waiting in merge state slots 52 to 54 for the plate add-chest popup.
constexpr int kMergeWaitingChestSlot = 52;
constexpr int kMergeWaitingChestKinds = 3;
void grantMergeChests(int n, int chestKind);
// A new event: kind 0 back to 2, the others to 0.
void resetChests();

// "merge_ticket", never negative.
int mergeTicketCount();
void addMergeTickets(int n);
// Whole lots of 15 tickets become kind-0 chests in one stored step; the chests made.
int convertTicketsToChestsNow();

// What opening a chest of the kind does on the board.
struct MergeChestContent {
    int cellsNeeded = 0;
    int items = 0;        // random items (kinds 0..2)
    int maxLevel = 0;
    bool generators = false;  // kind 3: level-1 generators
};
MergeChestContent mergeChestContent(int chestKind);
// Kind 3's generators: 17 and 18 at build-v2 index 1, 19 at index 2, else one of 17..19.
std::vector<int> mergeChestGeneratorKinds();
// Which chest button shows, by the counts: kind 3 first, then 2, 1; kind 0 only while the daily
// chest is not showing.
bool mergeChestButtonShows(int chestKind, bool dailyChestShowing);

// Set when the daily chest first shows after a change; cleared by chest and slot-60 changes.
bool mergeChestRefreshDone();
void setMergeChestRefreshDone(bool done);

// Rolls the day over first (slot 61 before slot 60, whose change posts). True while slot 60 <= 9, the
// merge screen is ready, at least 21 s have passed since slot 62 and there is no kind-0 chest.
bool canShowDailyChest();
// The daily chest's wait starts again (slot 62 = now).
void restartDailyChestWait();
// The same from the second at (a delivered purchase's own), kept to the clock's range.
void restartDailyChestWaitAt(std::int64_t at);

}  // namespace game
