// What the run's screens ask of the run itself (scene, track, revive), in one place.
#include "game/sidegames/runner/run_core_calls.h"

#include "engine/platform/log.h"

namespace game {

bool startRunScene(bool) {
    ENGINE_LOG_WARN("run mini game: the run scene is not built yet");
    return false;
}
float runTrackProgress() { return 0; }
bool runTrackMoving() { return false; }
bool runTrackSlowed() { return false; }
bool runTrackReachedGoal() { return false; }
void stopRunTrack() {}
void advanceRunLevelAfterWin() {}

}  // namespace game
