// Binds the coin and lives counters to their nodes of the home scene's layout.
#include "engine/nodes/node.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/progress/items/coin_counter.h"
#include "game/progress/lives/lives_counter.h"

namespace game {
namespace {
constexpr int kHomeCoinsEntry = 354;
constexpr int kHomeLivesEntry = 6990;

const bool kRegistered = [] {
    registerHomeBuildStep(kHomeBuildWidgets, "coin counter", [](HomeScene& home) {
        engine::Node* layout = home.layout();
        if (!layout) return;
        if (engine::Node* root = layout->findDescendantByName(poolString(kHomeCoinsEntry))) {
            attachCoinCounter(root, layout, true);
        }
    });
    registerHomeBuildStep(kHomeBuildWidgets, "lives counter", [](HomeScene& home) {
        engine::Node* layout = home.layout();
        if (!layout) return;
        if (engine::Node* root = layout->findDescendantByName(poolString(kHomeLivesEntry))) {
            // Its popups go to the scene: inside the shifted layout they would be shifted twice on
            // a wide screen and lie under the icon columns.
            attachLivesCounter(root, &home);
        }
    });
    return true;
}();
}  // namespace
}  // namespace game
