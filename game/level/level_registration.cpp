// Level play's start-up step and its entry from the home scene.
#include "engine/core/director.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/level/level_flow.h"
#include "game/level/level_retry_popup.h"
#include "game/app/game_config_store.h"

namespace game {
namespace {

// The level-win screen's last-win time comes from "game_config" slot 2.
const bool kStartup = registerStartupStep(200, "level last win time",
                                          [] { setLastWinTime(getGameConfig(kGameConfigLastWinTime)); });

// The home's play button opens the level start popup; "go_to_level" enters the level at once.
const bool kHome = registerHomeBuildStep(kHomeBuildWidgets, "level entry", [](HomeScene& home) {
    if (auto* layout = home.layout())
        if (auto* play = dynamic_cast<engine::ui::Button*>(layout->getChildByName("Button_Play")))
            play->addClickEventListener([](engine::Ref*) {
                if (!homePlayButtonHeld()) showPopupLayer(LevelRetryPopup::kLayerId);
            });
    home.observe("go_to_level", [](engine::Ref*) {
        if (auto scene = createLevelScene()) engine::Director::instance().replaceScene(scene);
    });
});

}  // namespace
}  // namespace game
