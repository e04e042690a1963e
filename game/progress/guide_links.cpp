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
#include "engine/platform/log.h"
#include "game/level/card_node.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"
#include "game/progress/guide_overlay.h"
#include "game/progress/level_buttons.h"
#include "game/progress/monthly_quest_popup.h"
#include "game/progress/quest_widget.h"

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

// The card a card guide points at: for the first levels a card the player can play now, for a
// new card kind the first card of that kind (any card when the deal has none).
CardNode* guideCard(LevelScene& scene, CardGuide id) {
    const CardTable& table = scene.table();
    const auto& cards = table.cards();
    const int n = static_cast<int>(cards.size());
    auto firstWhere = [&](auto&& want) -> CardNode* {
        for (int i = 0; i < n; ++i)
            if (want(i))
                if (CardNode* node = scene.cardNode(i)) return node;
        return nullptr;
    };
    const auto playable = [&](int i) { return table.canPlay(i); };
    const auto free = [&](int i) { return table.isFree(i) && !cards[i].removed; };
    if (id == CardGuide::MedusaTurn) return firstWhere([&](int i) { return cards[i].kind == CardKind::Medusa && !cards[i].removed; });
    if (id != CardGuide::Kind2 && id != CardGuide::Kind8)
        if (CardNode* special = firstWhere([&](int i) {
                return !cards[i].removed && cards[i].kind != CardKind::Normal && cards[i].kind != CardKind::Wild;
            }))
            return special;
    if (CardNode* node = firstWhere(playable)) return node;
    return firstWhere(free);
}

// After each deal: the first card guide due at this level (each once per run).
void showDueCardGuide(LevelScene& scene) {
    auto* guide = dynamic_cast<TutorialGuideLayer*>(scene.guideOverlay());
    if (!guide || guide->isVisible()) return;
    for (const CardGuideRow& row : cardGuideRows()) {
        if (row.level != playerLevel()) continue;
        CardNode* card = guideCard(scene, row.id);
        if (!card) continue;
        if (row.id == CardGuide::MedusaTurn) guide->showMedusaTurnGuide(card);
        else guide->showCardKindGuide(row.id, card, levelDataType());
        if (guide->isVisible()) return;
    }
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
        if (auto* quest = dynamic_cast<QuestWidget*>(home->getChildByName(poolString(79))))
            if (quest->root() && quest->root()->isVisible() && guide->showLevelQuestGuide(quest->root())) return true;
        if (engine::Node* bar = home->bottomBar())
            for (const auto& icon : bar->getChildren())
                if (auto* monthly = dynamic_cast<MonthlyQuestIcon*>(icon.get()))
                    if (monthly->isVisible() && guide->showMonthlyGuide(monthly->button())) return true;
        for (const auto& icon : column->getChildren()) {
            if (dynamic_cast<HomeEventIcon*>(icon.get()) && guide->showDecorateHomeGuideStep0(icon.get())) return true;
            if (dynamic_cast<PandaHomeEventIcon*>(icon.get()) && guide->showPandaHomeGuideStep0(icon.get())) return true;
        }
        return false;
    });
    LevelScene::registerDealtHook(50, "card guides", showDueCardGuide);
    // A card that will not play while the last move can be taken back: the undo guide.
    LevelScene::setMissedTapHook([](LevelScene& scene) {
        auto* guide = dynamic_cast<TutorialGuideLayer*>(scene.guideOverlay());
        GameHud* hud = scene.hud();
        engine::Node* buttons = hud ? hud->holder("Node_Buttons") : nullptr;
        auto* undo = buttons ? dynamic_cast<UndoButton*>(buttons->getChildByName("UndoButton")) : nullptr;
        if (guide && !guide->isVisible() && undo && undo->button()) guide->showMissGuide(undo->button());
    });
    // The quest widget's pop-out once its guide is tapped.
    registerGuidePanelAction(4, [](engine::Node* panel) {
        if (auto* quest = dynamic_cast<QuestWidget*>(panel)) quest->showQuestBubble();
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
