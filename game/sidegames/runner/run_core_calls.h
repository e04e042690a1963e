// What the run's screens ask of the run itself (scene, track, revive), in one place.
#pragma once

namespace game {

// A new run replaces the running scene (0.6 s fade); revive: it restarts from the newest checkpoint.
// False when the run could not be built (the caller stays where it is).
bool startRunScene(bool revive);
float runTrackProgress();  // 0 at the start, about 1 at the flag
bool runTrackMoving();
bool runTrackSlowed();
bool runTrackReachedGoal();
void stopRunTrack();
// The won run's layout number moves on ("monkey_run_level").
void advanceRunLevelAfterWin();

}  // namespace game
