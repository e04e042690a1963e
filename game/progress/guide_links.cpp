// Where the guide overlay plugs in: the home scene, the level screen, the booster guides and the icon guides.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/level/level_links.h"
#include "game/level/level_retry_popup.h"
#include "game/level/level_scene.h"
#include "game/progress/guide_overlay.h"

namespace game {
namespace {

constexpr int kHomeGuideDepth = 1;

LevelRetryPopup* openLevelStartPopup() {
    auto* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* popup = dynamic_cast<LevelRetryPopup*>(child.get())) return popup;
    return nullptr;
}

const bool kRegistered = [] {
    registerHomeBuildStep(kHomeBuildGuide, "guide overlay", [](HomeScene& home) {
        if (auto overlay = TutorialGuideLayer::create()) home.addChild(overlay.get(), kHomeGuideDepth, "TutorialGuideLayer");
    });
    LevelScene::setGuideOverlayFactory([](LevelScene& scene) -> engine::RefPtr<engine::Node> {
        auto overlay = TutorialGuideLayer::create();
        if (overlay) overlay->setCardTable(&scene.table());
        return overlay;
    });
    levelLinks().showBoosterGuide = [](float x, float y, int kind) {
        auto* overlay = TutorialGuideLayer::shared();
        if (!overlay) return;
        overlay->setLevelStartPopup(openLevelStartPopup());
        overlay->showBoosterGuide({x, y}, kind);
    };
    // Last in the home popup queue: the first steps of the running home events, at their icons.
    registerPopupCandidate(PopupQueueSlot::GuideSteps, "guide steps", [](const PopupQueueContext&) {
        auto* guide = TutorialGuideLayer::shared();
        auto* home = HomeScene::current();
        engine::Node* column = home ? home->eventIconColumn() : nullptr;
        if (!guide || !column) return false;
        return showIconGuides(*guide, column);
    });
    return true;
}();

}  // namespace
}  // namespace game
