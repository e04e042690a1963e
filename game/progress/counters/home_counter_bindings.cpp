// Places the settings button, the level-coin bonus timer and the star counter on the home scene when it is built.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/screen_metrics.h"
#include "game/app/string_pool.h"
#include "game/progress/counters/home_counters.h"

namespace game {
namespace {
constexpr int kSettingsSceneEntry = 195;
constexpr int kSettingsButtonEntry = 196;
constexpr int kCoinBonusSceneEntry = 259;
constexpr int kStarSceneEntry = 299;
constexpr engine::Vec2 kCoinBonusPosition{1110, 590};  // in the 1280-unit layout, under the coins
// Between the farm's star counter (around 420, when the farm is home) and the lives (from 700).
constexpr engine::Vec2 kStarPosition{600, 680};

const bool kRegistered = [] {
    registerHomeBuildStep(kHomeBuildWidgets, "settings button", [](HomeScene& home) {
        engine::Node* layout = home.layout();
        if (!layout) return;
        engine::Node* spot = layout->findDescendantByName(poolString(kSettingsButtonEntry));
        if (!spot || !spot->getParent()) return;
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kSettingsSceneEntry));
        if (!root) return;
        // The layout's own button only marks the place; the widget's button takes its taps.
        root->setPosition(spot->getPosition());
        spot->getParent()->addChild(root);
        spot->setVisible(false);
        if (auto button = attachSettingsButton(root.get(), &home)) button->setName("SettingsButton");
        home.keepIconsClearOf(root.get());
    });
    registerHomeBuildStep(kHomeBuildWidgets, "coin bonus icon", [](HomeScene& home) {
        engine::Node* layout = home.layout();
        if (!layout) return;
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kCoinBonusSceneEntry));
        if (!root) return;
        root->setPosition(kCoinBonusPosition);  // the layout itself is already centred on the screen
        layout->addChild(root);
        attachCoinBonusIcon(root.get(), &home);
    });
    registerHomeBuildStep(kHomeBuildWidgets, "star counter", [](HomeScene& home) {
        engine::Node* layout = home.layout();
        if (!layout) return;
        engine::RefPtr<engine::Node> root = engine::loadSceneFile(poolString(kStarSceneEntry));
        if (!root) return;
        root->setPosition(kStarPosition);
        layout->addChild(root);
        attachStarCounter(root.get(), &home);
    });
    return true;
}();
}  // namespace
}  // namespace game
