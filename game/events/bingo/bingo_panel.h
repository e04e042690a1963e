// The bingo event panel: the road of 12 stages, its buttons and the payout of a finished stage.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace game {

class BingoEventPanel : public Popup {
public:
    const char* typeName() const override { return "BingoEventPanel"; }
    bool init();
    void close() override;

    void refreshBingoPanel();
    void layoutBingoRoad();
    void scrollBingoRoad();
    // Pays the stage (stored with the stage change), then shows it: flights, marker, next stage;
    // after stage 12 the grand prize popup.
    void claimBingoStageReward();
    // Opens the grand prize or event complete popup still owed to the player's eyes.
    void offerBingoToShow();
    void restartBingoPanel();
    void hideBingoHint();

    bool isBusy() const { return busy_; }
    int stageIndex() const { return stageIndex_; }
    engine::ui::ScrollView* road() const { return road_; }
    engine::Node* playButton() const { return play_; }
    engine::Node* playText() const { return playText_; }
    engine::Node* ticketText() const { return ticketText_; }
    struct Stage {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::ui::Button* button = nullptr;
        engine::Node* light = nullptr;
        engine::Node* label = nullptr;
        engine::Node* dark = nullptr;
        engine::Node* lit = nullptr;
        engine::Node* glow = nullptr;
        engine::Timeline* glowTimeline = nullptr;
        engine::Node* rewards3 = nullptr;
        engine::Node* rewards2 = nullptr;
        engine::Node* waiting = nullptr;
        engine::Node* done = nullptr;
    };
    const Stage& stage(int i) const { return stages_[static_cast<std::size_t>(i < 0 ? 0 : i > 11 ? 11 : i)]; }

private:
    friend class Popup;
    BingoEventPanel() = default;
    void onButton(int tag);
    void buildStage(int i);
    engine::Node* shownRewards(const Stage& s, int stage) const;
    void openOnParent(int nameEntry);
    void showStageDone(int k);

    bool busy_ = true;
    int stageIndex_ = 0;
    engine::ui::ScrollView* road_ = nullptr;
    engine::Node* play_ = nullptr;
    engine::Node* playIconA_ = nullptr;
    engine::Node* playIconB_ = nullptr;
    engine::Node* playText_ = nullptr;
    engine::Node* ticketText_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::Node* hint1_ = nullptr;
    engine::Node* hint2_ = nullptr;
    std::array<Stage, 12> stages_{};
};

// Adds a panel to home under pool entry 92 unless one is open; the panel or null.
BingoEventPanel* openBingoEventPanel(engine::Node* home);

}  // namespace game
