// The checkpoint stacks and the revive-pending flag, kept for the whole process.
#include "game/sidegames/runner/run_revive_state.h"

#include <vector>

#include "engine/base/process_state.h"

namespace game {
namespace {

// Keeps the checkpoints, newest last, and the revive-pending flag in one process-wide record, so
// they outlast any scene. The stack starts with kInitial and popping never empties it, so a caller
// always gets a checkpoint. Resetting the checkpoints leaves the pending flag as it is.
struct ReviveRecord {
    std::vector<RunCheckpoint> stack{RunReviveState::kInitial};
    bool pending = false;
};

ReviveRecord& record() {
    static ReviveRecord r;
    return r;
}

const bool kReset = (engine::addResetHook("run revive state", [] { record() = ReviveRecord{}; }), true);

}  // namespace

int RunReviveState::pushCheckpoint(int progress, engine::Vec2 position) {
    record().stack.push_back({progress, position});
    return static_cast<int>(record().stack.size());
}

RunCheckpoint RunReviveState::popCheckpoint() {
    auto& stack = record().stack;
    if (stack.empty()) stack.push_back(kInitial);
    const RunCheckpoint top = stack.back();
    // The last entry is returned but kept, so further pops give the same checkpoint again.
    if (stack.size() > 1) stack.pop_back();
    return top;
}

int RunReviveState::checkpointCount() { return static_cast<int>(record().stack.size()); }

void RunReviveState::resetCheckpoints() { record().stack.assign(1, kInitial); }

bool RunReviveState::revivePending() { return record().pending; }
void RunReviveState::setRevivePending(bool pending) { record().pending = pending; }

}  // namespace game
