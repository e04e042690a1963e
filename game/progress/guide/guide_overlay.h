// The tutorial guide overlay: dark mask, highlight, finger, bubble, and the tap action of each step.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/nodes/layer.h"
#include "engine/ui/widget.h"
#include "game/progress/guide/guide_steps_state.h"

namespace engine {
class LayerColor;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class CardNode;
class CardTable;
class LevelRetryPopup;

// Ladder steps: operation name, family, progress value.
#define GAME_GUIDE_LADDER_STEPS(X)                                                                              \
    X(showMazeGuideStep0, Maze, 0) X(showMazeGuideStep1, Maze, 1) X(showMazeGuideStep2, Maze, 2)                 \
    X(showMazeGuideStep3, Maze, 3) X(showMazeGuideStep4, Maze, 4) X(showMazeGuideStep5, Maze, 5)                 \
    X(showMazeGuideStep6, Maze, 6) X(showMazeGuideStep7, Maze, 7) X(showMazeGuideStep8, Maze, 8)                 \
    X(showMazeGuideStep9, Maze, 9)                                                                               \
    X(showOpenBoxGuideStep0, OpenBox, 0) X(showOpenBoxGuideStep1, OpenBox, 1) X(showOpenBoxGuideStep2, OpenBox, 2) \
    X(showOpenBoxGuideStep3, OpenBox, 3) X(showOpenBoxGuideStep4, OpenBox, 4) X(showOpenBoxGuideStep5, OpenBox, 5) \
    X(showJourneyGuideStep0, Journey, 0) X(showJourneyGuideStep1, Journey, 1) X(showJourneyGuideStep2, Journey, 2) \
    X(showJourneyGuideStep3, Journey, 3) X(showJourneyGuideStep4, Journey, 4) X(showJourneyGuideStep5, Journey, 5) \
    X(showJourneyGuideText57, JourneyTask, 0) X(showJourneyGuideText61, JourneyBalloon, 0)                       \
    X(showBingoGuideStep0, Bingo, 0) X(showBingoGuideStep1, Bingo, 1) X(showBingoGuideStep2, Bingo, 2)           \
    X(showBingoGuideStep3, Bingo, 3) X(showBingoGuideStep4, Bingo, 4)                                            \
    X(showRiderGuideStep0, Rider, 0) X(showRiderGuideStep1, Rider, 1) X(showRiderGuideStep2, Rider, 2)           \
    X(showRiderGuideStep3, Rider, 3) X(showRiderGuideStep4, Rider, 4)                                            \
    X(showEggSmashGuideStep0, EggSmash, 0) X(showEggSmashGuideStep1, EggSmash, 1)                                \
    X(showEggSmashGuideStep2, EggSmash, 2) X(showEggSmashGuideStep3, EggSmash, 3)                                \
    X(showEggSmashGuideStep4, EggSmash, 4)                                                                       \
    X(showAdventurePassGuideStep0, AdventurePass, 0) X(showAdventurePassGuideStep1, AdventurePass, 1)            \
    X(showAdventurePassGuideStep2, AdventurePass, 2) X(showAdventurePassGuideStep3, AdventurePass, 3)            \
    X(showAdventurePassGuideStep4, AdventurePass, 4)                                                             \
    X(showSantaGuideStep0, Santa, 0) X(showSantaGuideStep1, Santa, 1) X(showSantaGuideStep2, Santa, 2)           \
    X(showJigsawGuideStep0, Jigsaw, 0) X(showJigsawGuideStep1, Jigsaw, 1) X(showJigsawGuideStep2, Jigsaw, 2)     \
    X(showRouletteGuideStep0, Roulette, 0)                                                                       \
    X(showDecorateHomeGuideStep0, HomeFirst, 0) X(showDecorateHomeGuideText2, HomeSecond, 0)                     \
    X(showDecorateHomeGuideText3, HomeSecond, 1) X(showDecorateHomeGuideText4, HomeSecond, 2)                    \
    X(showDecorateHomeGuideText5, HomeSecond, 3) X(showDecorateHomeGuideText6, HomeSecond, 4)                    \
    X(showPandaHomeGuideStep0, PandaHome, 0) X(showPandaHomeGuideStep1, PandaHome, 1)                            \
    X(showPandaHomeGuideStep2, PandaHome, 2) X(showPandaHomeGuideStep3, PandaHome, 3)                            \
    X(showFarmGuideStep0, Farm, 0) X(showFarmGuideStep1, Farm, 1) X(showFarmGuideStep2, Farm, 2)                 \
    X(showFarmGuideStep3, Farm, 3) X(showFarmGuideStep4, Farm, 4) X(showFarmGuideStep5, Farm, 5)                 \
    X(showFarmGuideStep6, Farm, 6) X(showFarmGuideStep7, Farm, 7) X(showFarmGuideStep8, Farm, 8)                 \
    X(showFarmGuideStep9, Farm, 9) X(showFarmGuideStep10, Farm, 10) X(showFarmGuideStep11, Farm, 11)

// What a feature's screen does when the guide's tap action of a tag reaches it (tags 12 to 28).
using GuidePanelAction = std::function<void(engine::Node* panel)>;
bool registerGuidePanelAction(int tag, GuidePanelAction action);
std::vector<int> guidePanelActionTags();

class TutorialGuideLayer;
// The first step of a running home event at its icon in the event column; true when it showed.
using IconGuide = std::function<bool(TutorialGuideLayer& guide, engine::Node* icon)>;
bool registerIconGuide(std::string name, IconGuide guide);
// True when a registered icon guide showed at one of the column's icons (asked icon by icon).
bool showIconGuides(TutorialGuideLayer& guide, engine::Node* column);
std::vector<std::string> iconGuideSlots();

class TutorialGuideLayer : public engine::Layer {
public:
    static engine::RefPtr<TutorialGuideLayer> create();
    // The most recently created overlay, or null.
    static TutorialGuideLayer* shared();
    ~TutorialGuideLayer() override;
    const char* typeName() const override { return "TutorialGuideLayer"; }

    bool initTutorialGuideLayer();
    void showGuide(const std::string& text, int lines, float bubbleY, float fingerAngle, float fingerDx,
                   float fingerDy, engine::Node* target, engine::Node* second = nullptr,
                   engine::Node* third = nullptr);
    void showCardGuideCopy(CardNode* card, int showType);
    void onGuideTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void removeRiderGuide();
    // The step shown stays on the screen but takes no touch: the target (and all else) is tapped
    // directly, and the screen ends the step with endTouchThroughStep when the player acts.
    void letTouchesThrough();
    void endTouchThroughStep();

    // A ladder step of a family at a progress value (the named steps below call it).
    bool showStep(GuideFamily family, int value, engine::Node* target, engine::Node* second = nullptr,
                  engine::Node* third = nullptr);
#define GAME_GUIDE_DECLARE(name, family, value) \
    bool name(engine::Node* target, engine::Node* second = nullptr, engine::Node* third = nullptr);
    GAME_GUIDE_LADDER_STEPS(GAME_GUIDE_DECLARE)
#undef GAME_GUIDE_DECLARE

    // Keyed steps.
    bool showRouletteStep0(engine::Node* target) { return showRouletteGuideStep0(target); }
    bool showPairTurnGuide(engine::Node* target, engine::Node* second);
    bool showBoosterGuide(engine::Vec2 position, int boosterKind);
    bool showMissGuide(engine::Node* target);
    bool showStreakGuide(engine::Node* target);
    bool showLevelQuestGuide(engine::Node* target);
    bool showMonthlyGuide(engine::Node* target);
    bool showMonthlyNoProgressGuide(engine::Node* target);
    bool showTreasureExpressGuideText1(engine::Node* target);
    bool showTreasureExpressGuideText2(engine::Node* target);
    bool showTreasureExpressGuideText4(engine::Node* target);
    // After a step of the merge screen shows (every merge step but the home icon's), so the merge
    // module can lift this layer over its screen.
    static void setMergeScreenStepShown(void (*shown)());
    bool showMergeGuide(engine::Node* target, engine::Node* second);
    // "merge_guide" 0 -> 1 while the merge event runs; its tap (tag 5) opens the merge screen.
    bool showMergeIconGuide(engine::Node* target, bool eventRunning);
    // "merge_storage_guide" 0 -> 1; theme 1 places bubble and finger otherwise.
    bool showMergeStorageGuide(engine::Node* target, bool seaside);
    bool showMergeOrderIconGuide(engine::Node* target);
    bool showMergeOrderItemGuide(engine::Node* target);
    bool showMergeBuildGuide(engine::Node* target);
    bool showMergeBuildItemGuide(engine::Node* target);
    bool showMergeBuildPrizeGuide(engine::Node* target);
    bool showMergeBuyItemGuide(engine::Node* target, engine::Node* second);
    bool showMergeGuideText49();
    bool showMergeGuideText51();
    bool showMergeGuideText52();
    bool showMedusaCardGuide(engine::Node* target, engine::Node* second);
    // Card guides of a level (no result).
    void showCardKindGuide(CardGuide id, CardNode* card, int levelDataType = 0);
    bool showMedusaTurnGuide(CardNode* card);

    void setCardTable(CardTable* table) { table_ = table; }
    void setLevelStartPopup(LevelRetryPopup* popup) { popup_ = popup; }
    int boosterKind() const { return boosterKind_; }

    engine::Node* layout() const { return layout_.get(); }
    engine::ui::Widget* panel() const { return panel_; }
    engine::LayerColor* mask() const { return mask_; }
    engine::Node* bubble() const { return bubble_; }
    engine::ui::Text* bubbleText() const { return text_; }
    engine::ui::Button* catcher() const { return catcher_; }
    engine::ui::Button* cardButton() const { return cardButton_; }
    engine::Node* cardPanel() const { return cardPanel_; }

private:
    TutorialGuideLayer() = default;
    engine::Node* finger(engine::Node* holder, float scale, int depth);
    void drawHighlight(engine::Node* target, engine::Node* second, engine::Node* third);
    void removeBoth();
    void passedByAnyTap();
    void showUndoCopy(engine::Node* target);
    void showStreakCopy(engine::Node* target);
    void showBoosterCopy(engine::Vec2 position, int boosterKind);
    // A fresh holder under "nodeContentNew" for a live widget copy.
    engine::Node* copyHolder();
    // The level start popup given, while it is still on the guide's screen.
    LevelRetryPopup* levelStartPopup() const;
    // Draws the guide over the screen (a child of its parent) that holds shownOn, until the step ends.
    void liftOver(engine::Node* shownOn);
    void removeNamed(const char* name);
    engine::Node* panelOf(int entry) const;
    void actOnPanel(int tag, int entry);
    // Catcher and finger at the target, without the common presentation (keyed steps).
    void placeKeyed(engine::Vec2 world, float scale, int tag, float fingerAngle, float dx, float dy);
    // The keyed presentation: text, catcher at a world point, finger at a world point (or none).
    struct Finger {
        float angle;
        engine::Vec2 world;
    };
    void showKeyed(const std::string& text, int lines, float bubbleY, engine::Vec2 catcherWorld, float scale, int tag,
                   const Finger* finger, engine::Node* target = nullptr, engine::Node* second = nullptr);

    engine::RefPtr<engine::Node> layout_;
    engine::ui::Widget* panel_ = nullptr;
    engine::LayerColor* mask_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::Node* cardPanel_ = nullptr;
    engine::ui::Button* cardButton_ = nullptr;
    engine::ui::Button* catcher_ = nullptr;
    CardTable* table_ = nullptr;
    LevelRetryPopup* popup_ = nullptr;
    engine::RefPtr<CardNode> card_;
    int boosterKind_ = 0;
    int level_ = 0;
    bool lifted_ = false;
    int liftedFrom_ = 0;
};

}  // namespace game
