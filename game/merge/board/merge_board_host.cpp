// The board and the storage that are up, as their items and widgets reach them.
#include "game/merge/board/merge_board_host.h"

#include "engine/base/process_state.h"

namespace game {
namespace {
// Tracks which board and which storage are up, through bare pointers it does not own. The reset
// hook clears both, while the default storage lies outside the struct and survives, so
// MergeStorageHost::current falls back to it when no other is set.
struct Current {
    MergeBoardHost* board = nullptr;
    MergeStorageHost* storage = nullptr;
};
MergeStorageHost*& defaultStorage() {
    static MergeStorageHost* d = nullptr;
    return d;
}
Current& current() {
    static Current c;
    static const bool registered = [] {
        engine::addResetHook("merge board host", [] { c = Current{}; });
        return true;
    }();
    (void)registered;
    return c;
}
}  // namespace

// The game:: prefix is needed: a plain current() would find this class's own static method.
MergeBoardHost* MergeBoardHost::current() { return game::current().board; }
void MergeBoardHost::setCurrent(MergeBoardHost* board) { game::current().board = board; }
MergeStorageHost* MergeStorageHost::current() {
    MergeStorageHost* s = game::current().storage;
    return s ? s : defaultStorage();
}
void MergeStorageHost::setDefault(MergeStorageHost* storage) { defaultStorage() = storage; }
void MergeStorageHost::setCurrent(MergeStorageHost* storage) { game::current().storage = storage; }

}  // namespace game
