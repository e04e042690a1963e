// Wires coins, items and lives into level play's neighbour calls and the rotation into the home build.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/popup.h"
#include "game/level/level_links.h"
#include "game/progress/items/coins.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/items/item_inventory.h"
#include "game/progress/lives/lives_popup.h"
#include "game/progress/lives/lives_state.h"

namespace game {
namespace {

constexpr int kLivesRefillZOrder = 10;

const bool kLinked = [] {
    LevelLinks& links = levelLinks();
    links.getCoins = getCoins;
    links.addCoins = addCoins;
    links.getItemCount = getItemCount;
    links.addItemCount = addItemCount;
    links.isItemUnlimited = isItemUnlimited;
    links.unlimitedItemTimeLeft = unlimitedItemTimeLeft;
    // A lost level costs a life also while unlimited lives run.
    links.chargeLifeOnLoss = [] { setLives(livesCount() - 1); };
    links.hasLifeToStart = [] { return livesCount() > 0 || isUnlimitedLives(); };
    // Over whatever popup asked (the level start popup), once by name.
    links.openLivesRefill = [] {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return;
        if (engine::RefPtr<engine::Node> popup = createLivesRefillPopup()) {
            addPopupOnce(scene, popup.get(), kLivesRefillPopupName, kLivesRefillZOrder);
        }
    };
    registerHomeBuildStep(kHomeBuildRotation, "event rotation", [](HomeScene&) { initEventRotation(); });
    return true;
}();

}  // namespace
}  // namespace game
