// The farm's screens around the map that are not built yet: each says so and the map goes on.
#include "engine/platform/log.h"
#include "game/farm/farm_map_layer.h"

namespace game {

void refreshFarmBuildStationIcon() {}
void showFarmProduceTimerIcon() {}
void resetFarmProduceTimerIcon() {}
void refreshFarmProgressBar() {}
void flyStarToFarmProgressBar() {}
bool openFarmAreaRewardPopup(engine::Node*) {
    ENGINE_LOG_INFO("farm: the area reward popup is not built yet");
    return false;
}

}  // namespace game
