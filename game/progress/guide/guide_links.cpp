// Where the guide overlay plugs in: the home scene, the level screen, the booster guides and the icon guides.
#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/ui/button.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/app/settings_access.h"
#include "game/app/string_pool.h"
#include "game/level/level_links.h"
#include "game/level/level_retry_popup.h"
#include "game/level/level_scene.h"
#include "engine/platform/log.h"
#include "game/level/card_node.h"
#include "game/level/card_table.h"
#include "game/level/level_file.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/hud/level_buttons.h"
#include "game/progress/quests/monthly_quest_popup.h"
#include "game/progress/quests/quest_widget.h"

namespace game {
namespace {

constexpr int kHomeGuideDepth = 1;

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

// The first deal that holds a medusa card: the medusa card and the card nearest to it.
void showMedusaCardStep(LevelScene& scene, TutorialGuideLayer& guide) {
    if (getStoredInt("medusa_guide", 0) != 0) return;
    CardNode* medusa = guideCard(scene, CardGuide::MedusaTurn);
    if (!medusa) return;
    const auto& cards = scene.table().cards();
    CardNode* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        CardNode* node = cards[i].removed ? nullptr : scene.cardNode(i);
        if (!node || node == medusa) continue;
        const float d = node->getPosition().distance(medusa->getPosition());
        if (!nearest || d < best) {
            nearest = node;
            best = d;
        }
    }
    guide.showMedusaCardGuide(medusa, nearest);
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
    showMedusaCardStep(scene, *guide);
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
    levelLinks().showBoosterGuide = [](LevelRetryPopup* popup, float x, float y, int kind) {
        auto* overlay = TutorialGuideLayer::shared();
        if (!overlay || overlay->isVisible()) return;
        overlay->setLevelStartPopup(popup);
        overlay->showBoosterGuide({x, y}, kind);
    };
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
        return showIconGuides(*guide, column);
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
    return true;
}();

}  // namespace
}  // namespace game
