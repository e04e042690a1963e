// The panel's way into a run: a new run scene replaces the running one.
#include "game/sidegames/runner/run_core_calls.h"
#include "game/sidegames/runner/run_minigame_panel.h"

namespace game {

bool startRunFromPanel() { return startRunScene(false); }

}  // namespace game
