// Where the guide overlay plugs in: the home scene, the level screen, the booster guides and the home panels.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/string_pool.h"
#include "game/app/popup_routing.h"
#include "game/home/home_event_icon.h"
#include "game/home/home_screen.h"
#include "game/home/panda_home_icon.h"
#include "game/home/panda_home_panel.h"
#include "game/home/room_build_panel.h"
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
    // The guided block: the board takes the tap at its guide node as a touch with no finger.
    registerGuidePanelAction(18, [](engine::Node* panel) {
        auto* home = dynamic_cast<HomeScreen*>(panel);
        engine::Node* spot = home ? home->sceneRoot()->findDescendantByName(poolString(2066)) : nullptr;
        if (!spot || !spot->getParent()) return;
        home->onHomeTouchBegan(spot->getParent()->convertToWorldSpace(spot->getPosition()));
        home->onHomeTouchEnded();
    });
    // Last in the home popup queue: the first steps of the running home events, at their icons.
    registerPopupCandidate(PopupQueueSlot::GuideSteps, "guide steps", [](const PopupQueueContext&) {
        auto* guide = TutorialGuideLayer::shared();
        auto* home = HomeScene::current();
        engine::Node* column = home ? home->eventIconColumn() : nullptr;
        if (!guide || !column) return false;
        for (const auto& icon : column->getChildren()) {
            if (dynamic_cast<HomeEventIcon*>(icon.get()) && guide->showDecorateHomeGuideStep0(icon.get())) return true;
            if (dynamic_cast<PandaHomeEventIcon*>(icon.get()) && guide->showPandaHomeGuideStep0(icon.get())) return true;
        }
        return false;
    });
    registerGuidePanelAction(12, [](engine::Node* parent) {
        if (auto* panda = dynamic_cast<PandaHomeEventPanel*>(parent->getChildByName(poolString(82))))
            panda->pandaHomeShowCollectGuide();
    });
    registerGuidePanelAction(19, [](engine::Node* panel) {
        if (auto* home = dynamic_cast<HomeScreen*>(panel)) home->showHomeChapterIntro();
    });
    registerGuidePanelAction(20, [](engine::Node* panel) {
        if (auto* home = dynamic_cast<HomeScreen*>(panel)) home->startHomeFlow();
    });
    registerGuidePanelAction(21, [](engine::Node* panel) {
        if (auto* room = dynamic_cast<LivingRoomBuildPanel*>(panel)) room->enableNextRoomButton();
    });
    return true;
}();

}  // namespace
}  // namespace game
