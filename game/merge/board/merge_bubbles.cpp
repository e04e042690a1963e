// The board's bubble list "merge_bubbles": cell and end time of every bubbled item.
#include "game/merge/board/merge_bubbles.h"

#include <algorithm>
#include <string>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Keeps the board's bubbles in one process-wide list and mirrors it to the settings store as
// groups of column, row and end time. Access goes through records(), which loads the list on first
// use; lookups and changes then work on that copy. Adding and removing can skip the write, and
// such a change stays in memory until a later save. End times are absolute clock seconds, so
// remaining time is worked out at each query.
struct BubbleList {
    bool loaded = false;
    std::vector<MergeBubbleRecord> records;
};
BubbleList& list() {
    static BubbleList l;
    static const bool registered = [] {
        // The reset puts back an unloaded list, so the next access reads the store again.
        engine::addResetHook("merge bubbles", [] { l = BubbleList{}; });
        return true;
    }();
    (void)registered;
    return l;
}

std::vector<MergeBubbleRecord>& records() {
    if (!list().loaded) loadBubbles();
    return list().records;
}

// The pointer leads into the vector, so adding or removing a record can invalidate it.
MergeBubbleRecord* find(int column, int row) {
    for (auto& b : records()) {
        if (b.column == column && b.row == row) return &b;
    }
    return nullptr;
}

// One bubble on each cell at most.
const bool kBubbleSlots = registerStoredFields(
    "merge_bubbles",
    repeatedGroup({indexSlot("column", kMergeColumns), indexSlot("row", kMergeRows), timeSlot("end")},
                  kMergeColumns * kMergeRows));

}  // namespace

bool isMergeGridCell(int column, int row) {
    return column >= 0 && column < kMergeColumns && row >= 0 && row < kMergeRows;
}

const std::vector<MergeBubbleRecord>& mergeBubbles() { return records(); }

void loadBubbles() {
    (void)kBubbleSlots;
    // Uses list() because records() would call this function again while loaded is still false.
    auto& l = list();
    // Set before the early return, so an empty store also counts as loaded and is not read on each
    // access.
    l.loaded = true;
    l.records.clear();
    const std::string text = engine::Settings::instance().getString("merge_bubbles");
    if (text.empty()) return;
    StoredFields f("merge_bubbles", text);
    for (std::size_t i = 0; i + 3 <= f.size(); i += 3) {
        // A bubble whose cell is damaged belongs to no cell.
        if (f.ok(i) && f.ok(i + 1)) l.records.push_back({f[i], f[i + 1], f[i + 2]});
    }
    if (f.stored() % 3 != 0) f.damage("a bubble cut short");
}

void saveBubbles() {
    std::string text;
    for (const auto& b : records()) {
        // Stars stand between numbers, with none at the end: two bubbles look like
        // 3*2*1000*4*2*1010.
        if (!text.empty()) text += '*';
        text += std::to_string(b.column) + "*" + std::to_string(b.row) + "*" + std::to_string(b.endTime);
    }
    engine::Settings::instance().setString("merge_bubbles", text);
}

const MergeBubbleRecord* mergeBubbleAt(int column, int row) { return find(column, row); }

int bubbleSecondsLeft(int column, int row) {
    const MergeBubbleRecord* b = find(column, row);
    if (!b) return 0;
    const std::int64_t left = b->endTime - gameClockSeconds();
    // An end more than 60 seconds ahead, as after the clock was set back, counts as no time left
    // rather than as a very long bubble.
    return left >= 1 && left <= kMergeBubbleSeconds ? static_cast<int>(left) : 0;
}

void addBubbleRecord(int column, int row, int seconds, bool save) {
    if (!isMergeGridCell(column, row)) return;
    // An existing record keeps its end time, so adding again does not extend a bubble.
    if (!find(column, row)) records().push_back({column, row, gameClockSeconds() + seconds});
    if (save) saveBubbles();
}

void removeBubbleRecord(int column, int row, bool save) {
    auto& r = records();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& b) { return b.column == column && b.row == row; }),
            r.end());
    if (save) saveBubbles();
}

// Without a bubble on the source cell nothing changes and nothing is written. The end time moves
// along unchanged.
void moveBubble(int fromColumn, int fromRow, int toColumn, int toRow) {
    if (MergeBubbleRecord* b = find(fromColumn, fromRow)) {
        b->column = toColumn;
        b->row = toRow;
        saveBubbles();
    }
}

void pruneBubbles() {
    const std::int64_t now = gameClockSeconds();
    auto& r = records();
    // Removes exactly the records for which bubbleSecondsLeft gives 0, so both conditions must
    // change together.
    r.erase(std::remove_if(r.begin(), r.end(),
                           [&](const auto& b) { return b.endTime <= now || b.endTime - now > kMergeBubbleSeconds; }),
            r.end());
    saveBubbles();
}

void clearBubbles() {
    list().records.clear();
    // Marked as loaded, so the list counts as known to be empty even if it had never been read.
    list().loaded = true;
    engine::Settings::instance().setString("merge_bubbles", "");
}

}  // namespace game
