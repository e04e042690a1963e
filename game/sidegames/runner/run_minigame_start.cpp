// The panel's way into a run: a new run scene replaces the running one.
#include "engine/platform/log.h"
#include "game/sidegames/runner/run_minigame_panel.h"

namespace game {

bool startRunFromPanel() {
    ENGINE_LOG_WARN("run mini game: the run scene is not built yet");
    return false;
}

}  // namespace game
