// The runner's merge command: `merge open`, `merge tap KIND LEVEL`, `merge tapgen`, `merge tapbubble`, `merge drag C1 R1 C2 R2`, `merge store C R`, `merge state`.
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/director.h"
#include "engine/input/node_tap.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "game/app/home_scene.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/builds/merge_build.h"
#include "game/merge/board/merge_chests.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/items/merge_state.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/stores/merge_storage.h"
#include "host_commands.h"
#include "host_runner.h"

namespace host {
namespace {

// Plays the merge board from the console with simulated touches and prints its state from the
// board, the game's counters and the stored settings. The tap and drag commands pick an item, put
// finger 0 down through touchItem, move it if needed and lift it, so the game handles them as
// touches rather than direct calls. A successful touchItem leaves the finger down, and the command
// that called it must end the touch. Nothing here ticks the director, and only `merge state`
// prints the full state, so a script asks for it separately.
void printState(std::ostream& out) {
    game::MergeBoardPanel* board = game::MergeBoardPanel::instance();
    out << "merge: left " << game::mergeEventSecondsLeft() << " chests " << game::mergeChestCount(0) << "/"
        << game::mergeChestCount(1) << "/" << game::mergeChestCount(2) << "/" << game::mergeChestCount(3)
        << " tickets " << game::mergeTicketCount() << " coins " << engine::Settings::instance().getInt("gold_count", 5000);
    if (board) {
        int items = 0, bubbles = 0;
        std::string generators;
        for (int r = 0; r < game::kMergeRows; ++r)
            for (int c = 0; c < game::kMergeColumns; ++c) {
                const auto* item = board->itemAt(c, r);
                // Kind 0 is a cell with nothing to report, so it adds to none of the counts.
                if (item->kind() == 0) continue;
                ++items;
                // The bool adds 0 or 1, which makes this the number of bubbled items.
                bubbles += item->inBubble();
                // Each generator is listed as kind/level x charges: kind 12 at level 3 with 5
                // charges adds " 12/3x5".
                if (item->generatorRow())
                    generators += " " + std::to_string(item->kind()) + "/" + std::to_string(item->level()) + "x" +
                                  std::to_string(item->generatorState().charges);
            }
        out << " items " << items << " free " << board->freeCellCount() << " generators" << generators << " bubbles " << bubbles;
    } else {
        out << " (no board)";
    }
    // The stored strings are printed as they are, with or without an open board, so the two can be
    // compared.
    auto& store = engine::Settings::instance();
    out << "\nmerge: plate " << store.getString("merge_plate") << "\n";
    out << "merge: storage " << store.getString("merge_storage") << " slots " << game::storageSlotCount() << " rubies "
        << game::mergeRubyCount() << " waiting " << game::pendingMergeItems().size() << " build "
        << game::selectedBuildIndex() << "/" << game::currentBuildIndex() << "\n";
    out << "merge: island " << game::currentIslandIndex() << " built " << game::finishedBuildCount() << "/"
        << game::islandBuildCount() << " planes " << game::planeCount() << " tier " << game::planeTier() << " drops "
        << game::getMergeConfig(game::kMergeBossDropSlot) << "\n";
}

// A finger down on the item through the real dispatcher; the item must take it.
bool touchItem(game::MergeBoardItem* item, std::ostream& out, const char* what) {
    // The item is touched at its own local origin, not at half its content size as the storage
    // button is below.
    const engine::Vec2 at = item->convertToWorldSpace({0, 0});
    const engine::NodeTouch touched = engine::touchDownOnNode(item, at);
    // The finger stays down on this path; the caller moves or lifts it.
    if (touched.reached()) return true;
    out << "error: merge " << what << ": the item " << item->kind() << "/" << item->level() << " "
        << touched.problem() << "\n";
    // In these two cases the finger went down but the item did not get it, so it is lifted here.
    // The caller can then return at once without leaving finger 0 pressed for the next command.
    if (touched.result == engine::NodeTouch::Result::Covered || touched.result == engine::NodeTouch::Result::Untaken)
        engine::TouchDispatcher::instance().endedAt(0, at);
    return false;
}

// Searches row by row, so among equal items the lowest row wins, then the lowest column: one at
// column 5, row 0 comes before one at column 0, row 1. Null means no match or no open board.
game::MergeBoardItem* findItem(int kind, int level) {
    game::MergeBoardPanel* board = game::MergeBoardPanel::instance();
    if (!board) return nullptr;
    for (int r = 0; r < game::kMergeRows; ++r)
        for (int c = 0; c < game::kMergeColumns; ++c)
            if (auto* item = board->itemAt(c, r); item->kind() == kind && item->level() == level) return item;
    return nullptr;
}

void mergeCommand(std::istream& args, std::ostream& out) {
    std::string what;
    args >> what;
    // May be null. The branches that need a board test it themselves, while `open`, `theme` and
    // `state` work without one.
    game::MergeBoardPanel* board = game::MergeBoardPanel::instance();
    if (what == "open") {
        // One error line covers both a missing home scene and a screen that is already open.
        if (!game::openMergeEventScreen(game::HomeScene::current())) out << "error: merge open: no home scene, or open\n";
    } else if (what == "tap") {
        long long kind = 0, level = 0;
        if (!readInt(args, kind) || !readInt(args, level)) {
            out << "error: merge tap KIND LEVEL\n";
            return;
        }
        game::MergeBoardItem* item = findItem(static_cast<int>(kind), static_cast<int>(level));
        if (!item) {
            out << "error: merge tap: no item " << kind << "/" << level << " on the board\n";
            return;
        }
        if (!touchItem(item, out, "tap")) return;
        // Lifting where the item is, with no move in between, is what makes this a tap and not a
        // drag.
        engine::TouchDispatcher::instance().endedAt(0, item->convertToWorldSpace({0, 0}));
        out << "merge: tapped " << kind << "/" << level << " at " << item->column() << "," << item->row() << "\n";
    } else if (what == "tapbubble") {
        game::MergeBoardItem* bubbled = nullptr;
        // The board test sits in the loop condition, so a closed board skips the search and ends
        // in the same error as a board with no bubbles.
        for (int r = 0; r < game::kMergeRows && board && !bubbled; ++r)
            for (int c = 0; c < game::kMergeColumns && !bubbled; ++c)
                if (auto* item = board->itemAt(c, r); item->inBubble()) bubbled = item;
        if (!bubbled) {
            out << "error: merge tapbubble: no item in a bubble on the board\n";
            return;
        }
        if (!touchItem(bubbled, out, "tapbubble")) return;
        engine::TouchDispatcher::instance().endedAt(0, bubbled->convertToWorldSpace({0, 0}));
        out << "merge: tapped the bubbled " << bubbled->kind() << "/" << bubbled->level() << "\n";
    } else if (what == "tapgen") {
        // The first generator with charges left: a selected generator's second tap produces.
        game::MergeBoardItem* gen = nullptr;
        // Generators with 0 charges are passed over. One command sends one tap, so a generator
        // that is not yet selected needs `tapgen` twice before it produces.
        for (int r = 0; r < game::kMergeRows && board && !gen; ++r)
            for (int c = 0; c < game::kMergeColumns && !gen; ++c)
                if (auto* item = board->itemAt(c, r); item->generatorRow() && item->generatorState().charges > 0) gen = item;
        if (!gen) {
            out << "error: merge tapgen: no charged generator on the board\n";
            return;
        }
        if (!touchItem(gen, out, "tapgen")) return;
        engine::TouchDispatcher::instance().endedAt(0, gen->convertToWorldSpace({0, 0}));
        out << "merge: tapped generator " << gen->kind() << "/" << gen->level() << " at " << gen->column() << ","
            << gen->row() << "\n";
    } else if (what == "drag") {
        long long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        // The order matters: `||` stops at the first failure, so itemAt is asked only once the
        // board exists and all four numbers have been read. A cell that gives null is refused
        // here, before it is used below.
        if (!board || !readInt(args, c1) || !readInt(args, r1) || !readInt(args, c2) || !readInt(args, r2) ||
            !board->itemAt(static_cast<int>(c1), static_cast<int>(r1)) || !board->itemAt(static_cast<int>(c2), static_cast<int>(r2))) {
            out << "error: merge drag C1 R1 C2 R2 on the open board\n";
            return;
        }
        game::MergeBoardItem* from = board->itemAt(static_cast<int>(c1), static_cast<int>(r1));
        // Both ends are worked out before the finger goes down, so the path does not depend on how
        // the item moves while it is dragged.
        const engine::Vec2 to = board->itemAt(static_cast<int>(c2), static_cast<int>(r2))->convertToWorldSpace({0, 0});
        const engine::Vec2 start = from->convertToWorldSpace({0, 0});
        if (!touchItem(from, out, "drag")) return;
        auto& touch = engine::TouchDispatcher::instance();
        // Four equal steps, the last one exactly on the target: from x 100 to x 300 the finger
        // passes 150, 200, 250 and 300. The lift that follows is at that same point.
        for (int i = 1; i <= 4; ++i)
            touch.movedTo(0, {start.x + (to.x - start.x) * static_cast<float>(i) / 4, start.y + (to.y - start.y) * static_cast<float>(i) / 4});
        touch.endedAt(0, to);
        out << "merge: dragged " << c1 << "," << r1 << " to " << c2 << "," << r2 << "\n";
    } else if (what == "store") {
        long long c = 0, r = 0;
        game::MergeStorageButton* button = game::MergeStorageButton::current();
        // The storage button must be present as well as the board, since it is the drop target.
        // One message covers every refusal.
        if (!board || !button || !readInt(args, c) || !readInt(args, r) || !board->itemAt(static_cast<int>(c), static_cast<int>(r))) {
            out << "error: merge store C R on the open board\n";
            return;
        }
        game::MergeBoardItem* from = board->itemAt(static_cast<int>(c), static_cast<int>(r));
        const engine::Vec2 start = from->convertToWorldSpace({0, 0});
        const engine::Node* node = button->sceneNode();
        // The drop aims at the middle of the button's node: a 90 by 60 node gives the local point
        // (45, 30), then converted to world space.
        const engine::Vec2 to = node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
        if (!touchItem(from, out, "store")) return;
        auto& touch = engine::TouchDispatcher::instance();
        // The same four-step path as in `drag`, ending on the storage button instead of a cell.
        for (int i = 1; i <= 4; ++i)
            touch.movedTo(0, {start.x + (to.x - start.x) * static_cast<float>(i) / 4, start.y + (to.y - start.y) * static_cast<float>(i) / 4});
        touch.endedAt(0, to);
        out << "merge: dragged " << c << "," << r << " to the storage\n";
    } else if (what == "theme") {
        long long theme = 0;
        // A missing number and one outside 0..1 are both refused before the override is touched.
        if (!readInt(args, theme) || theme < 0 || theme > 1) {
            out << "error: merge theme 0|1\n";
            return;
        }
        // For this process only: the theme is never stored.
        game::setMergeSeasonOverride(static_cast<int>(theme));
        out << "merge: theme " << theme << "\n";
    } else if (what == "state") {
        printState(out);
    } else {
        out << "error: merge open | tap KIND LEVEL | tapgen | tapbubble | drag C1 R1 C2 R2 | store C R | theme 0|1 | state\n";
    }
}

// The command is registered as a side effect of initialising this constant, so nothing has to call
// into this code by name.
const bool kRegistered =
    registerHostCommand("merge", mergeCommand, "open | tap KIND LEVEL | tapgen | tapbubble | drag C1 R1 C2 R2 | store C R | theme 0|1 | state   the merge board");

}  // namespace
}  // namespace host
