// The merge event's own 60-day window, its offer from the home queue and the ordered reset of every merge store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

constexpr int kMergeEventSeconds = 5184000;  // 60 days
constexpr int kMergeEventLevel = 23;

// Seconds left of the window, or -1 (below level 23, or the day after an end). A window that never
// started or ended more than a day ago starts now and wipes all merge progress; an end too far ahead
// (the clock set back) is moved in without a wipe.
int mergeEventSecondsLeft();
// The home queue opens the screen: time left, at least 5 chests counting tickets by 15, not opened
// in the last 540 s.
bool shouldOfferMergeEvent();
void markMergeEventShown();

// The resets of a new window, in this order: board, build 1, orders, collection, storage, chests and
// tickets, build 2, the merge record. Each owner registers its own.
enum MergeResetOrder : int {
    kMergeResetBoard = 10,
    kMergeResetBuildV1 = 20,
    kMergeResetOrders = 30,
    kMergeResetCollection = 40,
    kMergeResetStorage = 50,
    kMergeResetChests = 60,
    kMergeResetBuildV2 = 70,
    kMergeResetState = 80,
};
bool registerMergeEventReset(int order, std::string name, std::function<void()> reset);
std::vector<std::string> mergeEventResetNames();
void resetMergeEvent();

// The win panel's numbers for stored tickets: chests to open, progress to the next chest.
struct MergeTicketProgress {
    int chests = 0;     // kind-0 chests + tickets / 15
    int progress = 0;   // tickets mod 15
    float percent = 0;  // progress / 15 x 100
};
MergeTicketProgress mergeTicketProgress();

}  // namespace game
