// What outlives a run scene: the checkpoint stacks, the revive-pending flag and the run's bananas.
#pragma once
#include <utility>

#include "engine/base/math.h"

namespace game {

struct RunCheckpoint {
    int progress = 0;       // track x
    engine::Vec2 position;  // monkey holder
};

class RunReviveState {
public:
    static constexpr RunCheckpoint kInitial{0, {513, 96}};

    // Pushes a pair; returns the number of progress entries.
    static int pushCheckpoint(int progress, engine::Vec2 position);
    // The newest pair, taken off the stacks; the last pair stays, so a pop always finds one.
    static RunCheckpoint popCheckpoint();
    static int checkpointCount();
    // A fresh run starts from the initial pair alone.
    static void resetCheckpoints();

    static bool revivePending();
    static void setRevivePending(bool pending);
};

}  // namespace game
