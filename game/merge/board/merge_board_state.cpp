// Merge board rules over a snapshot of its 63 cells: geometry, drops, placements, new board, hints, records.
#include "game/merge/board/merge_board_state.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "game/app/random_helpers.h"
#include "game/merge/items/merge_state.h"
#include "game/app/packed_record.h"

namespace game {
namespace {

// Works out board moves on an array of plain cells, without touching nodes, so a caller takes a
// snapshot, asks for a decision and applies the result itself. Placements look for free cells,
// meaning usable ones of kind 0, and a cell reserved during a sweep gets kind -1 so that it is not
// picked twice. Drops are sorted into one action by ordered tests, and hints use the same level-up
// rule as merges. The record functions turn cells into star-separated numbers and back, treating
// damaged fields as empty cells or skipped records. Results also depend on the game's random
// generator and the current season.
bool isFree(const MergeCells& cells, int c, int r) {
    return isUsableMergeCell(c, r) && cells[static_cast<std::size_t>(mergeCellIndex(c, r))].kind == 0;
}

// Sweeps rows 0..6 and columns 0..8 until count cells are taken, each empty one with the chance.
std::vector<MergeCellRef> sweepTake(MergeCells& cells, int count, int percentBelowOrAt) {
    std::vector<MergeCellRef> taken;
    // This check is what lets the loop below end: with fewer free cells than count, the sweeps
    // would repeat forever. A caller gets either count cells or none.
    if (count <= 0 || mergeFreeCellCount(cells) < count) return taken;
    while (static_cast<int>(taken.size()) < count) {
        for (int r = 0; r < kMergeRows && static_cast<int>(taken.size()) < count; ++r) {
            for (int c = 0; c < kMergeColumns && static_cast<int>(taken.size()) < count; ++c) {
                // A draw equal to the limit still takes the cell, so 19 means 20 draws in 100 and
                // 29 means 30.
                if (!isFree(cells, c, r) || randomInt() % 100 > percentBelowOrAt) continue;
                cells[static_cast<std::size_t>(mergeCellIndex(c, r))].kind = -1;  // held until filled
                taken.push_back({c, r});
            }
        }
    }
    // Cells come back in the order they were taken, and in the caller's array they still carry
    // kind -1.
    return taken;
}

}  // namespace

// Row 0 is at the top while y grows upwards, hence 6 - row. Cell (0, 0) is centred at (56, 575)
// and cell (8, 6) at (744, 59).
engine::Vec2 mergeCellCentre(int column, int row) {
    return {56.0f + 86.0f * static_cast<float>(column), 59.0f + 86.0f * static_cast<float>(6 - row)};
}

bool isUsableMergeCell(int column, int row) {
    // The cut-out corner takes 4 of the 63 cells, leaving 59 that can hold items.
    return isMergeGridCell(column, row) && !(column >= 7 && row >= 5);
}

// The rectangle also covers the unused corner, so a point inside it still needs the usable-cell
// test.
bool isInMergeBoardArea(engine::Vec2 p) { return p.x > 12 && p.x < 786 && p.y > 16 && p.y < 618; }

MergeCellRef mergePointToCell(engine::Vec2 p) {
    // Cells are 86 units wide from x = 12, so x = 200 gives 188 / 86 = 2. The clamp catches points
    // past the edge: x = 790 would give 9 and becomes 8.
    const int c = std::clamp(static_cast<int>(p.x - 12) / 86, 0, 8);
    const int r = std::clamp(6 - static_cast<int>(p.y - 16) / 86, 0, 6);
    return {c, r};
}

int mergeFreeCellCount(const MergeCells& cells) {
    int n = 0;
    for (int r = 0; r < kMergeRows; ++r)
        for (int c = 0; c < kMergeColumns; ++c) n += isFree(cells, c, r);
    return n;
}

bool copyPowerAllows(int power, int targetLevel) {
    switch (power) {
    case 1: return targetLevel < 9;
    case 2: return targetLevel < 11;
    case 3: return targetLevel <= 12;
    default: return false;
    }
}

bool mergeItemCanLevelUp(MergeItemData item) {
    return item.level < mergeChainMaxLevel(item.kind) || canLevelPastMax(item.kind);
}

namespace {
// A wild item copies neither another wild item nor an empty cell nor a bubble, and its power
// limits the target's level.
bool copyTakes(const MergeCell& source, const MergeCell& target) {
    return isWildItem(source.item()) && !isWildItem(target.item()) && target.kind != 0 && !target.bubble &&
           copyPowerAllows(wildPower(source.item()), target.level);
}
}  // namespace

bool mergeHighlightOnDrag(const MergeCell& source, const MergeCell& target) {
    if (source.kind == target.kind && source.level == target.level && !isWildItem(source.item()) && !source.bubble &&
        !target.bubble)
        return true;
    return copyTakes(source, target);
}

// The order of the tests decides. Equal items outside bubbles merge or, at the top of their chain,
// spring back. If one of them is in a bubble, the first two tests fail and the drop ends as a swap
// unless the target accepts feed. An empty target normally falls through to Swap too, which moves
// the item there.
MergeDropAction classifyMergeDrop(const MergeCell& source, const MergeCell& target, bool targetAcceptsFeed) {
    if (source.kind == target.kind && !source.bubble && !target.bubble && source.level == target.level)
        return mergeItemCanLevelUp(target.item()) ? MergeDropAction::Merge : MergeDropAction::SpringBack;
    // Tested before feeding, so an item dropped on its own kind at another level changes places
    // with it even if the target would accept feed.
    if (source.kind == target.kind && source.level != target.level) return MergeDropAction::Swap;
    if (targetAcceptsFeed) return MergeDropAction::Feed;
    if (copyTakes(source, target)) return MergeDropAction::Copy;
    return MergeDropAction::Swap;
}

// Returns an invalid cell when the board is full or when the excluded cell is the sole free one,
// so the result needs a valid() check.
MergeCellRef pickPlacementCell(const MergeCells& cells, MergeCellRef excluded) {
    if (mergeFreeCellCount(cells) == 0) return {};
    // Reduced before adding, so the sums never overflow.
    const int f = randomInt() % 7;
    const int g = randomInt() % 7;
    for (int sweep = 0; sweep < 101; ++sweep) {
        for (int j = 0; j < kMergeRows; ++j) {
            const int r = (g + j) % 7;
            for (int k = 0; k < kMergeColumns; ++k) {
                // Nine steps modulo 7 stay within columns 0 to 6 and visit the first two twice: f
                // = 5 gives 5, 6, 0, 1, 2, 3, 4, 5, 6. Columns 7 and 8 are reached by the final
                // scan.
                const int c = (f + k) % 7;
                if (MergeCellRef{c, r} == excluded || !isFree(cells, c, r)) continue;
                if (randomInt() % 100 < 25) return {c, r};
            }
        }
    }
    // Chance alone could miss a free cell in all sweeps, so this plain scan makes sure that one is
    // found if it exists.
    for (int r = 0; r < kMergeRows; ++r)
        for (int c = 0; c < kMergeColumns; ++c)
            if (isFree(cells, c, r) && !(MergeCellRef{c, r} == excluded)) return {c, r};
    return {};
}

// Chance enters through the starting point alone. From row a the scan wraps within that row,
// starting at column b, before it goes on to the next row, so any free cell is found in one pass.
MergeCellRef pickBubbleCell(const MergeCells& cells) {
    const int a = randomInt() % kMergeRows;
    const int b = randomInt() % kMergeColumns;
    for (int j = 0; j < kMergeRows; ++j) {
        for (int k = 0; k < kMergeColumns; ++k) {
            const int r = (a + j) % kMergeRows, c = (b + k) % kMergeColumns;
            if (isFree(cells, c, r)) return {c, r};
        }
    }
    return {};
}

std::vector<MergePlacement> chestItemPlacements(const MergeCells& cells, int count, int maxLevel) {
    const int unlocked = unlockedChainCount();
    if (count <= 0 || maxLevel < 1 || unlocked < 1) return {};
    // The sweep writes its holds into a copy, because the caller's snapshot is const.
    MergeCells work = cells;
    const auto taken = sweepTake(work, count, 19);
    int reachable = 0;
    for (int k = 1; k <= unlocked; ++k) reachable = std::max(reachable, mergeChainMaxLevel(k));
    std::vector<MergePlacement> out;
    for (const auto& cell : taken) {
        // No unlocked chain reaching the level: the highest level one reaches.
        const int level = std::min(randomInt() % maxLevel + 1, reachable);
        // Chains are redrawn until one is long enough. This ends because the level was capped at
        // what the longest unlocked chain reaches: with chain tops 3 and 4, a drawn level 5
        // becomes 4 and the second chain passes.
        int kind = randomInt() % unlocked + 1;
        while (mergeChainMaxLevel(kind) < level) kind = randomInt() % unlocked + 1;
        out.push_back({cell, {kind, level}});
    }
    return out;
}

std::vector<MergePlacement> newBoardPlacements() {
    MergeCells cells{};
    std::vector<MergePlacement> out{{{7, 1}, {4, 1}}, {{8, 1}, {4, 1}}};
    // Both fixed items are marked before the sweeps, or a later fill could land on them.
    cells[static_cast<std::size_t>(mergeCellIndex(7, 1))].kind = 4;
    cells[static_cast<std::size_t>(mergeCellIndex(8, 1))].kind = 4;
    // The fills add 29 items to the 2 fixed ones, 31 in all against 59 usable cells, so each sweep
    // finds enough room. Raising the counts past that makes a fill come back empty.
    const struct {
        int kind, count, percent;
    } fills[] = {{5, 9, 19}, {2, 7, 19}, {7, 7, 19}, {8, 6, 29}};
    for (const auto& fill : fills) {
        for (const auto& cell : sweepTake(cells, fill.count, fill.percent)) {
            cells[static_cast<std::size_t>(mergeCellIndex(cell.column, cell.row))].kind = fill.kind;
            out.push_back({cell, {fill.kind, 1}});
        }
    }
    return out;
}

// Each item is paired with the first match in index order, so pairs repeat in both directions.
// Equal items at indexes 3, 10 and 20 give 3 to 10, 10 to 3 and 20 to 3.
std::vector<std::pair<MergeCellRef, MergeCellRef>> mergeHintPairs(const MergeCells& cells) {
    std::vector<std::pair<MergeCellRef, MergeCellRef>> pairs;
    for (int i = 0; i < kMergeCellCount; ++i) {
        const MergeCell& a = cells[static_cast<std::size_t>(i)];
        if (a.kind == 0 || a.bubble) continue;
        for (int j = 0; j < kMergeCellCount; ++j) {
            const MergeCell& b = cells[static_cast<std::size_t>(j)];
            if (j == i || b.kind != a.kind || b.level != a.level || b.bubble || !mergeItemCanLevelUp(b.item())) continue;
            pairs.push_back({{i % kMergeColumns, i / kMergeColumns}, {j % kMergeColumns, j / kMergeColumns}});
            break;
        }
    }
    return pairs;
}

// Season 1 has its own key, so saving its board leaves the other board's record untouched.
const char* mergeBoardKey() { return mergeSeason() == 1 ? "merge_plate2" : "merge_plate"; }

std::string formatBoardRecord(const MergeCells& cells) {
    std::string text;
    text.reserve(kMergeCellCount * 5);
    for (const auto& cell : cells) text += std::to_string(cell.kind) + "*" + std::to_string(cell.level) + "*";
    return text;
}

namespace {
constexpr int kBirthFields = 7;
const bool kBoardSlots = [] {
    for (const char* key : {"merge_plate", "merge_plate2"})
        registerStoredFields(key, repeatedGroup({rangeSlot("kind", 0, kMergeKindMax),
                                                 rangeSlot("level", 0, kMergeMaxTableLevel)},
                                                kMergeCellCount));
    registerStoredFields("merge_plate_birth",
                         repeatedGroup({indexSlot("column", kMergeColumns), indexSlot("row", kMergeRows),
                                        countSlot("charges"), timeSlot("charge end"), flagSlot("fed"),
                                        countSlot("feed 0"), countSlot("feed 1")},
                                       kMergeCellCount));
    return true;
}();
}  // namespace

std::optional<std::array<MergeItemData, kMergeCellCount>> parseBoardRecord(const std::string& text) {
    (void)kBoardSlots;
    // Leaves before a reader exists, so an empty or very short text reports no damage, whereas a
    // longer one with too few numbers does.
    if (text.size() < 2 * kMergeCellCount) return std::nullopt;
    StoredFields f(mergeBoardKey(), text);
    if (f.stored() < 2 * kMergeCellCount) {
        f.damage(std::to_string(f.stored()) + " fields, no board");
        return std::nullopt;
    }
    std::array<MergeItemData, kMergeCellCount> items{};
    for (std::size_t i = 0; i < kMergeCellCount; ++i) {
        // A cell with either number damaged is empty: half an item is none.
        const bool whole = f.ok(2 * i) && f.ok(2 * i + 1);
        // Cell i owns fields 2i and 2i + 1: the cell at column 1, row 1 has index 10 and reads
        // fields 20 and 21.
        int kind = whole ? f[2 * i] : 0;
        int level = whole ? f[2 * i + 1] : 0;
        // In season 0 a stored kind 15 of any level is loaded as kind 23 at level 4.
        if (mergeSeason() == 0 && kind == 15) {
            kind = 23;
            level = 4;
        }
        items[i] = {kind, level};
    }
    return items;
}

// Just the cells with generator data are written, so each group carries its own column and row,
// while the board record relies on position.
std::string formatBirthRecord(const MergeCells& cells) {
    std::string text;
    for (int i = 0; i < kMergeCellCount; ++i) {
        const MergeCell& cell = cells[static_cast<std::size_t>(i)];
        if (cell.kind == 0 || !generatorData(cell.kind, cell.level)) continue;
        const long long values[] = {i % kMergeColumns, i / kMergeColumns, cell.charges, cell.readyTime,
                                    cell.fed ? 1 : 0, cell.feed0, cell.feed1};
        for (long long v : values) text += std::to_string(v) + "*";
    }
    return text;
}

std::vector<MergeBirthRecord> parseBirthRecord(const std::string& text) {
    (void)kBoardSlots;
    std::vector<MergeBirthRecord> out;
    // Seven one-digit numbers, each with its star, take 14 characters, so a shorter text cannot
    // hold a record as written by formatBirthRecord.
    if (text.size() <= 13) return out;
    StoredFields f("merge_plate_birth", text);
    for (std::size_t i = 0; i + kBirthFields <= f.size(); i += kBirthFields)
        // A record whose cell is damaged belongs to no cell.
        if (f.ok(i) && f.ok(i + 1)) out.push_back({f[i], f[i + 1], f[i + 2], f[i + 3], f[i + 4] != 0, f[i + 5], f[i + 6]});
    // Leftover numbers that do not fill a group are reported, not read: 20 stored numbers are two
    // records and 6 over.
    if (f.stored() % kBirthFields != 0) f.damage("a record cut short");
    return out;
}

}  // namespace game
