// What the run's screens ask of the run itself (scene, track, revive), in one place.
#include "game/sidegames/runner/run_core_calls.h"

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "game/sidegames/runner/run_progress_bar.h"
#include "game/sidegames/runner/run_revive_state.h"
#include "game/sidegames/runner/run_scene.h"

namespace game {

// Starts runs and passes the screens' questions on to the progress bar, so they need not know the
// run's own classes. The revive flag is set before the scene is built, and the running scene is
// replaced only after the build succeeds.
bool startRunScene(bool revive) {
    RunReviveState::setRevivePending(revive);
    auto scene = createRunScene();
    if (!scene) {
        // A failed build must not leave a revive pending.
        RunReviveState::setRevivePending(false);
        ENGINE_LOG_ERROR("run mini game: the run could not be built");
        return false;
    }
    engine::Director::instance().replaceScene(scene);
    return true;
}

float runTrackProgress() { return RunProgressBar::progress(); }
bool runTrackMoving() { return RunProgressBar::moving(); }
bool runTrackSlowed() { return RunProgressBar::slowed(); }
bool runTrackReachedGoal() { return RunProgressBar::reachedGoal(); }
void stopRunTrack() { RunProgressBar::stopTrack(); }
void advanceRunLevelAfterWin() { RunProgressBar::advanceRunLevel(); }

}  // namespace game
