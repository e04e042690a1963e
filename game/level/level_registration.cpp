// Level play's start-up step: the level-win screen's last-win time from "game_config" slot 2.
#include "game/app/app_hooks.h"
#include "game/level/level_flow.h"
#include "game/progress/game_config_store.h"

namespace game {
namespace {
const bool kStartup = registerStartupStep(200, "level last win time",
                                          [] { setLastWinTime(getGameConfig(kGameConfigLastWinTime)); });
}  // namespace
}  // namespace game
