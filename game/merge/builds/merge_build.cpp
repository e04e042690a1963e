// Merge build version 1: tables, "merge_build_index", "merge_build_finished"0..4, "merge_build_all", the ready list.
#include "game/merge/builds/merge_build.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/settings.h"
#include "game/app/settings_access.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/stores/merge_storage.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Keeps the progress of five fixed builds and the list of items that could fill them now. Slot
// flags are loaded from settings on first use, cached per build and written back after a fill. The
// ready list is not saved: a rescan empties it and has the board and the storage mark their items
// again. Filling takes a real item first, then updates the list, the flag and the setting, and
// finally posts "merge_build_item_finish" for the icon. Season 1 shares the ready list but counts
// each copy and adds build and upgrade sets.
constexpr int kCounts[kMergeBuilds] = {13, 15, 20, 23, 29};
constexpr int kRewardCoins[kMergeBuilds] = {30000, 50000, 100000, 200000, 1000000};
using Row = std::array<MergeItemData, kMergeBuildSlotsMax>;
// Rows shorter than 29 end in default items of kind 0, which fillBuildSlot refuses. A column is
// the slot number used by the saved flags, so reordering a row would move stored progress to other
// items. No item appears twice within a row.
constexpr std::array<Row, kMergeBuilds> kBuildItems = {{
    {{{1, 5}, {1, 7}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {4, 6}, {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 8}, {5, 9}}},
    {{{6, 5}, {5, 11}, {6, 8}, {6, 10}, {2, 5}, {2, 7}, {2, 8}, {3, 7}, {3, 9}, {3, 10}, {5, 9}, {4, 6}, {4, 10}, {1, 6}, {1, 7}}},
    {{{6, 9}, {10, 8}, {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5}, {10, 6}, {10, 9}, {10, 13}, {5, 5}, {5, 7},
      {4, 5}, {4, 8}, {1, 6}, {9, 7}, {9, 10}, {9, 9}}},
    {{{6, 7}, {4, 5}, {6, 9}, {12, 10}, {5, 6}, {6, 12}, {2, 8}, {10, 10}, {3, 5}, {2, 6}, {3, 8}, {10, 5}, {10, 6}, {10, 7},
      {5, 9}, {12, 8}, {12, 14}, {4, 9}, {1, 7}, {9, 8}, {9, 11}, {11, 7}, {11, 9}}},
    {{{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7}, {3, 5}, {14, 14}, {14, 16}, {6, 6}, {2, 7}, {3, 8}, {10, 8},
      {5, 10}, {5, 11}, {12, 7}, {12, 9}, {12, 11}, {13, 8}, {4, 5}, {4, 9}, {4, 10}, {1, 6}, {9, 11}, {9, 9}, {11, 6},
      {13, 10}, {13, 13}, {13, 15}}},
}};

// In season 1, ready has one entry per copy and counts matches it; in other seasons an item is
// listed once. The flags vectors stay empty until flagsOf or loadFilledSlots fills them.
struct BuildState {
    std::array<std::vector<bool>, kMergeBuilds> flags;
    int selected = 0;
    std::vector<MergeItemData> ready;
    std::map<MergeItemData, int> counts;
    std::set<MergeItemData> canBuild, canUpgrade;
    std::set<std::string> announced;
    int updateIndex = -1;
    int islandCoins = 0;
};
BuildState& state() {
    static BuildState s;
    static const bool registered = [] {
        // Replacing the whole state also empties the cached flags, so the next access reads them
        // from settings again.
        engine::addResetHook("merge build", [] { s = BuildState{}; });
        return true;
    }();
    (void)registered;
    return s;
}

std::string flagsKey(int build) { return "merge_build_finished" + std::to_string(build); }

// Fewer than 29 flags means nothing is loaded yet, since a load leaves at least 29. Callers check
// the range first: the load does nothing for a build outside 0..4.
std::vector<bool>& flagsOf(int build) {
    auto& f = state().flags[static_cast<std::size_t>(std::clamp(build, 0, kMergeBuilds - 1))];
    if (f.size() < kMergeBuildSlotsMax) loadFilledSlots(build);
    return f;
}

}  // namespace

int buildSlotCount(int build) { return build >= 0 && build < kMergeBuilds ? kCounts[build] : kMergeBuildSlotsMax; }
int buildRewardCoins(int build) { return kRewardCoins[std::clamp(build, 0, kMergeBuilds - 1)]; }
// An index out of range gives the same kind 0 item as an unused column, so callers have one case
// to test.
MergeItemData buildSlotItem(int build, int slot) {
    if (build < 0 || build >= kMergeBuilds || slot < 0 || slot >= kMergeBuildSlotsMax) return {};
    return kBuildItems[static_cast<std::size_t>(build)][static_cast<std::size_t>(slot)];
}

// Clamped on reading as well as writing, so a stored value out of range cannot index past the
// tables.
int currentBuildIndex() {
    return std::clamp(engine::Settings::instance().getInt("merge_build_index", 0), 0, kMergeBuilds - 1);
}
void setCurrentBuildIndex(int index) {
    engine::Settings::instance().setInt("merge_build_index", std::clamp(index, 0, kMergeBuilds - 1));
}
int buildSlotCount() { return buildSlotCount(currentBuildIndex()); }

// Kept in memory only, unlike the current build index.
int selectedBuildIndex() { return state().selected = std::clamp(state().selected, 0, kMergeBuilds - 1); }
void setSelectedBuildIndex(int index) { state().selected = std::clamp(index, 0, kMergeBuilds - 1); }

// Replaces the cached flags with the stored ones, so a change must be saved before the next load.
// The text "1*0*1" fills slots 0 and 2.
void loadFilledSlots(int build) {
    if (build < 0 || build >= kMergeBuilds) return;
    auto& f = state().flags[static_cast<std::size_t>(build)];
    f.clear();
    for (const auto& piece : splitString(engine::Settings::instance().getString(flagsKey(build), ""), "*", true))
        f.push_back(PackedRecord::toInt32(piece) == 1);
    // Slots missing from a short or empty record count as unfilled.
    if (f.size() < kMergeBuildSlotsMax) f.resize(kMergeBuildSlotsMax, false);
}

// Writes the full flag list, so build 0 stores 29 values although it uses 13 slots.
void saveFilledSlots(int build) {
    if (build < 0 || build >= kMergeBuilds) return;
    std::string text;
    for (bool on : flagsOf(build)) {
        if (!text.empty()) text += "*";
        text += on ? "1" : "0";
    }
    engine::Settings::instance().setString(flagsKey(build), text);
}

bool isSlotFilled(int build, int slot) {
    if (build < 0 || build >= kMergeBuilds || slot < 0) return false;
    const auto& f = flagsOf(build);
    return static_cast<std::size_t>(slot) < f.size() && f[static_cast<std::size_t>(slot)];
}

// Counts within the build's own slots, so flags in unused columns do not add to progress.
int filledSlotCount(int build) {
    if (build < 0 || build >= kMergeBuilds) return 0;
    const int c = std::max(1, buildSlotCount(build));
    int n = 0;
    for (int i = 0; i < c; ++i) n += isSlotFilled(build, i);
    return n;
}

bool isBuildComplete(int build) { return filledSlotCount(build) >= buildSlotCount(build); }

bool isOpenBuildSlot(int kind, int level) {
    // No table entry has a level below 5, so low items skip the search.
    if (level < 5) return false;
    const int b = currentBuildIndex();
    for (int i = 0; i < buildSlotCount(b); ++i)
        if (buildSlotItem(b, i) == MergeItemData(kind, level) && !isSlotFilled(b, i)) return true;
    return false;
}

// Items are unique within a build, so at most one slot can match.
int openSlotFor(MergeItemData item) {
    const int b = currentBuildIndex();
    for (int i = 0; i < buildSlotCount(b); ++i)
        if (buildSlotItem(b, i) == item && !isSlotFilled(b, i)) return i;
    return -1;
}

void resetBuilds() {
    auto& store = engine::Settings::instance();
    store.setInt("merge_build_all", 0);
    store.setInt("merge_build_index", 0);
    for (int b = 0; b < kMergeBuilds; ++b) store.setString(flagsKey(b), "");
    // The cache must go with the settings; otherwise the old flags would still be read and the
    // next save would write them back.
    for (auto& f : state().flags) f.clear();
}

bool allBuildsDone() { return engine::Settings::instance().getInt("merge_build_all", 0) == 1; }

const std::vector<MergeItemData>& readyBuildItems() { return state().ready; }

// Outside season 1 an item is listed once, and only while its slot is open; three boards' worth of
// the same item still give one entry and a count of 1.
void addReadyBuildItem(int kind, int level) {
    auto& s = state();
    const MergeItemData item(kind, level);
    if (mergeSeason() == 1) {
        // Version 2 counts every item: upgrades ask for several of one kind.
        s.ready.push_back(item);
        s.counts[item] += 1;
        return;
    }
    if (!isOpenBuildSlot(kind, level)) return;
    if (std::find(s.ready.begin(), s.ready.end(), item) != s.ready.end()) return;
    s.ready.push_back(item);
    s.counts[item] += 1;
}

// An item that is not listed changes nothing and posts nothing. In season 1, a list with two
// copies and a count of 2 goes to one copy and a count of 1.
void removeReadyBuildItem(int kind, int level) {
    auto& s = state();
    const MergeItemData item(kind, level);
    auto it = std::find(s.ready.begin(), s.ready.end(), item);
    if (it == s.ready.end()) return;
    auto c = s.counts.find(item);
    const bool keep = c != s.counts.end() && c->second > 1;
    // The entry may stay at 0, which readyBuildItemCount reports just like a missing one.
    if (c != s.counts.end()) --c->second;
    // Theme 1 lists every copy, so one copy leaves with each use.
    if (!keep || mergeSeason() == 1) s.ready.erase(it);
    engine::Notifications::instance().post("merge_build_item_finish");
}

// Leaves the announced names alone, so a rescan does not make the icon announce the same targets
// again.
void clearReadyBuildItems() {
    state().ready.clear();
    state().counts.clear();
    state().canBuild.clear();
    state().canUpgrade.clear();
}

void rescanReadyBuildItems() {
    const std::size_t before = state().ready.size();
    // Emptied before the scan because season 1 adds a copy per call; scanning onto the old list
    // would count items twice.
    clearReadyBuildItems();
    MergeBoardPanel::markBuildTargetsOnBoard();
    markStoredBuildTargets();
    if (mergeSeason() == 1) {
        for (const auto& target : readyBuildTargetsV2()) {
            // A target of one entry is a plain build. With three entries, the last two are the
            // ingredients and both must be ready; entry 0 is not checked.
            if (target.size() == 1) {
                if (hasReadyBuildItems(target[0].a, target[0].b, 1)) state().canBuild.insert({target[0].a, target[0].b});
            } else if (target.size() == 3 && hasReadyBuildItems(target[1].a, target[1].b, target[1].c) &&
                       hasReadyBuildItems(target[2].a, target[2].b, target[2].c)) {
                state().canUpgrade.insert({target[1].a, target[1].b});
                state().canUpgrade.insert({target[2].a, target[2].b});
            }
        }
        engine::Notifications::instance().post("merge_build_item_finish");
        return;
    }
    // Outside season 1, listeners are called only when the length of the list changed.
    if (state().ready.size() != before) engine::Notifications::instance().post("merge_build_item_finish");
}

const std::set<MergeItemData>& canBuildItems() { return state().canBuild; }
const std::set<MergeItemData>& canUpgradeItems() { return state().canUpgrade; }
std::set<std::string>& finishItemNames() { return state().announced; }
int buildIconUpdateIndex() { return state().updateIndex; }
void setBuildIconUpdateIndex(int island) { state().updateIndex = island; }

int readyBuildItemCount(int kind, int level) {
    auto it = state().counts.find({kind, level});
    return it == state().counts.end() ? 0 : it->second;
}
bool hasReadyBuildItems(int kind, int level, int n) { return readyBuildItemCount(kind, level) >= n; }

// While another build is being browsed the list does not apply, since it holds items for the
// current one.
bool canFillSelectedBuild() { return selectedBuildIndex() == currentBuildIndex() && !state().ready.empty(); }

bool fillBuildSlot(int slot) {
    const int b = currentBuildIndex();
    const MergeItemData item = buildSlotItem(b, slot);
    if (item.kind == 0 || slot >= buildSlotCount(b) || isSlotFilled(b, slot)) return false;
    MergeBoardPanel* board = MergeBoardPanel::instance();
    // The storage is tried only if the board gave nothing, so one fill uses up one item.
    const bool removed = (board && board->removeFirstItem(item.kind, item.level)) || removeStoredItem(item.kind, item.level);
    if (!removed) {
        // The list offered an item that is no longer there, so it is rebuilt from what the board
        // and storage hold.
        rescanReadyBuildItems();
        return false;
    }
    removeReadyBuildItem(item.kind, item.level);
    // Set only after an item has left, then saved at once, so a flag never stands for an item that
    // was not paid.
    flagsOf(b)[static_cast<std::size_t>(slot)] = true;
    saveFilledSlots(b);
    // removeReadyBuildItem may already have posted, but before the flag was set; this post lets
    // listeners read the new progress.
    engine::Notifications::instance().post("merge_build_item_finish");
    return true;
}

// Must be set before the reward popup is opened, as the build popup does.
void setMergeIslandRewardCoins(int coins) { state().islandCoins = coins; }
int mergeIslandRewardCoins() { return state().islandCoins; }

}  // namespace game
